// The battle's action buttons: the HUD's skills, potions, parry and weapon swap in a fight, the
// pause and next-wave buttons, the options panel's switches and choices, and the ways out of a
// cleared stage (to a lobby page, to the next stage or the same one again, the repeats) with the
// clear screen's potion shop.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/GameScript_BKH.h"
#include "battle/Player_Hero.h"
#include "battle/TimeScale.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "tests/content/ActionTable.h"

namespace {

constexpr const char* kBattleScene = "Gameplay_BKH";
const std::string kBattleScreen = "Canvas/Screen/";
const std::string kClearScreen = "Canvas/Screen/UI_CLEAR_END/";
const std::string kBattleHud = "GameScript/HUD/";

// A seasoned hero in a battle: potions of every kind carried, the parry learnt, a boss-raid
// ticket to spare.
GameData SeasonedBattleRecord(const GameData& start) {
  GameData record = ArmedRecord(start);
  for (int k = 0; k < 4; ++k) record.Potion_Have[k] = 5;
  record.Skill_Passive_2[1] = true;
  record.Max_stageclear[0] = 12;
  record.Max_stageclear[1] = 3;
  record.Now_Ticket[1] = 3;
  return record;
}

// The hand-over the battle opens on, with no automatic play.
std::function<void()> BattleHandOver(int mode, int stage, int repeats = 0) {
  return [mode, stage, repeats] {
    engine::Settings::SetInt("MODE", mode);
    engine::Settings::SetInt("STAGE", stage);
    engine::Settings::SetInt("STAGE_TYPE", 0);
    engine::Settings::SetInt("STAGE_DIFFICULT", 0);
    engine::Settings::SetInt("play10x", repeats);
    for (const char* automatic : {"auto_move", "autoskill", "auto_potion"}) engine::Settings::SetInt(automatic, 0);
  };
}

GameScript_BKH& BattleDirector() { return *GameScript_BKH::instance; }

bool RunBattleUntil(BattleState state) {
  for (int frame = 0; frame < 60 * 30; ++frame) {
    if (GameScript_BKH::instance && BattleDirector().State() == state) return true;
    engine::Engine::RunFrames(1);
  }
  return false;
}

// In the fight with every skill ready.
void InTheFight() {
  ASSERT_TRUE(RunBattleUntil(BattleState::Fight));
  for (int k = 0; k < 5; ++k) {
    BattleDirector().skill_coldtime_stream[k] = 0;
    BattleDirector().bool_skill_on[k] = true;
  }
}

// The first wave's monster down: the next-wave button is up.
void FirstWaveDown() {
  ASSERT_TRUE(RunBattleUntil(BattleState::Fight));
  BattleDirector().Enemy_Die();
  ASSERT_TRUE(RunBattleUntil(BattleState::WaveCleared));
  engine::Engine::RunFrames(2);
}

// The stage cleared, with no new piece of equipment (whose notice would hold the input).
void StageCleared() {
  ASSERT_TRUE(RunBattleUntil(BattleState::Fight));
  GameScript_BKH& d = BattleDirector();
  d.GET_ITEM_EQ_BOOL = d.GET_ITEM_CHARM_BOOL = d.GET_ITEM_ADV_BOOL = false;
  d.UI_STATE = static_cast<std::int32_t>(BattleState::ClearEnd);
  engine::Engine::RunFrames(5);
}

std::function<std::string()> BattleInState(BattleState state) {
  return [state]() -> std::string {
    if (!GameScript_BKH::instance) return "the battle is gone";
    return BattleDirector().State() == state ? ""
                                             : "the battle is in state " + std::to_string(BattleDirector().UI_STATE);
  };
}

std::function<std::string()> StoredSetting(const std::string& key, int value) {
  return [key, value]() -> std::string {
    const int now = engine::Settings::GetInt(key, -1);
    return now == value ? "" : key + " holds " + std::to_string(now);
  };
}

std::function<std::string()> StoredSettings(std::vector<std::pair<std::string, int>> wanted) {
  return [wanted]() -> std::string {
    std::string missed;
    for (const auto& [key, value] : wanted) missed += StoredSetting(key, value)();
    return missed;
  };
}

// What the hero carries into the fight, by kind.
std::function<std::string()> PotionsCarried(int kind, int count) {
  return [kind, count]() -> std::string {
    const int now = BattleDirector().POTION[kind];
    return now == count ? "" : "the hero carries " + std::to_string(now) + " of potion " + std::to_string(kind);
  };
}

std::function<std::string()> SkillCooling(int k) {
  return [k]() -> std::string {
    const GameScript_BKH& d = BattleDirector();
    return !d.bool_skill_on[k] && d.skill_coldtime_stream[k] > 0 ? "" : "skill " + std::to_string(k) + " is ready";
  };
}

std::function<std::string()> WeaponInHand(int slot) {
  return [slot]() -> std::string {
    const int now = Player_Hero::instance ? Player_Hero::instance->WEAPON_PRIMARY_ : -1;
    return now == slot ? "" : "the hero holds weapon " + std::to_string(now);
  };
}

std::function<std::string()> ParryUsed() {
  return []() -> std::string {
    // The gauge starts filling again at once.
    const GameScript_BKH& d = BattleDirector();
    return !d.bool_parry_use_on && d.parry_coldtime_stream < 1 ? "" : "the parry is still ready";
  };
}

// The game runs at this speed.
std::function<std::string()> GameSpeed(float scale) {
  return [scale]() -> std::string {
    const float now = TimeScale::Current();
    return std::fabs(now - scale) < 1e-6f ? "" : "the game runs at " + std::to_string(now);
  };
}

// How many red potions one drink takes, as the fight counts it.
std::function<std::string()> RedPotionsPerDrink(int count) {
  return [count]() -> std::string {
    const int now = BattleDirector().One_Use_Red_Potion;
    return now == count ? "" : "a drink takes " + std::to_string(now) + " red potions";
  };
}

ActionScreen InBattle(const GameData& record, std::function<void()> handOver, std::function<void()> settled,
                      ActionScreen screen) {
  screen.scene = kBattleScene;
  screen.beforeOpening = std::move(handOver);
  screen.onceSettled = std::move(settled);
  return OnRecord(record, std::move(screen));
}

// In a fight: each skill button casts its own skill, each potion button drinks its own kind (one
// red potion at a time), the parry spends its gauge, a swap takes the other weapon in hand (and
// the swap back waits for its cooldown), pause stops the fight and resume goes on with it. What
// is drunk leaves the record alone until the stage is cleared.
std::vector<ActionScreen> EachHudButtonActsOnItsOwnSlotRows(const GameData& start) {
  const GameData record = SeasonedBattleRecord(start);
  std::vector<ActionScreen> out;
  for (int k = 0; k < 5; ++k) {
    const std::string skill = kBattleHud + "OB_UI_SKILLS/Skill_" + std::to_string(k);
    out.push_back(InBattle(record, BattleHandOver(0, 2), InTheFight,
                           {"skill " + std::to_string(k), {}, {{skill, {}, SkillCooling(k)}}}));
  }
  std::vector<LobbyAction> fight;
  for (int k = 0; k < 4; ++k) {
    const std::string n = std::to_string(k);
    fight.push_back({kBattleHud + "Potions/Potion_" + n, {"Potion_Have[" + n + "] stays"}, PotionsCarried(k, 4)});
  }
  fight.push_back({kBattleHud + "UIOB_BUFF_PARRY", {}, ParryUsed()});
  fight.push_back({kBattleHud + "OB_UI_WEAPON_CHANGE/BTN_WEAPON_CHANGE/Weapon_1", {}, WeaponInHand(1)});
  fight.push_back({kBattleHud + "OB_UI_WEAPON_CHANGE/BTN_WEAPON_CHANGE/Weapon_0", {}, WeaponInHand(1)});
  fight.push_back({kBattleScreen + "UI_GAME/Pause", {}, BattleInState(BattleState::Pause)});
  fight.push_back({kBattleScreen + "UI_PAUSE/Resume", {}, BattleInState(BattleState::Fight)});
  out.push_back(InBattle(record, BattleHandOver(0, 2), InTheFight, {"fight", {}, fight}));
  out.push_back(InBattle(
      record, BattleHandOver(0, 2), InTheFight,
      {"give up",
       {kBattleScreen + "UI_GAME/Pause"},
       {{kBattleScreen + "UI_PAUSE/GiveUp", {"scene 6_Loading_tolobby", "gold stays"}, StoredSetting("play10x", 0)}}}));
  // A wave down: a pause there resumes on the next-wave button, which walks on to the next wave.
  out.push_back(InBattle(record, BattleHandOver(0, 2), FirstWaveDown,
                         {"wave down",
                          {},
                          {{kBattleScreen + "UI_NEXT/Pause", {}, BattleInState(BattleState::Pause)},
                           {kBattleScreen + "UI_PAUSE/Resume", {}, BattleInState(BattleState::WaveCleared)},
                           {kBattleScreen + "UI_NEXT/NextWave", {}, BattleInState(BattleState::Walk)}}}));
  return out;
}

// The options panel over a fight: the speed button steps through the speeds and each speed
// choice sets its own; each switch flips its own setting, and back; each red-potion amount, camera
// step and quality keeps its own value. The stored settings start from known values, so that
// every tap changes one.
std::vector<ActionScreen> EachBattleOptionKeepsItsOwnSettingRows(const GameData& start) {
  GameData record = SeasonedBattleRecord(start);
  record.SYS_AUTOSKILL = true;
  const std::string options = "Canvas/Option/Panel/";
  const std::string play = options + "Page0/", screen = options + "Page1/";
  std::vector<LobbyAction> a;
  struct Speed {
    int level;
    const char* label;
    float scale;
  };
  const Speed normal{0, "1.0X", 1.0f}, faster{1, "1.25X", 1.25f}, fastest{2, "1.5X", 1.5f};
  for (Speed s : {faster, fastest, normal})
    a.push_back({play + "Speed",
                 {std::string("label ") + play + "Speed ~ " + s.label},
                 AllOf({SettingIs("play15x", s.level), GameSpeed(s.scale)})});
  for (Speed s : {fastest, faster, normal})
    a.push_back({play + "Speed/Speeds/X" + std::to_string(s.level),
                 {std::string("label ") + play + "Speed ~ " + s.label},
                 AllOf({SettingIs("play15x", s.level), GameSpeed(s.scale)})});
  std::vector<std::pair<std::string, std::string>> switches = {
      {play + "AutoMove", "auto_move"}, {play + "AutoPotion", "auto_potion"}, {play + "AutoSkill/Button", "autoskill"}};
  for (int k = 0; k < 4; ++k)
    switches.push_back({play + "AutoPotion/Potion" + std::to_string(k), "Potion_on_" + std::to_string(k)});
  for (int k = 0; k < 5; ++k)
    switches.push_back({play + "AutoSkill/Tap/Skill" + std::to_string(k), "Skill_on_" + std::to_string(k)});
  for (const auto& [button, key] : switches) {
    a.push_back({button, {}, SettingIs(key, 1)});
    a.push_back({button, {}, SettingIs(key, 0)});
  }
  // Amount n drinks n + 1 red potions at a time; the fight takes the new amount at once.
  for (int n : {4, 3, 2, 1, 0})
    a.push_back({play + "RedPotionOne/N" + std::to_string(n),
                 {"label " + play + "RedPotionOne/Amount ~ x" + std::to_string(n + 1)},
                 AllOf({SettingIs("Potion_One_Numb", n), RedPotionsPerDrink(n + 1)})});

  std::vector<LobbyAction> b;  // the screen page
  // The widest camera steps back to the narrowest.
  b.push_back({screen + "Camera", {"label " + screen + "Camera/Value ~ 5"}, SettingIs("WideCam", 4)});
  b.push_back({screen + "Camera", {"label " + screen + "Camera/Value ~ 1"}, SettingIs("WideCam", 0)});
  b.push_back({screen + "Quality/Q2",
               {},
               AllOf({SettingIs("Performance", 2), SettingIs("Ef_Slash", 1), SettingIs("Ef_Weather", 1),
                      SettingIs("Ef_UI_Glow", 1)})});
  b.push_back({screen + "Quality/Q0",
               {},
               AllOf({SettingIs("Performance", 0), SettingIs("Ef_Slash", 0), SettingIs("Ef_Weather", 0),
                      SettingIs("Ef_UI_Glow", 0)})});
  b.push_back({screen + "Quality/Q1",
               {},
               AllOf({SettingIs("Performance", 1), SettingIs("Ef_Slash", 1), SettingIs("Ef_Weather", 0),
                      SettingIs("Ef_UI_Glow", 1)})});
  const std::pair<const char*, const char*> screenSwitches[] = {
      {"Music", "bgmoff"}, {"Effects", "effectoff"}, {"Bones", "Bone"}};
  for (auto [button, key] : screenSwitches) {
    b.push_back({screen + button, {}, SettingIs(key, 1)});
    b.push_back({screen + button, {}, SettingIs(key, 0)});
  }

  const auto handOver = [] {
    BattleHandOver(0, 2)();
    for (const char* key : {"play15x", "Potion_One_Numb", "bgmoff", "effectoff", "Bone"})
      engine::Settings::SetInt(key, 0);
    for (int k = 0; k < 5; ++k) {
      engine::Settings::SetInt("Potion_on_" + std::to_string(k), 0);
      engine::Settings::SetInt("Skill_on_" + std::to_string(k), 0);
    }
    engine::Settings::SetInt("WideCam", 3);
    engine::Settings::SetInt("Performance", 1);
  };
  return {
      InBattle(record, handOver, InTheFight, {"play options", {"Canvas/Option/Open"}, a}),
      InBattle(record, handOver, InTheFight, {"screen options", {"Canvas/Option/Open", options + "Tabs/Screen"}, b})};
}

// A cleared stage: each lobby button leaves for the lobby page of its own number; next writes the
// stage after this one and restart keeps it (the ticket group's pair the same, for a mode with
// tickets); the repeat button starts ten battles in a row and stop ends the repeats; the potion
// shop fills the three healing and buff kinds for gems. None of them pays again for the clear.
std::vector<ActionScreen> EachWayOutOfAClearGoesToItsOwnPlaceRows(const GameData& start) {
  const GameData record = SeasonedBattleRecord(start);
  std::vector<ActionScreen> out;
  struct Page {
    const char* button;
    int page;
  };
  out.push_back(InBattle(
      record, BattleHandOver(0, 2), StageCleared,
      {"to the lobby",
       {},
       {{kClearScreen + "Lobby/ToLobby", {"scene 6_Loading_tolobby", "gold stays"}, StoredSetting("play10x", 0)}}}));
  for (Page p : {Page{"Equipment", 1}, Page{"Potions", 2}, Page{"Skills", 3}, Page{"Craft", 4}, Page{"Summon", 5}})
    out.push_back(InBattle(record, BattleHandOver(0, 2), StageCleared,
                           {std::string("to the lobby's ") + p.button,
                            {},
                            {{kClearScreen + "Lobby/" + p.button,
                              {"scene 6_Loading_tolobby"},
                              StoredSettings({{"LOBBY_INVEN", p.page}, {"play10x", 0}})}}}));
  struct Leave {
    int mode;
    const char* button;
    int stage;
  };
  for (Leave l : {Leave{0, "Bottom/Next", 3}, Leave{0, "Bottom/Restart", 2}, Leave{1, "Bottom_Ticket/Next", 3},
                  Leave{1, "Bottom_Ticket/Restart", 2}})
    out.push_back(InBattle(record, BattleHandOver(l.mode, 2), StageCleared,
                           {std::string(l.button) + " of mode " + std::to_string(l.mode),
                            {},
                            {{kClearScreen + "NextRestart/" + l.button,
                              {"scene 5_Loading_togame", "Now_Ticket[1] stays", "gold stays"},
                              StoredSettings({{"MODE", l.mode}, {"STAGE", l.stage}, {"play10x", 0}})}}}));
  out.push_back(InBattle(record, BattleHandOver(0, 2), StageCleared,
                         {"repeats",
                          {},
                          {{kClearScreen + "Repeat/Repeat10x",
                            {"scene 5_Loading_togame"},
                            StoredSettings({{"play10x", 10}, {"auto_move", 1}, {"STAGE", 2}})}}}));
  out.push_back(InBattle(record, BattleHandOver(0, 2, 3), StageCleared,
                         {"repeats stopped",
                          {},
                          {{kClearScreen + "Repeating/Stop",
                            {"shown " + kClearScreen + "Repeat/Repeat10x", "scene Gameplay_BKH"},
                            StoredSetting("play10x", 0)}}}));
  // The shop fills up to the bag's room: ten red potions, one of each buff potion.
  GameData short_of_potions = record;
  short_of_potions.Potion_Have[1] = short_of_potions.Potion_Have[2] = 0;
  out.push_back(InBattle(short_of_potions, BattleHandOver(0, 2), StageCleared,
                         {"potion shop",
                          {kBattleScreen + "UI_POTION_SHOP/Closed/Open"},
                          {{kBattleScreen + "UI_POTION_SHOP/Open/FullCharge",
                            {"gem falls", "Potion_Have[0] rises", "Potion_Have[1] rises", "Potion_Have[2] rises",
                             "Potion_Have[3] stays"}}}}));
  // Or for a video: nothing at the tap, the same fill once it has been watched.
  // The shop opens as it was left, and the charge above left it open.
  const auto shopClosed = [] {
    BattleHandOver(0, 2)();
    engine::Settings::SetInt("Potion_Shop_ingame", 0);
  };
  out.push_back(InBattle(short_of_potions, shopClosed, StageCleared,
                         {"potion shop by video",
                          {kBattleScreen + "UI_POTION_SHOP/Closed/Open"},
                          {{kBattleScreen + "UI_POTION_SHOP/Open/FullCharge/Ad",
                            {"Potion_Have[0] stays"},
                            AfterSeconds(4, {"gem stays", "Potion_Have[0] rises", "Potion_Have[1] rises",
                                             "Potion_Have[2] rises", "Potion_Have[3] stays"})}}}));
  return out;
}

const bool kEachHudButtonActsOnItsOwnSlotTable =
    ActionTables::Add("Battle", "EachHudButtonActsOnItsOwnSlot", &EachHudButtonActsOnItsOwnSlotRows);
const bool kEachBattleOptionKeepsItsOwnSettingTable =
    ActionTables::Add("Battle", "EachBattleOptionKeepsItsOwnSetting", &EachBattleOptionKeepsItsOwnSettingRows);
const bool kEachWayOutOfAClearGoesToItsOwnPlaceTable =
    ActionTables::Add("Battle", "EachWayOutOfAClearGoesToItsOwnPlace", &EachWayOutOfAClearGoesToItsOwnPlaceRows);

}  // namespace
