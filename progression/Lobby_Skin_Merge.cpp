// The skin merge: fill, the three merges, the star tabs and the panels.

#include "progression/Lobby_Skin_Merge.h"

#include <algorithm>
#include <map>
#include <string>

#include "core/Amounts.h"
#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "core/services/TrackingManager.h"
#include "core/social/SocialManager.h"
#include "engine/Input.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "lobby/Lobby_Wallet.h"
#include "progression/Lobby_Hero.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "rules/RulesRecord.h"
#include "rules/RulesText.h"

// Turns spare skin copies of one star into new skins. A fill button copies skin numbers into a
// merge's slots and sets its ready flag without spending anything. A merge button then runs
// MayMerge, Recount, Spend, Grant and Finish in that order, and clears the slots. The star tab
// counts from 0, so the star is State_UI_SKIN_2_star + 1, and the slots must belong to that star.
// SetUI_Skin_Mix draws what depends on the slots, SetUI_Tap what depends on the star.
Lobby_Skin_Merge* Lobby_Skin_Merge::instance = nullptr;

using engine::widgets::Fill;
using engine::widgets::kGreen;
using engine::widgets::kGrey;

namespace {

bool Locked() { return !State_Manager::InputOpen(); }
void ShowAll(const SceneList<engine::SceneObject>& list, bool on) {
  list.Each([on](std::int32_t, engine::SceneObject& o) { o.SetActive(on); });
}
// Skin numbers start at 1, so 0 marks an empty slot.
bool Full(const std::vector<std::int32_t>& slots) {
  return std::none_of(slots.begin(), slots.end(), [](std::int32_t k) { return k == 0; });
}
std::int32_t Filled(const std::vector<std::int32_t>& slots) {
  return static_cast<std::int32_t>(std::count_if(slots.begin(), slots.end(), [](std::int32_t k) { return k != 0; }));
}

// The slots of a merge from the spare copies of star s: the lowest skin numbers first, one slot
// per spare copy. True when every slot got a copy.
bool FillFromCopies(std::vector<std::int32_t>& slots, std::int32_t star) {
  // Emptied first so that nothing from an earlier fill remains. The record is only read here;
  // copies leave it in Spend.
  std::fill(slots.begin(), slots.end(), 0);
  const GameData& record = RulesRecord::Get();
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  // The highest skin number, itself included in the scan.
  const std::int32_t skins = RequiredService<DB_Equipment_Manager>().MAX_EQ_INDEX[0];
  std::size_t i = 0;
  for (std::int32_t k = 1; k <= skins && i < slots.size(); k++) {
    const std::int32_t copies = record.Skin_Have[k];
    if (copies <= 0 || db.Get_Rare_Skin(k) != star) continue;
    // With four slots, three copies of skin 2 and two of skin 5, both of the right star, the slots
    // become 2, 2, 2, 5 and one copy of 5 is left over. When copies run out early, the filled
    // slots stay and the rest are 0.
    for (std::int32_t c = 0; c < copies && i < slots.size(); c++) slots[i++] = k;
  }
  return Full(slots);
}

void NoCopiesMessage() {
  if (EffectManager* fx = SceneService<EffectManager>()) fx->SystemMessage(RulesText::Ui(218), 2);
}

}  // namespace

void Lobby_Skin_Merge::OnFirstFrame() {
  // Starts on star 1. Both draws are needed, since neither covers the other's widgets.
  State_UI_SKIN_2_star = 0;
  SetUI_Skin_Mix();
  SetUI_Tap();
}

void Lobby_Skin_Merge::select_skin_top_2_skin_star(std::int32_t numb) {
  if (Locked()) return;
  State_UI_SKIN_2_star = numb;
  SetUI_Tap();
  EffectManager_Click::Click();
  // The slots may still hold copies of the previous star. A merge takes its star from the tab, and
  // Recount checks counts but not stars, so keeping them would spend copies of one star for a
  // result of another.
  toreset_skin_mix();
  // From star 4 on only the merge of the mode 2 tab is offered.
  if (numb > 2)
    if (Lobby_Hero* part = SceneService<Lobby_Hero>()) part->select_tap_1_2(2);
}

void Lobby_Skin_Merge::toreset_skin_mix() {
  // Sets the slots to 0 without changing their number: SetUI_Skin_Mix indexes the first four
  // directly and reads the last slot of the other two.
  for (auto* slots : {&Index_Skin_Mix_4x_Array, &Index_Skin_Mix_44x_Array, &Index_Skin_Mix_20x_Array})
    std::fill(slots->begin(), slots->end(), 0);
  Can_Mix_Skin_4x = Can_Mix_Skin_44x = Can_Mix_Skin_20x = false;
  SetUI_Skin_Mix();
}

void Lobby_Skin_Merge::Fill(std::vector<std::int32_t>& slots, bool& ready) {
  if (Locked()) return;
  // Both arguments are references, so the result lands in the slots and flag of the button that
  // was pressed. After a short fill the panel shows what was found and the message follows.
  ready = FillFromCopies(slots, State_UI_SKIN_2_star + 1);
  SetUI_Skin_Mix();
  EffectManager_Click::Click();
  if (!ready) NoCopiesMessage();
}

// Each button pairs a slot array with its own flag; the merge methods below rely on the same
// pairs.
void Lobby_Skin_Merge::to_into_skinmix() { Fill(Index_Skin_Mix_4x_Array, Can_Mix_Skin_4x); }
void Lobby_Skin_Merge::to_into_skinmix_44x() { Fill(Index_Skin_Mix_44x_Array, Can_Mix_Skin_44x); }
void Lobby_Skin_Merge::to_into_skinmix_20x() { Fill(Index_Skin_Mix_20x_Array, Can_Mix_Skin_20x); }

bool Lobby_Skin_Merge::MayMerge(bool ready) {
  if (Locked()) return false;
  // The merge button stays, dimmed, until its slots are filled.
  if (!ready) {
    engine::Input::Refuse("fill the merge's slots first");
    return false;
  }
  // From star 3 on, which is tab 2 and up, a merge needs a signed-in player. A missing social
  // service counts as not signed in.
  if (State_UI_SKIN_2_star + 1 >= 3) {
    SocialManager* social = SceneService<SocialManager>();
    if (!social || !social->IsLgoined_Activity()) {
      if (EffectManager* fx = SceneService<EffectManager>()) fx->SYS_MSG_NEED_LOGIN();
      // Starts the login and gives up this press; the merge does not resume by itself, and the
      // slots stay filled for the next one.
      if (social) social->Login_Go();
      return false;
    }
  }
  return true;
}

// The slots were filled earlier and copies may have been spent since (a skin upgrade, a skin
// piece collection, another merge): count them again, and fill again when they no longer match.
bool Lobby_Skin_Merge::Recount(std::vector<std::int32_t>& slots, bool& ready) {
  // Copies wanted per skin: slots 2, 2, 2, 5 ask for three of skin 2 and one of skin 5. Testing
  // slot by slot would miss that several slots draw on the same stock.
  std::map<std::int32_t, std::int32_t> wanted;
  for (std::int32_t k : slots) wanted[k]++;
  const GameData& record = RulesRecord::Get();
  // An empty slot is counted under skin 0, which the first test turns down, so a partly filled
  // merge does not pass.
  const bool covered = std::all_of(wanted.begin(), wanted.end(),
                                   [&](const auto& w) { return w.first > 0 && record.Skin_Have[w.first] >= w.second; });
  if (covered) return true;
  // A successful refill may choose other skins than the player saw, and the merge goes on with
  // them at once. A failed one clears the flag, so the redraw below dims the button.
  ready = FillFromCopies(slots, State_UI_SKIN_2_star + 1);
  if (ready) return true;
  SetUI_Skin_Mix();
  NoCopiesMessage();
  return false;
}

void Lobby_Skin_Merge::Spend(const std::vector<std::int32_t>& slots) {
  GameData& record = RulesRecord::Get();
  // One copy per slot, so a skin in three slots loses three. It does not check the stock, so
  // Recount must have passed first. Skin_Bool is left alone: spending spares does not take away an
  // owned skin.
  for (std::int32_t k : slots) record.Skin_Have[k] = amounts::Pay(record.Skin_Have[k], 1);
}

void Lobby_Skin_Merge::Grant(std::int32_t skin) {
  GameData& record = RulesRecord::Get();
  // The first copy of a skin makes it owned and is not counted as a spare; later ones go to
  // Skin_Have. Winning a new skin twice gives ownership and one spare.
  if (record.Skin_Bool[skin])
    record.Skin_Have[skin] = amounts::Grow(record.Skin_Have[skin], 1);
  else
    record.Skin_Bool[skin] = true;
}

void Lobby_Skin_Merge::Finish(std::int32_t merges) {
  // Counted in merges rather than presses: the 44-copy merge adds 11. This runs after Spend and
  // Grant so that one save holds the cost, the prize and the count.
  RulesRecord::Get().MERGE_NUM = amounts::Grow(RulesRecord::Get().MERGE_NUM, merges);
  if (TrackingManager* tracking = SceneService<TrackingManager>()) tracking->TRK_MERGE_SKIN();
  if (Lobby_Wallet* part = SceneService<Lobby_Wallet>()) part->SAVE_DATA(true);
  engine::Settings::SetInt("GETSKIN_IN", 1);
}

void Lobby_Skin_Merge::tomix_skin() {
  // MayMerge comes first so that a press that is not allowed neither counts nor refills the slots.
  if (!MayMerge(Can_Mix_Skin_4x) || !Recount(Index_Skin_Mix_4x_Array, Can_Mix_Skin_4x)) return;
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  const std::int32_t star = State_UI_SKIN_2_star + 1;
  Spend(Index_Skin_Mix_4x_Array);
  // The success result is added to the star before a skin is drawn: at star 2, a result of 0 draws
  // from star 2 and a result of 1 from star 3.
  const std::int32_t skin = db.Get_Index_Skin_By_Star(star + db.Get_Skin_Mix_Success(star));
  Grant(skin);
  Finish(1);
  if (EffectManager* fx = SceneService<EffectManager>()) fx->SystemMessage_GET_SKIN_1X(skin);
  // The copies in the slots are spent, so slots and flag are cleared before another press can use
  // them.
  toreset_skin_mix();
  EffectManager_Click::Click();
}

void Lobby_Skin_Merge::tomix_skin_44x() {
  if (!MayMerge(Can_Mix_Skin_44x) || !Recount(Index_Skin_Mix_44x_Array, Can_Mix_Skin_44x)) return;
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  const std::int32_t star = State_UI_SKIN_2_star + 1;
  Spend(Index_Skin_Mix_44x_Array);
  std::vector<std::int32_t> won;
  // 44 copies pay for eleven rolls, four each, the same cost as the single merge. Every roll has
  // its own success result and skin, and is granted at once, so a repeat within the eleven becomes
  // a spare.
  for (int roll = 0; roll < 11; roll++) {
    const std::int32_t skin = db.Get_Index_Skin_By_Star(star + db.Get_Skin_Mix_Success(star));
    Grant(skin);
    won.push_back(skin);
  }
  Finish(11);
  if (EffectManager* fx = SceneService<EffectManager>()) fx->SystemMessage_GET_SKIN_11X(won);
  toreset_skin_mix();
  EffectManager_Click::Click();
}

void Lobby_Skin_Merge::tomix_skin_20x() {
  if (!MayMerge(Can_Mix_Skin_20x) || !Recount(Index_Skin_Mix_20x_Array, Can_Mix_Skin_20x)) return;
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  Spend(Index_Skin_Mix_20x_Array);
  // No success roll here: the twenty copies buy the next star outright. Tab 1 is star 2, and 1 + 2
  // draws a star 3 skin.
  const std::int32_t skin = db.Get_Index_Skin_By_Star(State_UI_SKIN_2_star + 2);
  Grant(skin);
  Finish(1);
  if (EffectManager* fx = SceneService<EffectManager>()) fx->SystemMessage_GET_SKIN_1X(skin);
  toreset_skin_mix();
  EffectManager_Click::Click();
}

void Lobby_Skin_Merge::SetUI_Skin_Mix() {
  // Without the rules service nothing is drawn and the widgets keep their look.
  const DataBaseScript* db = SceneService<DataBaseScript>();
  if (!db) return;
  // Four-copy panel, slot by slot.
  for (std::int32_t i = 0; i < 4; i++) {
    const std::int32_t k = Index_Skin_Mix_4x_Array[static_cast<std::size_t>(i)];
    // The scene may supply fewer widgets than slots, so each is asked for with Has and may be
    // null.
    engine::Sprite* picture = Sprite_Skin_Mix_4x.Has(i) ? Sprite_Skin_Mix_4x.At(i) : nullptr;
    engine::Sprite* back = Sprite_Skin_Mix_4x_Frame_Back.Has(i) ? Sprite_Skin_Mix_4x_Frame_Back.At(i) : nullptr;
    engine::Sprite* round = Sprite_Skin_Mix_4x_Frame_Round.Has(i) ? Sprite_Skin_Mix_4x_Frame_Round.At(i) : nullptr;
    engine::SceneObject* lock = Ob_Skin_Mix_4x_Lock.Has(i) ? Ob_Skin_Mix_4x_Lock.At(i) : nullptr;
    const engine::Color colour = k != 0 ? db->Get_Color_Star(db->Get_Rare_Skin(k)) : kGrey;
    for (engine::Sprite* frame : {back, round})
      if (frame) frame->SetColor(colour);
    if (lock) lock->SetActive(k == 0);
    if (picture) {
      picture->Object().SetActive(k != 0);
      // The picture's name is built from the skin number, h12 for skin 12. An empty slot has no
      // such name, so its picture is hidden instead.
      if (k != 0) picture->SetSpriteName("h" + std::to_string(k));
    }
  }
  ShowAll(FX_ON_Skin_Mix_4x, Can_Mix_Skin_4x);
  // Only the look changes; MayMerge is what turns down a press on the dimmed button.
  if (engine::Sprite* s = Sprite_Btn_Mix_4x.Get()) s->SetAlpha(Can_Mix_Skin_4x ? 1.0f : 0.3f);

  // The two counted panels.
  auto counted = [&](const std::vector<std::int32_t>& slots, bool ready, const SceneList<engine::SceneObject>& on,
                     const SceneList<engine::Sprite>& frames, const engine::Handle<engine::Label>& counter,
                     const engine::Handle<engine::Sprite>& button, const char* of) {
    if (engine::SceneObject* first = on.Has(0) ? on.At(0) : nullptr) first->SetActive(true);
    if (engine::SceneObject* second = on.Has(1) ? on.At(1) : nullptr) second->SetActive(false);
    // Slots fill from the front, so the last one is set only when all are. The frames therefore
    // stay grey during a partial fill and take the star's colour once it is complete.
    const std::int32_t last = slots.back();
    const engine::Color colour = last != 0 ? db->Get_Color_Star(db->Get_Rare_Skin(last)) : kGrey;
    frames.Each([&](std::int32_t, engine::Sprite& f) { f.SetColor(colour); });
    if (engine::Label* l = counter.Get()) {
      // Shows the filled slots against the total, such as 17 / 44. The total is passed as text, so
      // it must be kept equal to the array's size by hand.
      l->SetText(std::to_string(Filled(slots)) + of);
      l->SetColor(ready ? kGreen : kGrey);
    }
    if (engine::Sprite* s = button.Get()) s->SetAlpha(ready ? 1.0f : 0.3f);
  };
  counted(Index_Skin_Mix_44x_Array, Can_Mix_Skin_44x, Ob_Skin_Mix_44x_On, Sprite_Skin_Mix_44x_Frame, Label_numb_Mix_44x,
          Sprite_Btn_Mix_44x, " / 44");
  ShowAll(FX_ON_Skin_Mix_44x, Can_Mix_Skin_44x);
  counted(Index_Skin_Mix_20x_Array, Can_Mix_Skin_20x, Ob_Skin_Mix_20x_On, Sprite_Skin_Mix_20x_Frame, Label_numb_Mix_20x,
          Sprite_Btn_Mix_20x, " / 20");
  if (engine::SceneObject* fx = FX_ON_Skin_Mix_20x.Get()) fx->SetActive(Can_Mix_Skin_20x);
}

void Lobby_Skin_Merge::SetUI_Tap() {
  const DataBaseScript* db = SceneService<DataBaseScript>();
  // Both services are checked before drawing, since the tab loop below asks for Database_Etc as
  // required.
  if (!db || !SceneService<Database_Etc>()) return;
  const std::int32_t star = State_UI_SKIN_2_star + 1;
  Sprite_Rare_Tap.Each([&](std::int32_t t, engine::Sprite& s) {
    s.SetSpriteName(RequiredService<Database_Etc>().Get_String_Sprite_Btn_ONOFF_Green(t == State_UI_SKIN_2_star));
  });
  auto star_look = [&](const SceneList<engine::Sprite>& sprites, const SceneList<engine::Label>& labels,
                       std::int32_t s) {
    const engine::Color colour = db->Get_Color_Star(s);
    sprites.Each([&](std::int32_t, engine::Sprite& sprite) { sprite.SetColor(colour); });
    labels.Each([&](std::int32_t, engine::Label& label) {
      label.SetColor(colour);
      label.SetText(db->Get_String_Rare_Name(s));
    });
  };
  // The first set of widgets shows the star being spent, the second the star a success leads to.
  star_look(Sprite_Color_Mix_4x, Label_Rare_Mix_4x, star);
  star_look(Sprite_Color_Mix_4x_NEXT, Label_Rare_Mix_4x_NEXT, star + 1);
  Persent_Merge = db->Get_Persent_Merge_Skin(star);
  Label_Persent_Next.Each([&](std::int32_t, engine::Label& label) {
    // The cast drops any fraction: 37.5 is shown as 37%.
    label.SetText(std::to_string(static_cast<std::int32_t>(Persent_Merge)) + "%");
  });
  // Stars 1 to 3 offer every mode. From star 4 only the mode 2 button stays, matching
  // select_skin_top_2_skin_star, which opens that mode for tab 3 and above.
  BTN_TAPS.Each([&](std::int32_t mode, engine::SceneObject& button) { button.SetActive(star <= 3 || mode == 2); });
}

const engine::MethodTable* Lobby_Skin_Merge::Methods() const {
  // Besides the buttons' methods, the table lists the reset and both draws, so they can be called
  // by name as well. It is built once and shared by later calls.
  static const auto table = engine::MethodTable::Of<Lobby_Skin_Merge>({
      {"select_skin_top_2_skin_star", &Lobby_Skin_Merge::select_skin_top_2_skin_star},
      {"toreset_skin_mix", &Lobby_Skin_Merge::toreset_skin_mix},
      {"to_into_skinmix", &Lobby_Skin_Merge::to_into_skinmix},
      {"to_into_skinmix_44x", &Lobby_Skin_Merge::to_into_skinmix_44x},
      {"to_into_skinmix_20x", &Lobby_Skin_Merge::to_into_skinmix_20x},
      {"tomix_skin", &Lobby_Skin_Merge::tomix_skin},
      {"tomix_skin_44x", &Lobby_Skin_Merge::tomix_skin_44x},
      {"tomix_skin_20x", &Lobby_Skin_Merge::tomix_skin_20x},
      {"SetUI_Skin_Mix", &Lobby_Skin_Merge::SetUI_Skin_Mix},
      {"SetUI_Tap", &Lobby_Skin_Merge::SetUI_Tap},
  });
  return &table;
}
