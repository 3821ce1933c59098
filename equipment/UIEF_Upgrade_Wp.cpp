/*
 * Plays an upgrade result as states 0 to 5, with SETUI showing the object of the current one.
 * Enabling the component starts WaitActive, which moves through states 0 to 3 on timers and then
 * ends; tocheck_btn starts WaitActive_2 for states 4 and 5, and toend closes the window. The plus
 * level and the outcome have to be set before tocheck_btn, which builds its labels from PLUS_NOW
 * and PLUS_PLUS. Both routines take the same input hold under this component, and toend or
 * OnDestroy gives it back.
 */
#include "equipment/UIEF_Upgrade_Wp.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/popups/PopupInputLock.h"
#include "core/tables/TableOf.h"
#include "data/RefShield.h"
#include "data/RefWeapon.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/PanelKit.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesTables.h"

using engine::widgets::Text;

namespace {

constexpr const char* kHeldFor = "the upgrade's result";

void Icon(engine::Sprite* shown, engine::Sprite* hidden, const std::string& name) {
  if (shown) {
    shown->SetEnabled(true);
    shown->SetSpriteName(name);
  }
  if (hidden) hidden->SetEnabled(false);
}

}  // namespace

void UIEF_Upgrade_Wp::toplus(std::int32_t plus) {
  PLUS_NOW = plus;
  Text(Label_Plus.Get(), "+" + std::to_string(plus));
}

// Switches on the objects of one outcome and leaves the other list as it is. PLUS_PLUS is the step
// tocheck_btn adds: from PLUS_NOW 7, success leads to "+8" and failure to "+7".
void UIEF_Upgrade_Wp::tosuccess(bool success) {
  const SceneList<engine::SceneObject>& shown = success ? OB_SUCCESS : OB_FAIL;
  shown.Each([](std::int32_t, engine::SceneObject& o) { o.SetActive(true); });
  PLUS_PLUS = success ? 1 : 0;
}

void UIEF_Upgrade_Wp::Frames(std::int32_t rare) {
  if (!SceneService<DataBaseScript>()) return;
  const engine::Color colour = RequiredService<DataBaseScript>().Get_Color_Star(rare);
  for (auto& frame : Sprite_Frame)
    if (engine::Sprite* s = frame.Get()) s->SetColor(colour);
}

// An index without a row is logged and the frames keep their colour, but the icon name is still
// set from the index.
void UIEF_Upgrade_Wp::toweapon(std::int32_t index) {
  if (const RefWeapon* row = TableOf<RefWeapon>(RulesTables::Get()).Find(index))
    Frames(row->ITEM_RARE);
  else
    engine::Log::Error("Upgrade window: no weapon " + std::to_string(index) + " in refWeapon");
  Icon(Sprite_Icon_WP.Get(), Sprite_Icon_SD.Get(), "wp_" + std::to_string(index));
}

void UIEF_Upgrade_Wp::toshield(std::int32_t index) {
  if (const RefShield* row = TableOf<RefShield>(RulesTables::Get()).Find(index))
    Frames(row->ITEM_RARE);
  else
    engine::Log::Error("Upgrade window: no shield " + std::to_string(index) + " in refShield");
  Icon(Sprite_Icon_SD.Get(), Sprite_Icon_WP.Get(), "sd_" + std::to_string(index));
}

void UIEF_Upgrade_Wp::OnEnable() { StartRoutine(WaitActive(), "WaitActive"); }

void UIEF_Upgrade_Wp::OnDestroy() { PopupInputLock::Give(this); }

// The window holds input over the lobby's black cover, which holds it as a wait: through its
// timed states as a wait of its own (the screen counts it down), in the two that show a
// confirmation as the popup whose buttons are taken.
void UIEF_Upgrade_Wp::Enter(std::int32_t state) {
  State_This = state;
  SETUI();
  if (state == 3 || state == 5) PopupInputLock::Take(this, kHeldFor);
}

engine::Routine UIEF_Upgrade_Wp::WaitActive() {
  // The announced time has to equal the sum of the waits below, 0.5 + 2 + 1 = 3.5 with the
  // defaults. A wait added to this routine belongs in the sum too, or the announced time runs out
  // before state 3.
  PopupInputLock::TakeForWait(this, kHeldFor, WaitTime_Start + WaitTime + WaitTime_2);
  Enter(0);
  co_await engine::Wait(WaitTime_Start);
  Enter(1);
  co_await engine::Wait(WaitTime);
  Enter(2);
  co_await engine::Wait(WaitTime_2);
  Enter(3);
}

engine::Routine UIEF_Upgrade_Wp::WaitActive_2() {
  PopupInputLock::TakeForWait(this, kHeldFor, WaitTime_3);
  Enter(4);
  co_await engine::Wait(WaitTime_3);
  Enter(5);
}

void UIEF_Upgrade_Wp::tocheck_btn() {
  // The label toplus filled is hidden, and the before and after labels take over from here.
  if (engine::Label* before = Label_Plus.Get()) before->Object().SetActive(false);
  const std::string next = "+" + std::to_string(PLUS_NOW + PLUS_PLUS);
  Text(Label_Plus_Next.Get(), next);
  Text(Label_Plus_Next_SUCCESS.Get(), next);
  Text(Label_Plus_SUCCESS.Get(), "+" + std::to_string(PLUS_NOW));
  StartRoutine(WaitActive_2(), "WaitActive_2");
}

// The window gives its hold back, and the spine lifts the black cover under it and gives the
// cover's back: input opens.
void UIEF_Upgrade_Wp::toend() {
  // OnDestroy gives the hold back as well, which covers a window destroyed without passing through
  // here.
  PopupInputLock::Give(this);
  if (Lobby_Pages* pages = SceneService<Lobby_Pages>()) pages->UI_TO_WHITE();
  engine::Destroy(&Object());
}

void UIEF_Upgrade_Wp::SETUI() {
  // Everything goes off before one object goes on, so the previous state needs no tracking; a
  // state without an entry leaves them all hidden.
  UI_STATE_OB.Each([](std::int32_t, engine::SceneObject& o) { o.SetActive(false); });
  if (UI_STATE_OB.Has(State_This))
    if (engine::SceneObject* o = UI_STATE_OB.At(State_This)) o->SetActive(true);
}

const engine::MethodTable* UIEF_Upgrade_Wp::Methods() const {
  static const auto table = engine::MethodTable::Of<UIEF_Upgrade_Wp>({
      {"toplus", &UIEF_Upgrade_Wp::toplus},
      {"tosuccess", &UIEF_Upgrade_Wp::tosuccess},
      {"toweapon", &UIEF_Upgrade_Wp::toweapon},
      {"toshield", &UIEF_Upgrade_Wp::toshield},
      {"tocheck_btn", &UIEF_Upgrade_Wp::tocheck_btn},
      {"toend", &UIEF_Upgrade_Wp::toend},
      {"SETUI", &UIEF_Upgrade_Wp::SETUI},
      {"WaitActive", &UIEF_Upgrade_Wp::WaitActive},
      {"WaitActive_2", &UIEF_Upgrade_Wp::WaitActive_2},
  });
  return &table;
}
