/*
 * Draws the battle's options panel and turns its button presses into stored settings, and sets the
 * battle's time scale from one of them. A press usually follows one path: write the setting,
 * redraw from the stored value, play a click. The redraws read the settings again instead of
 * taking the new value as an argument, so the write has to come first. Speed changes go through
 * ApplyScale, which holds them back while the battle is paused. Level gates compare the player's
 * level with thresholds from Unlock_Lv_Manager, and a threshold counts as 0 when that service is
 * absent.
 */
#include "battle/GameScript_Option_Game.h"

#include <string>

#include "battle/GameScript_BKH.h"
#include "battle/TimeScale.h"
#include "core/SceneList.h"
#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "core/audio/InGameBgm.h"
#include "core/popups/EffectManager.h"
#include "core/save/DataManager.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/camera/Camera.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesText.h"
#include "rules/Unlock_Lv_Manager.h"

GameScript_Option_Game* GameScript_Option_Game::instance = nullptr;

using engine::widgets::Show;
using engine::widgets::Tint;

namespace {

using engine::Settings;

// The panel's colours, as the rule book names them.
constexpr engine::Color kOptionGrey = engine::Color::Rgb255(109, 109, 109);
constexpr engine::Color kOptionGreen = engine::Color::Rgb255(0, 219, 74);
constexpr engine::Color kCyan{0, 1, 1, 1};
constexpr engine::Color kOrange = engine::Color::Rgb255(199, 119, 0);
constexpr engine::Color kWhite = engine::Color::White();

// Any non-zero value counts as set, so 0 becomes 1 and both 1 and 5 become 0. The new value is
// stored before it is returned, so a redraw straight afterwards sees it.
std::int32_t Flip(const char* key) {
  std::int32_t value = Settings::GetInt(key) == 0 ? 1 : 0;
  Settings::SetInt(key, value);
  return value;
}

// A switch whose setting 1 means off.
void SwitchSprite(const engine::Handle<engine::Sprite>& sprite, const char* key) {
  if (sprite) sprite->SetSpriteName(Settings::GetInt(key) != 0 ? "BTN_B_OFF" : "BTN_B_ON");
}

// Builds the key of one numbered switch: "Potion_on_" with 2 gives "Potion_on_2". The toggles and
// the redraws both build their keys here, which keeps them on the same stored entry.
std::string Key(const char* prefix, std::int32_t k) { return prefix + std::to_string(k); }

}  // namespace

const engine::MethodTable* GameScript_Option_Game::Methods() const {
  // Built once on the first call and shared by every instance, so the returned pointer stays
  // valid. The names are plain strings: renaming a method does not change its entry's text, and
  // the compiler cannot check the text against whoever looks it up.
  static const auto table = engine::MethodTable::Of<GameScript_Option_Game>({
      {"SetUI_TimeScale", &GameScript_Option_Game::SetUI_TimeScale},
      {"Set_Change_TimeScale_toMove", &GameScript_Option_Game::Set_Change_TimeScale_toMove},
      {"Set_Change_TimeScale_toGame", &GameScript_Option_Game::Set_Change_TimeScale_toGame},
      {"Set_Change_TimeScale_1", &GameScript_Option_Game::Set_Change_TimeScale_1},
      {"to15x", &GameScript_Option_Game::to15x},
      {"to15x_numb", &GameScript_Option_Game::to15x_numb},
      {"tolocked", &GameScript_Option_Game::tolocked},
      {"toauto_move", &GameScript_Option_Game::toauto_move},
      {"toauto_potion", &GameScript_Option_Game::toauto_potion},
      {"topause_potion_on", &GameScript_Option_Game::topause_potion_on},
      {"topause_skill_on", &GameScript_Option_Game::topause_skill_on},
      {"Btn_Autoskill", &GameScript_Option_Game::Btn_Autoskill},
      {"Btn_Bone", &GameScript_Option_Game::Btn_Bone},
      {"Btn_BGM", &GameScript_Option_Game::Btn_BGM},
      {"Btn_EFFECTSOUND", &GameScript_Option_Game::Btn_EFFECTSOUND},
      {"tocam", &GameScript_Option_Game::tocam},
      {"Btn_Fps", &GameScript_Option_Game::Btn_Fps},
      {"totap_redpotion_one", &GameScript_Option_Game::totap_redpotion_one},
      {"totap_option", &GameScript_Option_Game::totap_option},
      {"SetUI_Pause_Potion_Bar", &GameScript_Option_Game::SetUI_Pause_Potion_Bar},
      {"toopen_panel", &GameScript_Option_Game::toopen_panel},
      {"toclose_panel", &GameScript_Option_Game::toclose_panel},
      {"SetUI", &GameScript_Option_Game::SetUI},
      {"SetUI_Option", &GameScript_Option_Game::SetUI_Option},
      {"SetUI_WideCam", &GameScript_Option_Game::SetUI_WideCam},
      {"SetUI_Potion", &GameScript_Option_Game::SetUI_Potion},
      {"Set_Quality", &GameScript_Option_Game::Set_Quality},
      {"SetUI_Btns_Start", &GameScript_Option_Game::SetUI_Btns_Start},
      {"SetUI_On", &GameScript_Option_Game::SetUI_On},
  });
  return &table;
}

void GameScript_Option_Game::OnFirstFrame() {
  SetUI_TimeScale();
  SetUI_Option();
  // The slider takes the stored value here; SetUI_Pause_Potion_Bar does the reverse and writes the
  // slider's value to the same key.
  if (Bar_Red_Potion) Bar_Red_Potion->SetValue(Settings::GetFloat("Potion_float"));
  Set_Quality();
  // Set before SetUI, which shows the page and lights the tab that State_Option points to.
  State_Option = 0;
  SetUI();
  SetUI_Btns_Start();
  SetUI_On();
  SetUI_WideCam();
  SetUI_Potion();
}

// ---- speed ----

float GameScript_Option_Game::FightScale(std::int32_t level) {
  // 0 is not a speed but the answer for an unknown level. Callers test for a result above 0, so a
  // bad stored level cannot freeze the battle through this table.
  switch (level) {
    case 0:
      return 1.0f;
    case 1:
      return 1.25f;
    case 2:
      return 1.5f;
    default:
      return 0.0f;
  }
}

// Each level walks faster than it fights: level 1 gives 2.0 here against 1.25 in FightScale. An
// unknown level gives 0 here too, and the caller then changes nothing.
float GameScript_Option_Game::WalkScale(std::int32_t level) {
  switch (level) {
    case 0:
      return 1.5f;
    case 1:
      return 2.0f;
    case 2:
      return 2.5f;
    default:
      return 0.0f;
  }
}

std::int32_t GameScript_Option_Game::PlayerLevel() { return RulesRecord::Get().playerLevel; }

void GameScript_Option_Game::ApplyScale(float scale, const char* writer) {
  // With no battle director there is no pause to respect, so the scale is set at once. During a
  // pause the request is dropped here; nothing in this method remembers it.
  const auto* director = GameScript_BKH::instance;
  if (director && director->UI_STATE == static_cast<std::int32_t>(BattleState::Pause)) return;
  TimeScale::Set(scale, writer);
}

void GameScript_Option_Game::SetUI_TimeScale() {
  const float fight = FightScale(Settings::GetInt("play15x"));
  // The field is updated before ApplyScale can refuse, so a choice made during a pause is not
  // lost: level 2 leaves 1.5 in Time_Scale_Game while the engine's scale stays as it was. An
  // unknown level keeps the previous fight speed.
  if (fight > 0) Time_Scale_Game = fight;
  ApplyScale(Time_Scale_Game, "GameScript_Option_Game::SetUI_TimeScale");
}

// The walking speed is applied without being stored in Time_Scale_Game, which goes on holding the
// fight speed.
void GameScript_Option_Game::Set_Change_TimeScale_toMove() {
  const float walk = WalkScale(Settings::GetInt("play15x"));
  if (walk > 0) ApplyScale(walk, "GameScript_Option_Game::Set_Change_TimeScale_toMove");
}

void GameScript_Option_Game::Set_Change_TimeScale_toGame() { SetUI_TimeScale(); }

// Applies normal speed for the moment and leaves both the setting and Time_Scale_Game alone, so
// Set_Change_TimeScale_toGame can bring the chosen speed back.
void GameScript_Option_Game::Set_Change_TimeScale_1() {
  ApplyScale(1.0f, "GameScript_Option_Game::Set_Change_TimeScale_1");
}

void GameScript_Option_Game::to15x() {
  const std::int32_t level = Settings::GetInt("play15x");
  const auto* unlock = SceneService<Unlock_Lv_Manager>();
  const std::int32_t lv2 = unlock ? unlock->LV_SPD_2X_PLAY : 0;
  std::int32_t next = level;
  // The levels cycle 0, 1, 2, 0. A player below the level 2 threshold goes from 1 straight back to
  // 0, skipping the locked speed without a message. A stored value outside 0 to 2 is written back
  // unchanged.
  if (level == 0)
    next = 1;
  else if (level == 1)
    next = PlayerLevel() >= lv2 ? 2 : 0;
  else if (level == 2)
    next = 0;
  Settings::SetInt("play15x", next);
  SetUI();
  SetUI_TimeScale();
  EffectManager_Click::Click();
}

// Picks a level directly, where to15x steps through them. A locked choice leaves the setting as it
// was and shows the required level instead; any other k only redraws and applies the current speed
// again.
void GameScript_Option_Game::to15x_numb(std::int32_t k) {
  const auto* unlock = SceneService<Unlock_Lv_Manager>();
  const std::int32_t lv1 = unlock ? unlock->LV_SPD_PLAY : 0;
  const std::int32_t lv2 = unlock ? unlock->LV_SPD_2X_PLAY : 0;
  if (k == 0) {
    Settings::SetInt("play15x", 0);
    EffectManager_Click::Click();
  } else if (k == 1 || k == 2) {
    if (PlayerLevel() >= (k == 1 ? lv1 : lv2)) {
      Settings::SetInt("play15x", k);
      EffectManager_Click::Click();
    } else {
      // Codes 4 and 5 stand for speed levels 1 and 2 in tolocked. That method plays the click
      // itself, so this branch does not.
      tolocked(k == 1 ? 4 : 5);
    }
  }
  SetUI();
  SetUI_TimeScale();
}

void GameScript_Option_Game::tolocked(std::int32_t i) {
  // Only the two speed codes produce a message, which ends in the required level: a threshold of
  // 10 appends " Lv.10". Any other code just clicks.
  if (i == 4 || i == 5) {
    const auto* unlock = SceneService<Unlock_Lv_Manager>();
    const std::int32_t level = unlock ? (i == 4 ? unlock->LV_SPD_PLAY : unlock->LV_SPD_2X_PLAY) : 0;
    std::string text = RulesText::Ui(542);
    text += " Lv.";
    text += std::to_string(level);
    String_ins_tolocked = text;
    if (EffectManager* fx = SceneService<EffectManager>()) fx->SystemMessage(text, 2);
  }
  EffectManager_Click::Click();
}

// ---- toggles ----

void GameScript_Option_Game::toauto_move() {
  Flip("auto_move");
  SetUI_Option();
}

void GameScript_Option_Game::toauto_potion() {
  Flip("auto_potion");
  SetUI_Option();
}

void GameScript_Option_Game::topause_potion_on(std::int32_t k) {
  // The bounds match the four potion switches that SetUI_Option draws. Another k would otherwise
  // create a setting that no switch on this panel shows.
  if (k >= 0 && k <= 3) Flip(Key("Potion_on_", k).c_str());
  SetUI_Option();
  EffectManager_Click::Click();
}

void GameScript_Option_Game::topause_skill_on(std::int32_t k) {
  if (k >= 0 && k <= 4) Flip(Key("Skill_on_", k).c_str());
  SetUI_Option();
  EffectManager_Click::Click();
}

void GameScript_Option_Game::Btn_Autoskill() {
  Flip("autoskill");
  SetUI();
  EffectManager_Click::Click();
}

void GameScript_Option_Game::Btn_Bone() {
  Flip("Bone");
  SetUI();
  EffectManager_Click::Click();
}

void GameScript_Option_Game::Btn_BGM() {
  Flip("bgmoff");
  SetUI();
  EffectManager_Click::Click();
  // Called last, when the flipped setting is already stored.
  if (InGameBgm* music = SceneService<InGameBgm>()) music->SetBgm();
}

void GameScript_Option_Game::Btn_EFFECTSOUND() {
  Flip("effectoff");
  SetUI();
  EffectManager_Click::Click();  // under the new setting: switching effects off is silent
}

// ---- choices ----

float GameScript_Option_Game::CamSize(std::int32_t wide) {
  static constexpr float kSizes[5] = {10, 13, 14, 16, 18};
  return wide >= 0 && wide <= 4 ? kSizes[wide] : 0.0f;
}

void GameScript_Option_Game::tocam() {
  const std::int32_t wide = Settings::GetInt("WideCam");
  // Steps through the five views and wraps from 4 to 0. A stored value outside that range is left
  // alone, and SetUI_WideCam then ignores it as well.
  if (wide >= 0 && wide <= 4) Settings::SetInt("WideCam", wide == 4 ? 0 : wide + 1);
  SetUI_WideCam();
  if (EffectManager* fx = SceneService<EffectManager>()) fx->AudioPlay_Click(0);
}

void GameScript_Option_Game::Btn_Fps(std::int32_t n) {
  // Stored without a range check; SetUI checks it before using it as an index, so an n with no
  // matching sprite leaves all the performance sprites grey.
  Settings::SetInt("Performance", n);
  if (DataBaseScript* rules = SceneService<DataBaseScript>()) rules->Set_Quality_Setting(n);
  SetUI();
  EffectManager_Click::Click();
  // Reads Ef_Weather and Ef_UI_Glow rather than Performance, and runs after the rules have been
  // given the new quality.
  Set_Quality();
}

void GameScript_Option_Game::totap_redpotion_one(std::int32_t n) {
  Settings::SetInt("Potion_One_Numb", n);
  // Refreshes RedPotion_One_Number before the battle director is told to update its own potion
  // count.
  SetUI_Potion();
  if (GameScript_BKH::instance) GameScript_BKH::instance->Set_Potion_One();
  EffectManager_Click::Click();
}

void GameScript_Option_Game::totap_option(std::int32_t n) {
  State_Option = n;
  SetUI();
  EffectManager_Click::Click();
}

void GameScript_Option_Game::toopen_panel() {
  // Only the panel's visibility changes. State_Option is kept, so the panel reopens on the page
  // that was last chosen.
  Show(UI_PANEL, true);
  EffectManager_Click::Click();
}

void GameScript_Option_Game::toclose_panel() {
  Show(UI_PANEL, false);
  EffectManager_Click::Click();
}

void GameScript_Option_Game::SetUI_Pause_Potion_Bar() {
  if (Bar_Red_Potion) Settings::SetFloat("Potion_float", Bar_Red_Potion->Value());
}

// ---- redraws ----

const GameScript_Option_Game::SpriteRef& GameScript_Option_Game::PotionSwitch(std::int32_t k) const {
  // The array is local but holds the addresses of members, so the returned reference outlives the
  // call. k is not checked and must be 0 to 3, which the loop in SetUI_Option guarantees.
  const SpriteRef* switches[] = {&Sprite_OnOff_Potion_0, &Sprite_OnOff_Potion_1, &Sprite_OnOff_Potion_2,
                                 &Sprite_OnOff_Potion_3};
  return *switches[k];
}

const GameScript_Option_Game::SpriteRef& GameScript_Option_Game::SkillSwitch(std::int32_t k) const {
  const SpriteRef* switches[] = {&Sprite_OnOff_Auto_Skill_0, &Sprite_OnOff_Auto_Skill_1, &Sprite_OnOff_Auto_Skill_2,
                                 &Sprite_OnOff_Auto_Skill_3, &Sprite_OnOff_Auto_Skill_4};
  return *switches[k];
}

void GameScript_Option_Game::SetUI() {
  // Everything is hidden and greyed first, then the one chosen page and tab are turned on. This
  // way no record of the previous choice is needed.
  for (auto& page : UI_OPTION) Show(page, false);
  for (auto& tab : Sprite_Tap_Top) Tint(tab, kOptionGrey);
  if (auto* page = scene_list::At(UI_OPTION, State_Option, "UI_OPTION")) page->SetActive(true);
  if (auto* tab = scene_list::At(Sprite_Tap_Top, State_Option, "Sprite_Tap_Top"))
    tab->SetColor(RequiredService<DataBaseScript>().Get_Color_Orange());

  for (auto& sprite : Sprite_Performance) Tint(sprite, kOptionGrey);
  const std::int32_t performance = Settings::GetInt("Performance");
  if (performance >= 0 && static_cast<std::size_t>(performance) < Sprite_Performance.size())
    Tint(Sprite_Performance[static_cast<std::size_t>(performance)], kOptionGreen);

  SwitchSprite(Sprite_ONOFF_SFX_BGM, "bgmoff");
  SwitchSprite(Sprite_ONOFF_SFX_EFFECT, "effectoff");
  SwitchSprite(Sprite_ONOFF_BONE, "Bone");

  const engine::Color autoSkill = Settings::GetInt("autoskill") != 0 ? kOptionGreen : kOptionGrey;
  Tint(Sprite_Auto_Skill, autoSkill);
  Tint(Label_Auto_Skill, autoSkill);
  Tint(Sprite_Auto_Skill_Option, autoSkill);

  const std::int32_t speed = Settings::GetInt("play15x");
  // On this button level 1 is green and level 2 cyan, while the option row below marks whichever
  // level is chosen in green.
  const engine::Color speedColour = speed == 1 ? kOptionGreen : speed == 2 ? kCyan : kOptionGrey;
  Tint(Sprite_15x_Play_Sprite, speedColour);
  Tint(Sprite_15x_Play_Text, speedColour);
  // The label names the fight speed in force, as the speed choices do.
  if (Sprite_15x_Play_Text) Sprite_15x_Play_Text->SetText(speed == 2 ? "1.5X" : speed == 1 ? "1.25X" : "1.0X");
  for (auto& sprite : Sprite_Onoff_Spd_Option) Tint(sprite, kOptionGrey);
  if (speed >= 0 && static_cast<std::size_t>(speed) < Sprite_Onoff_Spd_Option.size())
    Tint(Sprite_Onoff_Spd_Option[static_cast<std::size_t>(speed)], kOptionGreen);
}

void GameScript_Option_Game::SetUI_Option() {
  // Hidden first because the loop below only ever shows markers.
  for (auto& marker : OB_AUTO_POTION_UI) Show(marker, false);
  const engine::Color move = Settings::GetInt("auto_move") != 0 ? kOptionGreen : kWhite;
  Tint(Sprite_Auto_Move, move);
  Tint(Sprite_Auto_Move_Icon, move);
  Tint(Sprite_Auto_Move_Text, move);
  const bool autoPotion = Settings::GetInt("auto_potion") != 0;
  const engine::Color potion = autoPotion ? kOptionGreen : kWhite;
  Tint(Sprite_Auto_Potion, potion);
  Tint(Sprite_Auto_Potion_Icon, potion);
  Tint(Sprite_Auto_Potion_Text, potion);
  Tint(Sprite_Auto_Potion_Option, potion);
  for (std::int32_t k = 0; k < 4; ++k) {
    const std::string key = Key("Potion_on_", k);
    SwitchSprite(PotionSwitch(k), key.c_str());
    // The two settings have opposite senses: auto_potion is on when non-zero, a potion switch is
    // on when 0. With auto_potion 1 and Potion_on_2 at 1, switch 2 shows BTN_B_OFF and its marker
    // stays hidden.
    if (Settings::GetInt(key) == 0 && autoPotion && static_cast<std::size_t>(k) < OB_AUTO_POTION_UI.size())
      Show(OB_AUTO_POTION_UI[static_cast<std::size_t>(k)], true);
  }
  for (std::int32_t k = 0; k < 5; ++k) SwitchSprite(SkillSwitch(k), Key("Skill_on_", k).c_str());
}

void GameScript_Option_Game::SetUI_WideCam() {
  const std::int32_t wide = Settings::GetInt("WideCam");
  const float size = CamSize(wide);
  // CamSize answers 0 for an unknown setting; returning here keeps the camera, colours and label
  // as they were instead of giving the camera a size of 0.
  if (size == 0) return;
  if (Cam_2D) Cam_2D->SetOrthographicSize(size);
  const engine::Color colour = wide == 0 ? kOptionGrey : wide == 1 ? kOptionGreen : kCyan;
  for (auto& sprite : Sprite_CamView) Tint(sprite, colour);
  Tint(Label_CamView, colour);
  // The label counts from 1: a setting of 2 gives size 14, cyan and the text "3".
  if (Label_CamView) Label_CamView->SetText(std::to_string(wide + 1));
}

void GameScript_Option_Game::SetUI_Potion() {
  const std::int32_t chosen = Settings::GetInt("Potion_One_Numb");
  // Without the rules service the count is the choice plus one, so choice 4 gives 5, and a choice
  // outside 0 to 4 gives 1.
  if (SceneService<DataBaseScript>())
    RedPotion_One_Number = RequiredService<DataBaseScript>().Get_One_use_Red_Potion_Numb(chosen);
  else
    RedPotion_One_Number = chosen >= 0 && chosen <= 4 ? chosen + 1 : 1;
  for (std::size_t i = 0; i < Sprite_Tap_Redpotion_One.size(); ++i) {
    auto& tab = Sprite_Tap_Redpotion_One[i];
    if (!tab) continue;
    const bool on = static_cast<std::int32_t>(i) == chosen;
    tab->SetSpriteName(RequiredService<DataBaseScript>().Get_String_Sprite_Btn_ONOFF_Orange(on));
  }
  for (auto& label : Label_Redpotion_One)
    if (label) label->SetText("x" + std::to_string(RedPotion_One_Number));
}

void GameScript_Option_Game::Set_Quality() {
  // Both effect settings are "off" switches: 0 shows the objects and any other value hides them.
  Show(OFF_OB_WEATHER, Settings::GetInt("Ef_Weather") == 0);
  const bool glow = Settings::GetInt("Ef_UI_Glow") == 0;
  for (auto& object : OFF_OB_UI_GLOW) Show(object, glow);
}

void GameScript_Option_Game::SetUI_Btns_Start() {
  const auto* unlock = SceneService<Unlock_Lv_Manager>();
  const bool potions = PlayerLevel() >= (unlock ? unlock->LV_Potion_On : 0);
  Show(On_AutoSkill, potions);
  Show(BTN_POTION_SHOP, potions);
  // Auto skill depends on a flag in the player's record, not on level. The buttons and the lock
  // take opposite values, so they never show together.
  const bool owned = RulesRecord::Get().SYS_AUTOSKILL;
  Show(BTN_AUTOSKILL, owned);
  Show(TAP_BTN_AUTOSKILL, owned);
  Show(LOCK_BTN_AUTOSKILL, !owned);
}

void GameScript_Option_Game::SetUI_On() {
  // The level is read once into the field, so both gates below use the same value. The speed
  // button and its lock are shown as opposites.
  nowlv_player_ = PlayerLevel();
  const auto* unlock = SceneService<Unlock_Lv_Manager>();
  Show(BTN_AUTOMOVE, nowlv_player_ >= (unlock ? unlock->LV_AutoMove_On : 0));
  const bool speed = nowlv_player_ >= (unlock ? unlock->LV_SPD_PLAY : 0);
  Show(BTN_SPD_PLAY, speed);
  Show(LOCK_BTN_SPD_PLAY, !speed);
}
