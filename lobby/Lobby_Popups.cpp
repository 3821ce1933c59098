// The popups and hints of a new hero level.

#include "lobby/Lobby_Popups.h"

#include <string>

#include "battle/Player_Hero.h"
#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/popups/PopupInputLock.h"
#include "core/save/GameData.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/LobbyBackKey.h"
#include "lobby/Lobby_LevelUp.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/Unlock_Lv_Manager.h"

namespace {

// Three popups hold the input lock while they show, and two hint components switch scene objects
// by the hero's level. Each popup takes PopupInputLock under its own pointer and gives it back
// both in DesThis and in OnDestroy, with closed_ letting DesThis run its work only once. The
// level-up and tutorial popups report their closing to Lobby_LevelUp after the lock is given back.
// The hint components first put their objects in a hidden state, wait briefly, then read the level
// from RulesRecord and show what matches it.
std::int32_t HeroLevel() { return RulesRecord::Get().playerLevel; }

}  // namespace

// ---- The level-up popup ----

const engine::MethodTable* UI_LV_Up::Methods() const {
  // Static, so it is built on the first call and the returned pointer stays good for later ones.
  static const auto table = engine::MethodTable::Of<UI_LV_Up>({
      {"GetNum_", &UI_LV_Up::GetNum_},
      {"SetUI", &UI_LV_Up::SetUI},
      {"DesThis", &UI_LV_Up::DesThis},
      {"Check_New_Tap", &UI_LV_Up::Check_New_Tap},
  });
  return &table;
}

// Takes the level being left, not the one reached: 4 gives Numb_now 4 and Numb_next 5, and the
// reward, the unlock texts and the level reported on closing all follow 5.
void UI_LV_Up::GetNum_(std::int32_t lv_ins_) {
  Numb_now = lv_ins_;
  Numb_next = lv_ins_ + 1;
  SetUI();
}

void UI_LV_Up::SetUI() {
  if (engine::Label* l = Label_value_OLD.Get()) l->SetText(std::to_string(Numb_now));
  if (engine::Label* l = Label_value.Get()) l->SetText(std::to_string(Numb_next));
  const MaterialAmount reward = RequiredService<DataBaseScript>().Get_Reward_Level_Up_mat(Numb_next);
  // The reward is a pair, material number then amount: {3, 20} shows sprite "m3" and the text
  // "x20".
  if (engine::Sprite* s = Sprite_Get_Mat.Get()) s->SetSpriteName("m" + std::to_string(reward[0]));
  if (engine::Label* l = Label_Get_Mat_Numb.Get()) l->SetText("x" + std::to_string(reward[1]));
  const Unlock_Lv_Manager& unlock = RequiredService<Unlock_Lv_Manager>();
  const TextTriple lines = unlock.Get_Unlock_String_By_Level(Numb_next);
  // Each text is kept in getstring_ even where its label is missing.
  for (std::size_t i = 0; i < 3; i++) {
    getstring_[i] = lines[i];
    if (engine::Label* l = Label_Unlock_Data.At(static_cast<std::int64_t>(i))) l->SetText(getstring_[i]);
  }
  // A threshold, not a match: with LV_Potion_On at 5, the object shows on reaching 5 and on every
  // later level.
  if (engine::SceneObject* full = OB_POTION_FULL.Get()) full->SetActive(Numb_next >= unlock.LV_Potion_On);
}

// Held from the moment it is made: the level-up's wait hands input over to it with nothing
// between, and its Close is taken as soon as it shows.
void UI_LV_Up::OnCreate() { PopupInputLock::Take(this); }

// Covers a popup destroyed without DesThis; after a normal close this is a second Give for the
// same pointer.
void UI_LV_Up::OnDestroy() { PopupInputLock::Give(this); }

void UI_LV_Up::OnFrame() {
  // closed_ is tested first, so a popup already closing no longer asks for the back key.
  if (!closed_ && LobbyBackKey::Take()) DesThis();
}

void UI_LV_Up::DesThis() {
  if (closed_) return;
  closed_ = true;
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
  // Given back before Check_New_Tap, so whatever the lobby does for the new level starts without
  // this popup's hold on input.
  PopupInputLock::Give(this);
  Check_New_Tap(Numb_next);
  engine::Destroy(Object());
}

void UI_LV_Up::Check_New_Tap(std::int32_t nowlv_) {
  if (Lobby_LevelUp* lobby = SceneService<Lobby_LevelUp>()) lobby->Open_New_Lv(nowlv_);
}

// ---- The tutorial popup ----

const engine::MethodTable* UI_Tuto_Popup::Methods() const {
  static const auto table = engine::MethodTable::Of<UI_Tuto_Popup>({{"DesThis", &UI_Tuto_Popup::DesThis}});
  return &table;
}

// No back key here: the player closes the lesson with its button.
void UI_Tuto_Popup::OnFirstFrame() { PopupInputLock::Take(this); }

void UI_Tuto_Popup::OnDestroy() { PopupInputLock::Give(this); }

void UI_Tuto_Popup::DesThis() {
  if (closed_) return;
  closed_ = true;
  if (EffectManager* effects = SceneService<EffectManager>()) effects->AudioPlay(0);
  PopupInputLock::Give(this);
  // Type_This tells the lobby which lesson has just been closed.
  if (Lobby_LevelUp* lobby = SceneService<Lobby_LevelUp>()) lobby->ViewTutorial_Set(Type_This);
  engine::Destroy(Object());
}

// ---- The unlock notice ----

const engine::MethodTable* UI_UNLOCK_TUTO::Methods() const {
  static const auto table = engine::MethodTable::Of<UI_UNLOCK_TUTO>({
      {"GetNum_", &UI_UNLOCK_TUTO::GetNum_},
      {"SetUI", &UI_UNLOCK_TUTO::SetUI},
      {"DesThis", &UI_UNLOCK_TUTO::DesThis},
      {"Check_New_Tap", &UI_UNLOCK_TUTO::Check_New_Tap},
      {"WaitDelete", &UI_UNLOCK_TUTO::WaitDelete},
  });
  return &table;
}

void UI_UNLOCK_TUTO::GetNum_(std::int32_t lv_ins_) {
  Numb_LV = lv_ins_;
  SetUI();
}

void UI_UNLOCK_TUTO::SetUI() {
  getstring_.clear();
  if (engine::Label* l = Label_value.Get()) l->SetText("");
}

void UI_UNLOCK_TUTO::OnDestroy() { PopupInputLock::Give(this); }

void UI_UNLOCK_TUTO::OnFirstFrame() {
  PopupInputLock::Take(this);
  StartRoutine(WaitDelete(), "WaitDelete");
}

void UI_UNLOCK_TUTO::OnFrame() {
  if (!closed_ && LobbyBackKey::Take()) DesThis();
}

engine::Routine UI_UNLOCK_TUTO::WaitDelete() {
  // The wait starts on the first frame, so an untouched notice still closes and releases input.
  co_await engine::Wait(20.0f);
  DesThis();
}

// Closes once: the back key and the timer may both ask in the last frame.
void UI_UNLOCK_TUTO::DesThis() {
  if (closed_) return;
  closed_ = true;
  EffectManager_Click::Click();
  PopupInputLock::Give(this);
  engine::Destroy(Object());
}

// ---- Hints by level ----

const engine::MethodTable* Tutorial_Lv_Active::Methods() const {
  static const auto table = engine::MethodTable::Of<Tutorial_Lv_Active>({
      {"SetLv_Active", &Tutorial_Lv_Active::SetLv_Active},
      {"Wait_Active_Tutorial", &Tutorial_Lv_Active::Wait_Active_Tutorial},
  });
  return &table;
}

void Tutorial_Lv_Active::OnFirstFrame() {
  // Decided once, by equality: a hero past the potion level gets no arrow, and a level gained
  // later in this scene does not change it.
  Potion_First = HeroLevel() == RequiredService<Unlock_Lv_Manager>().LV_Potion_On;
  StartRoutine(Wait_Active_Tutorial(), "Wait_Active_Tutorial");
}

engine::Routine Tutorial_Lv_Active::Wait_Active_Tutorial() {
  ACTIVE_OB_LV.Each([](std::int32_t, engine::SceneObject& o) { o.SetActive(false); });
  co_await engine::Wait(0.5f);
  SetLv_Active();
}

void Tutorial_Lv_Active::SetLv_Active() {
  const std::int32_t level = HeroLevel();
  // The level is itself the index: with 10 entries, levels 0 to 9 can have a hint and level 10
  // shows none.
  if (level < 0 || level >= ACTIVE_OB_LV.Length()) return;
  if (engine::SceneObject* hint = ACTIVE_OB_LV.At(level)) hint->SetActive(true);
}

// In the battle at the potion level: an arrow to the red potion while health is at half or less.
void Tutorial_Lv_Active::OnFrame() {
  if (!InGame || !Potion_First) return;
  engine::SceneObject* arrow = UI_ARROW_POTION_RED.Get();
  const Player_Hero* hero = SceneService<Player_Hero>();
  // Set on every frame in both directions, so the arrow goes out again once X_SIZE rises above
  // 0.5.
  if (arrow && hero) arrow->SetActive(hero->X_SIZE <= 0.5f);
}

// ---- Objects of one level ----

const engine::MethodTable* Tutorial_On::Methods() const {
  static const auto table = engine::MethodTable::Of<Tutorial_On>({
      {"On_Active", &Tutorial_On::On_Active},
      {"Wait_Active_Tutorial", &Tutorial_On::Wait_Active_Tutorial},
  });
  return &table;
}

void Tutorial_On::OnFirstFrame() { StartRoutine(Wait_Active_Tutorial(), "Wait_Active_Tutorial"); }

engine::Routine Tutorial_On::Wait_Active_Tutorial() {
  OB_ACTIVE.Each([](std::int32_t, engine::SceneObject& o) { o.SetActive(false); });
  // The counterpart of OB_ACTIVE: it shows during the wait and stays on at any level but
  // ON_LEVEL_WORLD_GO.
  if (engine::SceneObject* o = OB_DEACTIVE_AT.Get()) o->SetActive(true);
  co_await engine::Wait(0.5f);
  On_Active();
}

void Tutorial_On::On_Active() {
  // Only the exact level swaps the two sets: with ON_LEVEL_WORLD_GO at 3, levels 2 and 4 keep the
  // state set before the wait.
  if (HeroLevel() != ON_LEVEL_WORLD_GO) return;
  OB_ACTIVE.Each([](std::int32_t, engine::SceneObject& o) { o.SetActive(true); });
  if (engine::SceneObject* o = OB_DEACTIVE_AT.Get()) o->SetActive(false);
}
