/*
 * Makes popups from named templates and passes each its content, either as a message sent by
 * method name or through a receiver interface found on the popup. Make and MakeAt create the
 * object; Close and Keep manage the slots through which a newer popup replaces an older one, while
 * popups without a slot are not replaced here. It also presents the player notices: it registers
 * on its first frame, remembers which popup showed which notice, and posts those still up again
 * when the scene goes.
 */
#include "core/popups/EffectManager.h"
#include "core/services/EventService.h"

#include <utility>

#include "core/SceneService.h"
#include "core/audio/SoundSwitches.h"
#include "core/popups/Label_Message.h"
#include "core/save/PlayerNotices.h"
#include "core/text/DisplayNumber.h"
#include "core/text/LanguageLabel.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Templates.h"

EffectManager* EffectManager::instance = nullptr;

namespace {

// The component of a popup (or of an object inside it) that implements a receiver interface.
template <typename T>
T* PartOf(engine::SceneObject* popup) {
  // Null both when there is no popup and when the popup has no such part, so callers need a single
  // test for the two cases.
  return popup ? popup->GetComponentInChildren<T>(true) : nullptr;
}

template <typename T>
engine::Handle<engine::Component> HandleOf(T* part) {
  // The interface pointer is cast across, at run time, to the component that implements it. A null
  // part, or one that is no component, gives the handle a null pointer.
  return engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(part));
}

void Send(engine::SceneObject* popup, std::string_view method, const engine::Arg& arg,
          engine::Receiver receiver = engine::Receiver::Required) {
  // A popup that could not be made is skipped here, so the result of Make can be passed straight
  // in.
  if (popup) popup->SendMessage(method, arg, receiver);
}

}  // namespace

void EffectManager::OnCreate() {
  Audio_This = SoundSwitches::SourceOf(Audio_This, *this);
  // Claimed when made, so the screens' first frames (the lobby's entry check among them) find it.
  claim_.emplace(instance, this, "EffectManager");
}

void EffectManager::OnFirstFrame() {
  // Notices posted before any popup could show them come now, and later ones at once.
  PlayerNotices::SetPresenter(this, [this](PlayerNotices::Notice notice, const std::string& why,
                                           const std::string& remedy) { ShowNotice(notice, why, remedy); });
}

void EffectManager::OnDestroy() {
  // Comes before the posts below: the callback captures this object, and a notice posted while it
  // was still registered would be shown here again instead of waiting for the next presenter.
  PlayerNotices::ClearPresenter(this);
  // The scene goes with a notice still up: it waits for the next one (not when the game ends).
  if (quitting_) return;
  // A notice whose popup is already gone is not posted again.
  for (const ShownNotice& shown : notices_)
    if (shown.popup.Get()) PlayerNotices::Post(shown.notice, shown.why, shown.remedy);
}

void EffectManager::ShowNotice(PlayerNotices::Notice notice, const std::string& why, const std::string& remedy) {
  // The texts place why and remedy in the middle of a sentence, so both should be phrases without
  // a capital or a full stop, such as "free some disk space".
  switch (notice) {
    case PlayerNotices::Notice::UnreadableSave:
      NoticeMessage("The saved game could not be read (" + why +
                    "). It is kept as it was: this session plays a new game and saves nothing, "
                    "unless you load your game from the cloud (Options), which is then saved. "
                    "If save_pass_phrase in config.json was changed, set it back and start again.");
      break;
    case PlayerNotices::Notice::SaveNotWritten:
    case PlayerNotices::Notice::SaveLocked:
      // The one thing the player can do about it, by its cause (the store names it; a full disk
      // is the likeliest where it cannot).
      NoticeMessage("The game could not be saved: " + why +
                    ". It keeps your progress in memory and saves it as soon as it can: " +
                    (!remedy.empty()                               ? remedy
                     : notice == PlayerNotices::Notice::SaveLocked ? "close the program that has the file open"
                                                                   : "free some disk space") +
                    " before you quit, or the progress since the last save is lost.");
      break;
    case PlayerNotices::Notice::ScoresNotWritten:
      // Only the game services' own file: the saved game is not in it. No remedy is guessed.
      NoticeMessage("The leaderboard scores and achievements could not be saved: " + why +
                    ". The game keeps them in memory and saves them as soon as it can" +
                    (remedy.empty() ? "; if it still cannot when you quit, they are lost."
                                    : ": " + remedy + " before you quit, or they are lost."));
      break;
  }
  // NoticeMessage has just stored the new popup in the slot, so this line must follow it to pair
  // the notice with its own popup. The slot holds only the latest one; this list keeps the earlier
  // ones too. Entries stay after their popup closes, and OnDestroy tells them apart by the handle.
  notices_.push_back({UI_ON_EXIST_NOTICE, notice, why, remedy});
}

const engine::MethodTable* EffectManager::Methods() const {
  // A method missing from this table, such as SystemMessage_Gold, has to be called directly and
  // not by name.
  static const auto table = engine::MethodTable::Of<EffectManager>({
      {"AudioPlay", &EffectManager::AudioPlay},
      {"AudioPlay_Click", &EffectManager::AudioPlay_Click},
      {"SYS_MSG_NEED_LOGIN", &EffectManager::SYS_MSG_NEED_LOGIN},
      {"SYS_MSG_NEED_WAIT", &EffectManager::SYS_MSG_NEED_WAIT},
      {"SYS_MSG_FULL_INVEN", &EffectManager::SYS_MSG_FULL_INVEN},
      {"POPUP_MSG_LOCKED", &EffectManager::POPUP_MSG_LOCKED},
      {"SystemMessage_Sp_Reset", &EffectManager::SystemMessage_Sp_Reset},
      {"SystemMessage_LVUP", &EffectManager::SystemMessage_LVUP},
      {"SystemMessage_Tuto_View", &EffectManager::SystemMessage_Tuto_View},
      {"SystemMessage_IAP_ADS_View", &EffectManager::SystemMessage_IAP_ADS_View},
      {"SystemMessage_IAP_Buy", &EffectManager::SystemMessage_IAP_Buy},
      {"SystemMessage_IAP_GoalPack", &EffectManager::SystemMessage_IAP_GoalPack},
      {"SystemMessage_IAP_GoalPack2", &EffectManager::SystemMessage_IAP_GoalPack2},
      {"Make_Popup_Iap", &EffectManager::Make_Popup_Iap},
      {"Make_Popup_Line_Gem", &EffectManager::Make_Popup_Line_Gem},
      {"Make_Popup_Full_Gem", &EffectManager::Make_Popup_Full_Gem},
  });
  return &table;
}

// ---- Sounds ----

void EffectManager::AudioPlay(int32_t n) { SoundSwitches::PlayEffect(Audio_This, AudioSound_, n); }

void EffectManager::AudioPlay_Click(int32_t n) { SoundSwitches::PlayEffect(Audio_This, SFX_Button_Click, n); }

// ---- Making and replacing popups ----

engine::SceneObject* EffectManager::Make(const std::string& name) {
  // An empty name means that the scene data sets no template. It is logged with this object's
  // path, and the null result passes harmlessly through Send and PartOf.
  if (name.empty()) {
    engine::Log::Error("EffectManager: no template set for this popup on " + Object().Path());
    return nullptr;
  }
  // Without a PopupParent the popup is placed under this component's own object.
  engine::SceneObject* parent = PopupParent ? PopupParent.Get() : &Object();
  return engine::Templates::Instantiate(name, parent);
}

engine::SceneObject* EffectManager::MakeAt(const std::vector<std::string>& list, int32_t index, const char* listName) {
  // With three templates, 0 to 2 are accepted; -1 and 3 are logged under the list's name and give
  // null instead of reading outside the list.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    engine::Log::Error(std::string("EffectManager: ") + listName + " has no template " + std::to_string(index));
    return nullptr;
  }
  return Make(list[static_cast<size_t>(index)]);
}

void EffectManager::Close(engine::Handle<engine::SceneObject>& slot) {
  if (engine::SceneObject* old = slot.Get()) {
    // Hidden now so that only the newer popup shows; freed at the end of the frame.
    old->SetActive(false);
    engine::Destroy(old);
  }
  // Emptied at once, without waiting for the end of the frame, so the slot no longer names the old
  // popup even if making the next one fails.
  slot.Reset();
}

// Overwrites the slot without closing what it held, so replacing a popup takes a Close first.
void EffectManager::Keep(engine::Handle<engine::SceneObject>& slot, engine::SceneObject* popup) { slot = popup; }

std::string EffectManager::TextOrEmpty(int32_t id) { return LanguageLabel::UiOrEmpty(id); }

// Takes a popup that is already made, which leaves the choice of template to the caller. The
// caller must also have closed the slot, or the old popup stays up with nothing here pointing to
// it.
engine::SceneObject* EffectManager::MakeSlotMessage(engine::Handle<engine::SceneObject>& slot,
                                                    engine::SceneObject* popup, const std::string& text) {
  Keep(slot, popup);
  Send(popup, "SetLabelMessage", text);
  return popup;
}

// ---- Text messages ----

void EffectManager::SystemMessage(std::string text, int32_t colour) {
  Close(UI_ON_EXIST_TEXT);
  // The colour is an index into the template list, so a new colour needs a new template there. An
  // index outside the list leaves no message at all, as the old one is already closed.
  MakeSlotMessage(UI_ON_EXIST_TEXT, MakeAt(SystemMessageOb, colour, "SystemMessageOb"), text);
}

// Unlike SystemMessage it closes nothing, so a second notice does not remove the first and both
// can be up together.
void EffectManager::NoticeMessage(const std::string& text) {
  engine::SceneObject* popup = Make(SMSG_NOTICE);
  Keep(UI_ON_EXIST_NOTICE, popup);
  Send(popup, "SetLabelMessage", text);
}

// The first number picks the text, the second the template: 10 needs at least eleven entries in
// SystemMessageOb.
void EffectManager::SYS_MSG_NEED_LOGIN() { SystemMessage(TextOrEmpty(923), 10); }

void EffectManager::SYS_MSG_NEED_WAIT() { SystemMessage(TextOrEmpty(912), 10); }

void EffectManager::SYS_MSG_FULL_INVEN() { SystemMessage(TextOrEmpty(214), 2); }

void EffectManager::Make_Popup_Text(std::string text, float r, float g, float b, float a) {
  Close(Ob_Ins_Msg);
  engine::SceneObject* popup = Make(Ob_SystemMsg);
  Keep(Ob_Ins_Msg, popup);
  auto* message = PartOf<Label_Message>(popup);
  // Set even when it is null, so that it does not go on naming the message of the popup just
  // closed.
  Script_Msg = message;
  if (message) message->SetText_with_Color(std::move(text), r, g, b, a);
}

void EffectManager::POPUP_MSG_LOCKED(std::string text) {
  Close(UI_ON_EXIST_MSG_LOCKED);
  MakeSlotMessage(UI_ON_EXIST_MSG_LOCKED, Make(SMSG_LOCKED), text);
}

// Shares UI_ON_EXIST with the ruby, broken-items and offline-reward popups: each of them closes
// whichever one is up.
void EffectManager::SystemMessage_Gold(std::string text, int32_t colour) {
  Close(UI_ON_EXIST);
  MakeSlotMessage(UI_ON_EXIST, MakeAt(SystemMessageOb_Gold, colour, "SystemMessageOb_Gold"), text);
}

void EffectManager::SystemMessage_Ruby(std::string text, int32_t colour) {
  Close(UI_ON_EXIST);
  MakeSlotMessage(UI_ON_EXIST, MakeAt(SystemMessageOb_Ruby, colour, "SystemMessageOb_Ruby"), text);
}

void EffectManager::SystemMessage_Material(std::string text, int32_t colour, int32_t material) {
  // No slot is used, so several material messages can be up at once.
  engine::SceneObject* popup = MakeAt(SystemMessageOb_Material, colour, "SystemMessageOb_Material");
  Send(popup, "SetLabelMessage", text);
  // Material 5 is sent as "m5". The receiver is optional, so a template that shows only the text
  // can be used as well.
  Send(popup, "Set_Material", "m" + std::to_string(material), engine::Receiver::Optional);
}

void EffectManager::SystemMessage_Box(int32_t box, std::string text) {
  engine::SceneObject* popup = Make(SMSG_Box);
  Send(popup, "SetLabelMessage", text);
  // Box 3 is sent as "box_3" to the same method as a material; the prefix keeps the two kinds of
  // name apart.
  Send(popup, "Set_Material", "box_" + std::to_string(box), engine::Receiver::Optional);
}

void EffectManager::SystemMessage_Sp_Reset(std::string text) { Send(Make(SMSG_Sp), "SetLabelMessage", text); }

// ---- Acquisition popups ----

void EffectManager::SystemMessage_GETWP_1X(int32_t index) { Send(Make(SMSG_GETWP_1X), "SetWeapon", index); }

void EffectManager::SystemMessage_GETWP_11X(std::vector<int32_t> indices) {
  Send(Make(SMSG_GETWP_11X), "Get_wp11x_Data", std::move(indices));
}

void EffectManager::SystemMessage_GETSD_1X(int32_t index) { Send(Make(SMSG_GETSD_1X), "SetShield", index); }

void EffectManager::SystemMessage_GETSD_11X(std::vector<int32_t> indices) {
  Send(Make(SMSG_GETSD_11X), "Get_sd11x_Data", std::move(indices));
}

void EffectManager::SystemMessage_GETEQ_1X(int32_t eq_type, int32_t index) {
  // A message carries one argument, so the type and the index travel as a pair.
  Send(Make(SMSG_GETEQ_1X), "SetEquipment", engine::IntPair{eq_type, index});
}

engine::SceneObject* EffectManager::SystemMessage_GETEQ_INGAME(int32_t eq_type, int32_t index) {
  engine::SceneObject* card = Make(SMSG_GETEQ_INGAME);
  Send(card, "SetEquipment", engine::IntPair{eq_type, index});
  // Handed back so that the caller can go on working with the card; null when its template is not
  // set.
  return card;
}

void EffectManager::SystemMessage_GETEQ_11X(std::vector<int32_t> types, std::vector<int32_t> indices) {
  engine::SceneObject* popup = Make(SMSG_GETEQ_11X);
  // The grid keeps the types first and pairs them with the indices when those come.
  Send(popup, "Set_eq11x_Type", std::move(types));
  Send(popup, "Get_eq11x_Data", std::move(indices));
}

void EffectManager::Make_Popup_GETEQ_55X(std::vector<int32_t> types, std::vector<int32_t> indices) {
  auto* grid = PartOf<IPopupGrid55>(Make(SMSG_GETEQ_55X));
  // Stored before the test, so that a failed popup does not leave the handle on an earlier grid.
  Script_Ins_Draw55x = HandleOf(grid);
  if (!grid) return;
  // Both lists are handed over before SetUI_All_Invens is called; keep that order, since until
  // then the grid has not been given its data.
  grid->Get_Array_Type(std::move(types));
  grid->Get_Array_Index(std::move(indices));
  grid->SetUI_All_Invens();
}

void EffectManager::SystemMessage_GET_SKIN_1X(int32_t index) { Send(Make(SMSG_GET_SKIN_1X), "SetSkin", index); }

void EffectManager::SystemMessage_GET_SKIN_11X(std::vector<int32_t> indices) {
  Send(Make(SMSG_GET_SKIN_11X), "Get_Skin11x_Data", std::move(indices));
}

void EffectManager::SystemMessage_GETMAT_1X(int32_t material) { Send(Make(SMSG_GET_MAT_1X), "SetMaterial", material); }

void EffectManager::SystemMessage_GETMAT_11X(std::vector<int32_t> materials) {
  Send(Make(SMSG_GET_MAT_11X), "Get_mat11x_Data", std::move(materials));
}

// ---- Progress, tutorial and purchase popups ----

void EffectManager::SystemMessage_LVUP(int32_t level) { Send(Make(SMSG_LVUP), "GetNum_", level); }

// The number is an index into SMSG_TUTO, so an unknown step is logged and shows nothing.
void EffectManager::SystemMessage_Tuto_View(int32_t n) { MakeAt(SMSG_TUTO, n, "SMSG_TUTO"); }

void EffectManager::SystemMessage_IAP_ADS_View() { Make(SMSG_IAP_ADS); }

void EffectManager::SystemMessage_IAP_Buy(int32_t n) { MakeAt(SMSG_IAP, n, "SMSG_IAP"); }

// The number has no effect here: the same template is made for each value.
void EffectManager::SystemMessage_IAP_GoalPack(int32_t) { Make(SMSG_IAP_GOALPACK); }

void EffectManager::SystemMessage_IAP_GoalPack2(int32_t) { Make(SMSG_IAP_GOALPACK2); }

void EffectManager::Make_Popup_Iap(int32_t n) {
  // The popup is made even when it lacks the receiver part; then only the bonus entry below is
  // left out.
  auto* pack = PartOf<IPopupGetItem>(MakeAt(SMSG_IAP, n, "SMSG_IAP"));
  Script_Iap_Popup = HandleOf(pack);
  // Two packs show the event material on top; the shop grants it, the popup only shows it.
  int32_t bonus = n == 12 ? 100 : n == 8 ? 40 : 0;
  if (!pack || bonus == 0) return;
  // Without an event material the popup stays as it was made. With one, pack 12 shows 100 of it
  // and pack 8 shows 40; for the other packs the bonus is 0 and the line above has already
  // returned.
  if (std::optional<int32_t> material = EventService::MaterialBonus()) pack->SET_Item(0, 100, *material, bonus);
}

void EffectManager::Make_UIEF_Upgrade(int32_t plus, bool success, int32_t kind, int32_t index) {
  engine::SceneObject* popup = Make(UIEF_UPGRADE);
  Send(popup, "toplus", plus);
  Send(popup, "tosuccess", success);
  // Kind 0 names a weapon and kind 1 a shield. With another kind the popup is told the plus and
  // the result but no item.
  if (kind == 0) Send(popup, "toweapon", index);
  if (kind == 1) Send(popup, "toshield", index);
}

// ---- Reward windows ----

void EffectManager::Make_Popup_Items_4(int32_t eq_type, int32_t eq_index, bool eq_new, int32_t item1_type,
                                       int32_t item1_etc_index, int32_t item1_numb, int32_t item2_type,
                                       int32_t item2_etc_index, int32_t item2_numb, int32_t item3_type,
                                       int32_t item3_etc_index, int32_t item3_numb, double getgold) {
  auto* window = PartOf<IPopupItems4>(Make(SMSG_GET_ITEMS_4));
  // The handle is set before the test, so it is cleared when no window could be made.
  uiitem_get4_ins_ = HandleOf(window);
  if (!window) return;
  // The equipment and items 1 to 3 fill the four places of the window.
  window->SetEq(eq_type, eq_index, eq_new);
  window->SetItem(1, item1_type, item1_etc_index, item1_numb);
  window->SetItem(2, item2_type, item2_etc_index, item2_numb);
  window->SetItem(3, item3_type, item3_etc_index, item3_numb);
  // A reward without gold is passed as 0 and adds no gold entry.
  if (getgold > 0) window->SetItem_Gold_Other(getgold);
}

void EffectManager::Make_Popup_Items_4_Avator(int32_t eq_type, int32_t eq_index, bool eq_new, int32_t avator_index,
                                              int32_t avator_count, int32_t item2_type, int32_t item2_etc_index,
                                              int32_t item2_numb, int32_t item3_type, int32_t item3_etc_index,
                                              int32_t item3_numb, double getgold) {
  auto* window = PartOf<IPopupItems4>(Make(SMSG_GET_ITEMS_4_Avator));
  // Shares this handle with Make_Popup_Items_4, so it refers to whichever of the two windows was
  // made last.
  uiitem_get4_ins_ = HandleOf(window);
  if (!window) return;
  window->SetEq(eq_type, eq_index, eq_new);
  // Stands where Make_Popup_Items_4 sets item 1, which is why the items after it still begin at 2.
  window->SetEq_Avator(avator_index, avator_count);
  window->SetItem(2, item2_type, item2_etc_index, item2_numb);
  window->SetItem(3, item3_type, item3_etc_index, item3_numb);
  if (getgold > 0) window->SetItem_Gold_Other(getgold);
}

void EffectManager::Make_Popup_Item_Lobby(int32_t kind, int32_t index, int32_t count, bool line) {
  engine::SceneObject* popup = nullptr;
  // The line form has a slot, so a new one replaces the last. The full form has none and can be up
  // several times.
  if (line) {
    Close(OB_INS_REWARD);
    popup = Make(SMSG_GET_ITEM_LOBBY_LINE);
    Keep(OB_INS_REWARD, popup);
  } else {
    popup = Make(SMSG_GET_ITEM_LOBBY);
  }
  auto* reward = PartOf<IPopupItemReward>(popup);
  // Both forms set this handle, so it follows the latest reward popup, or is cleared if that one
  // failed.
  Ins_UI_Reward = HandleOf(reward);
  if (reward) reward->Set_Item_Slot(kind, index, count, 0);
}

// Pseudo eq_type 99 names an item by its item type: 2 is gems.
void EffectManager::Make_Popup_Line_Gem(int32_t n) { Make_Popup_Item_Lobby(99, 2, n, true); }

// For example, 50 gems end up as Set_Item_Slot(99, 2, 50, 0) on the popup.
void EffectManager::Make_Popup_Full_Gem(int32_t n) { Make_Popup_Item_Lobby(99, 2, n, false); }

void EffectManager::Make_Popup_Break_Mat_10_Lobby(std::vector<int32_t> materials, std::vector<int32_t> counts) {
  auto* list = PartOf<IPopupMaterialList>(Make(SMSG_GET_MAT_10_LOBBY_LINE));
  Ins_UI_Break_Mat = HandleOf(list);
  // The lists are parallel: the amount at a position belongs to the material number at the same
  // position.
  if (list) list->Set_Materials(std::move(materials), std::move(counts));
}

void EffectManager::Make_Popup_Materials(const std::vector<int32_t>& counts) {
  constexpr size_t kCells = 100;
  // Counts indexed by material number become two lists without gaps. {0, 3, 0, 5} gives the
  // numbers 1, 3 and the amounts 3, 5, each followed by zeros up to 100 cells. Once the cells are
  // full, further materials are left out.
  std::vector<int32_t> numbers(kCells, 0), amounts(kCells, 0);
  size_t next = 0;
  // Material 0 is no material.
  for (size_t j = 1; j < counts.size() && next < kCells; ++j) {
    // Zero and negative counts take no cell, as next moves on only for a material that is listed.
    if (counts[j] <= 0) continue;
    numbers.at(next) = static_cast<int32_t>(j);
    amounts.at(next) = counts[j];
    ++next;
  }
  Make_Popup_Break_Mat_10_Lobby(std::move(numbers), std::move(amounts));
}

void EffectManager::SystemMessage_Break_Items(std::vector<int32_t> data) {
  Close(UI_ON_EXIST);
  engine::SceneObject* popup = Make(SMSG_Get_Break_Items);
  Keep(UI_ON_EXIST, popup);
  Send(popup, "Set_Materials", std::move(data));
}

void EffectManager::SystemMessage_Break_Eq_Piece(int32_t eq_type, int32_t index, int32_t count) {
  // Has a slot of its own, so it can be up beside a popup held in UI_ON_EXIST.
  Close(UI_ON_EXIST_BREAK_EQ_PIECE);
  // The equipment type picks the template and is also passed on to the popup, so a type beyond the
  // list is logged and shows nothing.
  engine::SceneObject* popup = MakeAt(SMSG_Get_Break_Eq_Piece, eq_type, "SMSG_Get_Break_Eq_Piece");
  Keep(UI_ON_EXIST_BREAK_EQ_PIECE, popup);
  auto* piece = PartOf<IPopupBreakEq>(popup);
  script_ins_break_eq = HandleOf(piece);
  if (piece) piece->Set_Eq(eq_type, index, count);
}

void EffectManager::SystemMessage_GET_OfflineReward(double gold) {
  Close(UI_ON_EXIST);
  engine::SceneObject* popup = Make(OB_GET_Offline_Reward);
  Keep(UI_ON_EXIST, popup);
  // The gold goes out as a number, not as text, unlike the amounts in PowerChangeText.
  Send(popup, "Set_Get_Gold", gold);
}

// ---- Power change ----

std::string EffectManager::PowerChangeText(double power, double change) {
  // The power comes first, then the change in round brackets between a colour code and the closing
  // [-]. The limit for green is 1 and not 0, so a change of 0.5 takes the red branch and gets no
  // plus sign.
  std::string text = TextOrEmpty(714) + " : " + DisplayNumber::Gold(power);
  // Green for a gain; red for a loss or no change.
  if (change >= 1)
    text += " [99FF66](+" + DisplayNumber::Gold(change) + ")[-]";
  else
    text += " [FF0000](" + DisplayNumber::Gold(change) + ")[-]";
  return text;
}

void EffectManager::LOBBY_POWER_CHANGE_POPUP(double power, double change) {
  // Any stored value but 0 keeps the popup away. The setting is read before the wait, so a change
  // during the wait does not stop a popup already under way.
  if (engine::Settings::GetInt("popup_power") != 0) return;
  StartRoutine(Wait_Poup_Lobby_Power_Change(power, change), "Wait_Poup_Lobby_Power_Change");
}

// The numbers are taken by value because the routine runs on after the call that started it has
// returned; references could outlive what they refer to.
engine::Routine EffectManager::Wait_Poup_Lobby_Power_Change(double power, double change) {
  co_await engine::Wait(0.2f);
  // Closed after the wait and not before it, so a popup already up stays visible until its
  // successor is ready to take its place.
  Close(INS_OB_LOBBYPOPUP);
  std::string text = PowerChangeText(power, change);
  MakeSlotMessage(INS_OB_LOBBYPOPUP, Make(SMSG_POWER_UPDOWN), text);
}

SW_SCENE_SERVICE(EffectManager);
