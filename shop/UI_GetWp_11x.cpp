/*
 * Hands the results of a multi draw to its cards and closes the popup when the player is done. A
 * producer passes a list of numbers; each is remembered and sent on to the card at the same
 * position by a message named after the kind of item. The two card popups ask every frame whether
 * all cards are open and swap the open button for the OK button. Equipment needs a type as well as
 * an index, so its types must arrive before its indices. The ten-weapon panel takes no input lock
 * and removes itself after a wait.
 */
#include "shop/UI_GetWp_11x.h"

#include <algorithm>
#include <string>

#include "core/popups/PopupInputLock.h"
#include "engine/Arg.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Widgets.h"
#include "shop/Draw_Weapon.h"
#include "shop/Shop_Draw_Detail.h"

using shop_draw::PlayClick;

using engine::widgets::Fill;
using engine::widgets::Show;

namespace {

// The producer passes one value per card; more than the popup holds is a fault, logged, and
// the extra values are left out.
std::size_t CardsFor(const char* popup, std::size_t cards, std::size_t values) {
  // Twelve values for eleven cards are logged and eleven are used. Three values for eleven cards
  // pass silently, and the other eight cards get no message.
  if (values > cards)
    engine::Log::Error(std::string(popup) + ": " + std::to_string(values) + " results for " + std::to_string(cards) +
                       " cards");
  return values < cards ? values : cards;
}

// A handle that yields no card is skipped, so it cannot keep the popup from closing. An empty list
// counts as all opened.
template <class Script>
bool AllOpened(const std::vector<engine::Handle<Script>>& cards) {
  for (const auto& card : cards)
    if (const Script* c = card.Get(); c && !c->Bool_Opened) return false;
  return true;
}

// The method is found by its name at run time, so a card that lacks it is passed over without a
// compile error.
void SendAll(const std::vector<engine::Handle<engine::SceneObject>>& cards, const char* method) {
  for (const auto& card : cards)
    if (engine::SceneObject* o = card.Get()) o->SendMessage(method, {}, engine::Receiver::Optional);
}

// Gives the lock back at once instead of leaving it to the destruction; OnDestroy covers a popup
// that goes away without its button.
void ClosePopup(engine::Component& popup) {
  PlayClick();
  PopupInputLock::Give(&popup);
  engine::Destroy(popup.Object());
}

}  // namespace

// ---- Eleven skins ----

const engine::MethodTable* UI_GetSkin_11x::Methods() const {
  // Built on the first call and shared by all instances. The quoted names are what callers by name
  // use, so renaming a method must leave its string alone or change those callers too.
  static const auto table = engine::MethodTable::Of<UI_GetSkin_11x>({
      {"Get_Skin11x_Data", &UI_GetSkin_11x::Get_Skin11x_Data},
      {"Open_All", &UI_GetSkin_11x::Open_All},
      {"Check_All_Opened", &UI_GetSkin_11x::Check_All_Opened},
      {"Desthis", &UI_GetSkin_11x::Desthis},
  });
  return &table;
}

void UI_GetSkin_11x::OnFirstFrame() { PopupInputLock::Take(this); }
void UI_GetSkin_11x::OnDestroy() { PopupInputLock::Give(this); }
void UI_GetSkin_11x::OnFrame() { Check_All_Opened(); }

void UI_GetSkin_11x::Get_Skin11x_Data(std::vector<std::int32_t> numb_array_) {
  // Both lists are indexed below, so the shorter one sets the limit. INDEX_ARRAY is not resized
  // here, unlike in UI_GetWp_11x.
  const std::size_t n =
      CardsFor("UI_GetSkin_11x", std::min(UI_OB_PARTS.size(), INDEX_ARRAY.size()), numb_array_.size());
  for (std::size_t i = 0; i < n; ++i) {
    INDEX_ARRAY[i] = numb_array_[i];
    if (engine::SceneObject* card = UI_OB_PARTS[i].Get())
      card->SendMessage("SetSkin", numb_array_[i], engine::Receiver::Optional);
  }
}

void UI_GetSkin_11x::Open_All() { SendAll(UI_OB_PARTS, "toOpen"); }

void UI_GetSkin_11x::Check_All_Opened() {
  const bool all = AllOpened(Skin_Script);
  Show(BTN_OPEN, !all);
  Show(BTN_OK, all);
}

void UI_GetSkin_11x::Desthis() { ClosePopup(*this); }

// ---- Eleven or fifty-five items ----

const engine::MethodTable* UI_GetWp_11x::Methods() const {
  static const auto table = engine::MethodTable::Of<UI_GetWp_11x>({
      {"Get_wp11x_Data", &UI_GetWp_11x::Get_wp11x_Data},
      {"Get_sd11x_Data", &UI_GetWp_11x::Get_sd11x_Data},
      {"Get_mat11x_Data", &UI_GetWp_11x::Get_mat11x_Data},
      {"Get_Skin11x_Data", &UI_GetWp_11x::Get_Skin11x_Data},
      {"Set_eq11x_Type", &UI_GetWp_11x::Set_eq11x_Type},
      {"Get_eq11x_Data", &UI_GetWp_11x::Get_eq11x_Data},
      {"Open_All", &UI_GetWp_11x::Open_All},
      {"Check_All_Opened", &UI_GetWp_11x::Check_All_Opened},
      {"Desthis", &UI_GetWp_11x::Desthis},
  });
  return &table;
}

void UI_GetWp_11x::OnFirstFrame() { PopupInputLock::Take(this); }
void UI_GetWp_11x::OnDestroy() { PopupInputLock::Give(this); }
void UI_GetWp_11x::OnFrame() { Check_All_Opened(); }

// Inside this class the name hides the widget helper `Fill`, so the setters below reach this
// method.
void UI_GetWp_11x::Fill(const char* method, const std::vector<std::int32_t>& values) {
  // Room for eleven is the default; a grid of 55 cards grows the list to 55 before it is written.
  // It never shrinks here.
  if (INDEX_ARRAY.size() < UI_OB_PARTS.size()) INDEX_ARRAY.resize(UI_OB_PARTS.size());
  const std::size_t n = CardsFor("UI_GetWp_11x", UI_OB_PARTS.size(), values.size());
  for (std::size_t i = 0; i < n; ++i) {
    INDEX_ARRAY[i] = values[i];
    if (engine::SceneObject* card = UI_OB_PARTS[i].Get())
      card->SendMessage(method, values[i], engine::Receiver::Optional);
  }
}

void UI_GetWp_11x::Get_wp11x_Data(std::vector<std::int32_t> numb_array_) { Fill("SetWeapon", numb_array_); }
void UI_GetWp_11x::Get_sd11x_Data(std::vector<std::int32_t> numb_array_) { Fill("SetShield", numb_array_); }
void UI_GetWp_11x::Get_mat11x_Data(std::vector<std::int32_t> numb_array_) { Fill("SetMaterial", numb_array_); }
void UI_GetWp_11x::Get_Skin11x_Data(std::vector<std::int32_t> numb_array_) { Fill("SetSkin", numb_array_); }

// Has to be called before Get_eq11x_Data, which pairs these types with its indices. A shorter list
// overwrites only the front, and older types stay behind it.
void UI_GetWp_11x::Set_eq11x_Type(std::vector<std::int32_t> type_get_) {
  if (TYPE_ARRAY.size() < type_get_.size()) TYPE_ARRAY.resize(type_get_.size());
  for (std::size_t i = 0; i < type_get_.size(); ++i) TYPE_ARRAY[i] = type_get_[i];
}

void UI_GetWp_11x::Get_eq11x_Data(std::vector<std::int32_t> numb_array_) {
  if (INDEX_ARRAY.size() < UI_OB_PARTS.size()) INDEX_ARRAY.resize(UI_OB_PARTS.size());
  // A card needs both a type and an index, so the number of types limits the cards too: 55 cards
  // with only 11 types fill 11.
  const std::size_t n = CardsFor("UI_GetWp_11x", std::min(UI_OB_PARTS.size(), TYPE_ARRAY.size()), numb_array_.size());
  for (std::size_t i = 0; i < n; ++i) {
    INDEX_ARRAY[i] = numb_array_[i];
    if (engine::SceneObject* card = UI_OB_PARTS[i].Get())
      card->SendMessage("SetEquipment", engine::IntPair{TYPE_ARRAY[i], numb_array_[i]}, engine::Receiver::Optional);
  }
}

// Replaces the whole list, so its length becomes that of the data, unlike Set_eq11x_Type, which
// only grows it.
void UI_GetWp_11x::Get_Array_Type(std::vector<std::int32_t> getdata_) { TYPE_ARRAY = std::move(getdata_); }
void UI_GetWp_11x::Get_Array_Index(std::vector<std::int32_t> getdata_) { INDEX_ARRAY = std::move(getdata_); }

// Draws from the two stored lists, so both must be set first. Only complete pairs count: 55 types
// with 50 indices draw 50 cards. The cards are called directly here, not by message.
void UI_GetWp_11x::SetUI_All_Invens() {
  const std::size_t given = std::min(TYPE_ARRAY.size(), INDEX_ARRAY.size());
  const std::size_t n = CardsFor("UI_GetWp_11x", wp_Script.size(), given);
  for (std::size_t i = 0; i < n; ++i)
    if (Draw_Weapon* card = wp_Script[i].Get()) card->SetUI_Eq(TYPE_ARRAY[i], INDEX_ARRAY[i]);
}

void UI_GetWp_11x::Open_All() { SendAll(UI_OB_PARTS, "toOpen"); }

void UI_GetWp_11x::Check_All_Opened() {
  const bool all = AllOpened(wp_Script);
  Show(BTN_OPEN, !all);
  Show(BTN_OK, all);
}

void UI_GetWp_11x::Desthis() { ClosePopup(*this); }

// ---- Ten weapons ----

const engine::MethodTable* Draw_Weapon_10X::Methods() const {
  static const auto table = engine::MethodTable::Of<Draw_Weapon_10X>({
      {"SetWeapon_10x", &Draw_Weapon_10X::SetWeapon_10x},
      {"Desthis", &Draw_Weapon_10X::Desthis},
      {"DesThisOb", &Draw_Weapon_10X::DesThisOb},
  });
  return &table;
}

// Started by name, so the string must match the entry in Methods.
void Draw_Weapon_10X::OnFirstFrame() { StartRoutine("DesThisOb"); }

engine::Routine Draw_Weapon_10X::DesThisOb() {
  co_await engine::Wait(WaitTime_);
  Desthis();
}

void Draw_Weapon_10X::SetWeapon_10x(std::vector<std::int32_t> getintarray) {
  const std::size_t n = CardsFor("Draw_Weapon_10X", WEAPONOB.size(), getintarray.size());
  // The bound of ten holds even if the scene lists more card objects.
  for (std::size_t i = 0; i < n && i < 10; ++i)
    if (engine::SceneObject* card = WEAPONOB[i].Get()) card->SendMessage("SetWeapon", getintarray[i]);
}

void Draw_Weapon_10X::Desthis() { engine::Destroy(Object()); }
