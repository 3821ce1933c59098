// The hero's level-up in the lobby: one level per experience check with its stat point, level
// reward, feature gifts, potion refill, save, leaderboard score and achievements; the popup a
// moment later; the tutorial of the feature the new level opens; the developer buttons.

#include "lobby/Lobby_LevelUp.h"

#include <string>
#include <utility>

#include "battle/ItemManager.h"
#include "core/Amounts.h"
#include "core/SceneService.h"
#include "core/State_Manager.h"
#include "core/popups/EffectManager.h"
#include "core/popups/PopupInputLock.h"
#include "core/save/DataManager.h"
#include "core/social/SocialManager.h"
#include "core/social/Usage_Analy.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "lobby/Game_Option.h"
#include "lobby/Lobby_Enemy.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Practice.h"
#include "lobby/Lobby_UI_Script.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/PageScreen.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/Unlock_Lv_Manager.h"

// The experience check of the lobby's entry: a hero whose saved experience reached the need of
// his level levels up once; at the top level the experience is dropped; otherwise the entry
// goes on to the page the battle asked for.
void Lobby_LevelUp::Check_Exp() {
  GameData& record = RulesRecord::Get();
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  const double need = rules.Need_Exp(record.playerLevel);
  if (record.playerExp >= need && record.playerLevel < rules.MAX_HERO_LV) {
    ItemManager* items = SceneService<ItemManager>();
    engine::SceneObject* figure = pages_->Player_Items_Send.Get();
    if (items && figure && !items->FX_EFFECT.empty()) items->MakeAt(items->FX_EFFECT[0], figure->Position());
    Level_Up();
  } else if (record.playerExp >= need) {
    record.playerExp = 0;
    wallet_->SAVE_DATA(false);
    pages_->SetUI_Infor_Char();
  } else if (!ShowUnseen()) {
    pages_->Check_Start_Open_Inven();
  }
}

// ---- What a game that ended left unseen ----

// The level and its gift were paid and saved with the level-up: only the popup, or the lesson it
// leads to, comes again. What no longer fits the hero (a game loaded from the cloud since) is
// dropped.
bool Lobby_LevelUp::ShowUnseen() {
  const std::int32_t level = RulesRecord::Get().playerLevel;
  const std::int32_t storedLevel = engine::Settings::GetInt(kUnseenLevelKey, 0);
  const std::int32_t storedLesson = engine::Settings::GetInt(kUnseenLessonKey, 0);
  unseenLevel_ = storedLevel > 0 && storedLevel == level ? storedLevel : 0;
  unseenLesson_ = unseenLevel_ == 0 && storedLesson >= 1 && storedLesson <= 22 ? storedLesson : 0;
  if (unseenLesson_ != 0) {
    bool reached = false;
    for (std::int32_t l = 1; l <= level && !reached; l++) reached = LessonOf(l) == unseenLesson_;
    if (!reached) unseenLesson_ = 0;
  }
  StoreUnseen(false);
  if (unseenLevel_ != 0) {
    StartRoutine(Show_Unseen_LVUP(unseenLevel_), "Show_Unseen_LVUP");
    return true;
  }
  if (unseenLesson_ == 0) return false;
  if (EffectManager* effects = SceneService<EffectManager>()) effects->SystemMessage_Tuto_View(unseenLesson_);
  return true;
}

// The popup as the level-up makes it, without the effect's wait: the hold keeps input until the
// popup has taken its own at its first frame.
engine::Routine Lobby_LevelUp::Show_Unseen_LVUP(std::int32_t level) {
  const InputHold hold("the level-up");
  if (EffectManager* effects = SceneService<EffectManager>()) effects->SystemMessage_LVUP(level - 1);
  co_await engine::NextFrame();
}

// While the game runs, only a marker stored before is brought up to date (a popup seen clears
// it); as the game ends or goes to the background, what is unseen is stored.
void Lobby_LevelUp::StoreUnseen(bool asTheGameEnds) const {
  for (const auto& [key, now] :
       {std::pair{kUnseenLevelKey, unseenLevel_}, std::pair{kUnseenLessonKey, unseenLesson_}}) {
    const std::int32_t stored = engine::Settings::GetInt(key, 0);
    if (stored != now && (asTheGameEnds || stored != 0)) engine::Settings::SetInt(key, now);
  }
}

void Lobby_LevelUp::OnAppPause(bool paused) {
  if (paused) StoreUnseen(true);
}

void Lobby_LevelUp::OnAppQuit() { StoreUnseen(true); }

// A feature gift of materials: the count rises to the gift, never falls to it, so a player who
// already holds more keeps what he has.
void Lobby_LevelUp::GiftMaterialAtLeast(std::int32_t index_mat_, std::int32_t count_) {
  if (wallet_->Now_Material(index_mat_) < count_) wallet_->Reset_Material(index_mat_, count_);
}

void Lobby_LevelUp::Level_Up() {
  GameData& record = RulesRecord::Get();
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  const Unlock_Lv_Manager& unlock = RequiredService<Unlock_Lv_Manager>();
  const std::int32_t old = record.playerLevel;
  record.playerLevel = amounts::Grow(old, 1);
  // Experience beyond the need is not carried over.
  record.playerExp = 0;
  const std::int32_t level = record.playerLevel;

  wallet_->Plus_Sp(1);
  const MaterialAmount reward = rules.Get_Reward_Level_Up_mat(level);
  wallet_->Plus_Material(reward[0], reward[1]);
  // The first level turns the hero's strikes in the lobby on.
  if (old == 0) Game_Option::LobbyAttackOn();

  if (level == unlock.LV_CRAFT_BTN) {
    GiftMaterialAtLeast(1, 10);
    GiftMaterialAtLeast(2, 10);
    GiftMaterialAtLeast(6, 2);
    wallet_->Plus_Gold(1000);
    wallet_->SetUI_Material();
  }
  if (level == unlock.LV_Skill_BTN) {
    GiftMaterialAtLeast(1, 10);
    GiftMaterialAtLeast(21, 5);
    GiftMaterialAtLeast(26, 2);
    wallet_->Plus_Gold(500);
    wallet_->SetUI_Material();
  }
  if (level == unlock.LV_Shop_BTN) wallet_->Plus_Box(1, 1);
  if (level == unlock.LV_MODE_6) wallet_->Plus_Material(49, 10);
  if (level == unlock.Tap_Soul) wallet_->Plus_Bosscoin(100);

  // The pages' share of the gift, and the potion page drawn again (none while the lobby lacks its
  // spine: the material redraw still runs).
  pages_->LevelUpGift();
  wallet_->SetUI_Material();
  pages_->DrawScreens(Lobby_Page::Potions);
  wallet_->SAVE_DATA(false);
  pages_->SetUI_Infor_Char();
  unseenLevel_ = level;
  unseenLesson_ = 0;
  StartRoutine(Wait_LVUP_Popup(old), "Wait_LVUP_Popup");
  Social_LVUP(level);
  if (Usage_Analy* usage = SceneService<Usage_Analy>()) usage->Level_Up_Event(level);
}

void Lobby_LevelUp::Social_LVUP(std::int32_t Now_Lv) {
  SocialManager* social = SceneService<SocialManager>();
  if (!social) return;
  social->RankEnd(3, Now_Lv);
  if (Now_Lv % 5 == 0 && Now_Lv >= 5 && Now_Lv <= 25) social->AchieveEnd(Now_Lv / 5 - 1);
}

// The input stays locked while the level-up effect plays, then the popup takes the lock over:
// the wait holds it through its own hold, so it never opens input under another holder (the
// save notice, a reward popup), and gives it back once the popup it made holds its own, which
// the popup takes as it is made: no tap gets through between the two, and the popup's Close is
// taken as soon as it shows.
engine::Routine Lobby_LevelUp::Wait_LVUP_Popup(std::int32_t nowlv_get_) {
  const InputHold hold("the level-up", 1.25);
  co_await engine::Wait(1.25f);
  if (EffectManager* effects = SceneService<EffectManager>()) effects->SystemMessage_LVUP(nowlv_get_);
  if (Lobby_UI_Script* badges = Lobby_UI_Script::instance) badges->Check_ALL_Unlock();
}

void Lobby_LevelUp::Get_Exp(std::int32_t Get_Exp_ins_) {
  double& exp = RulesRecord::Get().playerExp;
  exp = amounts::Grow(exp, Get_Exp_ins_);
  wallet_->SAVE_DATA(false);
  pages_->SetUI_Infor_Char();
  Check_Exp();
}

// ---- The tutorial of a new level ----

std::int32_t Lobby_LevelUp::LessonOf(std::int32_t level) const {
  const Unlock_Lv_Manager& u = RequiredService<Unlock_Lv_Manager>();
  // In this order: the first feature opening at the new level has its tutorial.
  const std::int32_t levels[] = {
      u.LV_Equipment_BTN, u.LV_Hero_BTN,       u.LV_Skill_BTN, u.LV_CRAFT_BTN, u.LV_Shop_BTN,
      u.LV_Mine_BTN,      u.LV_Potion_On,      u.LV_Weapon_On, u.LV_BTN_BREAK, u.LV_MODE_1_DARKTOWN,
      u.LV_MODE_2_PET,    u.Tap_MagicShop,     u.LV_Quest_BTN, u.LV_Event_BTN, u.Tap_LV_Secretbook,
      u.LV_MODE_3_CHEST,  u.LV_MODE_4_NAZARIC, u.LV_MODE_5,    u.LV_MODE_6,    u.LV_MODE_7,
      u.LV_MODE_8,        u.Tap_Soul};
  for (std::int32_t k = 0; k < static_cast<std::int32_t>(std::size(levels)); k++)
    if (levels[k] == level) return k + 1;
  return 0;
}

// The level-up popup was closed: its lesson, if the level opens a feature, is what is left unseen.
void Lobby_LevelUp::Open_New_Lv(std::int32_t lv_) {
  unseenLevel_ = 0;
  unseenLesson_ = LessonOf(lv_);
  StoreUnseen(false);
  if (unseenLesson_ == 0) return;
  if (EffectManager* effects = SceneService<EffectManager>()) effects->SystemMessage_Tuto_View(unseenLesson_);
}

void Lobby_LevelUp::ViewTutorial_Set(std::int32_t numb_) {
  // The lesson was closed: nothing of the level-up is left unseen.
  unseenLesson_ = 0;
  StoreUnseen(false);
  if (numb_ < 0 || numb_ > 22) return;
  auto page = [this](Lobby_Page p) {
    pages_->UI_STATE = static_cast<std::int32_t>(p);
    pages_->UI_STATE_ALL = static_cast<std::int32_t>(Lobby_Overlay_State::PageOpen);
  };
  switch (numb_) {
    case 0:
    case 6:
      page(Lobby_Page::Mine);
      break;
    case 1:
      page(Lobby_Page::Equipment);
      pages_->SetUI();
      if (Lobby_Enemy* enemy = practice_->Lobby_Enemy_Script.Get()) enemy->SetOB_Ice();
      return;
    case 2:
      page(Lobby_Page::Hero);
      break;
    case 3:
      page(Lobby_Page::Skills);
      break;
    case 4:
      page(Lobby_Page::Workshop);
      break;
    case 5:
      page(Lobby_Page::Shop);
      pages_->OpenTabs(Lobby_Page::Shop, 1);
      break;
    case 7:
      page(Lobby_Page::Potions);
      break;
    case 8:
    case 9:
      page(Lobby_Page::Equipment);
      break;
    case 12:
      page(Lobby_Page::Shop);
      pages_->OpenTabs(Lobby_Page::Shop, 3);
      break;
    case 13:
      page(Lobby_Page::Quests);
      break;
    case 14:
      page(Lobby_Page::Events);
      break;
    case 15:
      page(Lobby_Page::Hero);
      pages_->OpenTabs(Lobby_Page::Hero, 3);
      break;
    case 19:
      Arrow_On_to_World();
      page(Lobby_Page::Shop);
      pages_->OpenTabs(Lobby_Page::Shop, 1, kLobbyKeepTab, 5);
      break;
    case 22:
      toopen_soul();
      return;
    default:
      // The modes of the world map: only the arrow to the map.
      Arrow_On_to_World();
      return;
  }
  pages_->SetUI();
}

void Lobby_LevelUp::Arrow_On_to_World() {
  if (engine::SceneObject* arrow = OB_ARROW_TO_WORLD.Get()) arrow->SetActive(true);
}

void Lobby_LevelUp::toopen_soul() {
  pages_->OpenUI();
  pages_->UI_STATE = static_cast<std::int32_t>(Lobby_Page::Equipment);
  pages_->SetUI();
  pages_->toselect_type_0(17);
}

// ---- Developer buttons (bound in no shipped scene) ----

void Lobby_LevelUp::totest_exp() { Get_Exp(5000); }

void Lobby_LevelUp::totest_lvup() {
  RulesRecord::Get().Max_stageclear[0] = 100;
  Level_Up();
}

void Lobby_LevelUp::totest_getgem() {
  wallet_->Plus_Gem(1000);
  wallet_->SAVE_DATA(false);
}

void Lobby_LevelUp::totest_getbox() {
  for (std::int32_t i = 0; i < 10; i++) wallet_->Plus_Box(i, 10);
  wallet_->Plus_Mileage(100000);
  wallet_->SetUI_Material();
  wallet_->SAVE_DATA(false);
}

void Lobby_LevelUp::totest_get_helmet() {
  GameData& r = RulesRecord::Get();
  for (std::int32_t i = 1; i <= 49; i++) {
    for (auto* owned :
         {&r.Eq_3_Helmet_Bool, &r.Eq_4_Glove_Bool, &r.Eq_5_Armor_Bool, &r.Eq_6_Belt_Bool, &r.Eq_7_Wing_Bool,
          &r.Eq_8_Shoes_Bool, &r.Eq_9_Kneck_Bool, &r.Eq_10_Earing_Bool, &r.Eq_11_Ring_Bool, &r.Eq_12_Guarder_Bool,
          &r.Eq_14_MagicBook_Bool, &r.Eq_15_Pet_Bool, &r.Eq_16_Honor_Bool})
      (*owned)[i] = true;
    r.Eq_13_Charm_Bool[i] = true;
    for (auto* have : {&r.Eq_3_Have, &r.Eq_4_Have, &r.Eq_5_Have, &r.Eq_6_Have, &r.Eq_7_Have, &r.Eq_8_Have, &r.Eq_9_Have,
                       &r.Eq_10_Have, &r.Eq_11_Have, &r.Eq_12_Have, &r.Eq_14_Have, &r.Eq_15_Have, &r.Eq_16_Have})
      (*have)[i] = 50;
    r.Eq_13_Charm_Have[i] = 50;
    r.Inven_Weapon_Index[i] = i;
    r.Inven_Shield_Index[i] = i;
  }
  for (std::int32_t i : {55, 70, 95}) r.Eq_13_Charm_Bool[i] = true;
  wallet_->SAVE_DATA(false);
}

void Lobby_LevelUp::totest_getgold() {
  wallet_->Plus_Gold(100000000);
  wallet_->SetUI_Material();
  wallet_->SAVE_DATA(false);
}

void Lobby_LevelUp::totest_getmaterial() {
  for (std::int32_t i = 0; i < 100; i++) wallet_->Plus_Material(i, 1000);
  wallet_->Plus_Ruby(1000);
  wallet_->SetUI_Material();
  wallet_->SAVE_DATA(false);
}

void Lobby_LevelUp::totest_skin() {
  GameData& r = RulesRecord::Get();
  for (std::int32_t i = 0; i <= 66; i++) r.Skin_Bool[i] = true;
  wallet_->SAVE_DATA(true);
}

void Lobby_LevelUp::totest_reset_all_data() {
  if (DataManager* data = Singleton<DataManager>::Instance()) data->DeleteAllData_Debug();
}

const engine::MethodTable* Lobby_LevelUp::Methods() const {
  static const auto table = engine::MethodTable::Of<Lobby_LevelUp>({
      {"Wait_LVUP_Popup", &Lobby_LevelUp::Wait_LVUP_Popup},
      {"Get_Exp", &Lobby_LevelUp::Get_Exp},
      {"totest_exp", &Lobby_LevelUp::totest_exp},
      {"totest_lvup", &Lobby_LevelUp::totest_lvup},
      {"totest_getgem", &Lobby_LevelUp::totest_getgem},
      {"totest_getbox", &Lobby_LevelUp::totest_getbox},
      {"totest_get_helmet", &Lobby_LevelUp::totest_get_helmet},
      {"totest_getgold", &Lobby_LevelUp::totest_getgold},
      {"totest_getmaterial", &Lobby_LevelUp::totest_getmaterial},
      {"totest_skin", &Lobby_LevelUp::totest_skin},
      {"totest_reset_all_data", &Lobby_LevelUp::totest_reset_all_data},
      {"Open_New_Lv", &Lobby_LevelUp::Open_New_Lv},
      {"ViewTutorial_Set", &Lobby_LevelUp::ViewTutorial_Set},
      {"Arrow_On_to_World", &Lobby_LevelUp::Arrow_On_to_World},
      {"toopen_soul", &Lobby_LevelUp::toopen_soul},
  });
  return &table;
}

SW_SCENE_SERVICE(Lobby_LevelUp);
