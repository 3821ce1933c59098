// The lobby controller's item-book claims: an item ever owned pays gems by its rarity once, when
// it is entered in the book, one at a time or all of a slot type at once.

#include "progression/Lobby_Books.h"

#include <cstdint>
#include <vector>

#include "core/SceneService.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "engine/Input.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/TabGroup.h"
#include "progression/UI_SetUI_Div.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"

namespace {

DB_Equipment_Manager& ItemCatalogue() { return RequiredService<DB_Equipment_Manager>(); }

// What every paying claim ends with: the gems into the wallet, the save, the cells, the line.
void Pay(Lobby_Books& books, Lobby_Wallet& wallet, std::int32_t gems) {
  wallet.Plus_Gem(gems);
  wallet.SAVE_DATA(false);
  books.SetUI_OnOff_Inven_Books();
  if (EffectManager* fx = SceneService<EffectManager>()) fx->Make_Popup_Line_Gem(gems);
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Get_Item(2);
}

// One item: paid once, whatever the button that asked. The handler hands the wallet over from its
// top, before the book is marked, so an item is never marked claimed without its gems.
void Claim(Lobby_Books& books, Lobby_Wallet& wallet, std::int32_t type, std::int32_t n) {
  DB_Equipment_Manager& items = ItemCatalogue();
  if (items.Get_Equipment_Booked(type, n)) return;
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  const std::int32_t gems = db.Get_Gem_Book_by_Rare(items.Get_Rare_Equipments(type, n));
  items.Tofill_Equipment_Booked(type, n);
  Pay(books, wallet, gems);
}

}  // namespace

void Lobby_Books::DrawTabs() {
  DrawTabGroup(UI_INVEN_9_BOOK, &Sprite_UI_INVEN_9_BOOK_Tap, UI_STATE_9_BOOK, TabLook::GrayOrange);
  const bool first = UI_STATE_9_BOOK >= 3 && UI_STATE_9_BOOK <= 8;
  const bool second = UI_STATE_9_BOOK >= 9 && UI_STATE_9_BOOK <= 12;
  if (auto* row = UI_INVEN_9_BOOK_3_eqs_Tap.Get()) row->SetActive(first);
  if (auto* row = UI_INVEN_9_BOOK_11_eqs_Tap.Get()) row->SetActive(second);
  if (auto* s = Sprite_UI_INVEN_9_BOOK_3_Tap.Get()) LightTab(*s, TabLook::GrayOrange, first);
  if (auto* s = Sprite_UI_INVEN_9_BOOK_11_Tap.Get()) LightTab(*s, TabLook::GrayOrange, second);
  DrawTabGroup(UI_INVEN_9_13_CHARM, &Sprite_UI_INVEN_9_13_CHARM_Tap, UI_STATE_9_13_CHARM, TabLook::Orange);
}

void Lobby_Books::select_tap_9(std::int32_t numb_) { SelectTab(UI_STATE_9_BOOK, numb_); }
void Lobby_Books::select_tap_9_13(std::int32_t numb_) { SelectTab(UI_STATE_9_13_CHARM, numb_); }

void Lobby_Books::SetUI_OnOff_Inven_Books() {
  if (UI_SetUI_Div* div = Script_SetUI_Div.Get()) div->SetUI_OnOff_Inven_Books();
}

void Lobby_Books::togetgem_book_all(std::int32_t eq_type) {
  Lobby_Wallet& wallet = *wallet_;
  DB_Equipment_Manager& items = ItemCatalogue();
  const std::int32_t gems = items.toGet_Book_Gem_by_Eq_type(eq_type, false);
  if (gems <= 0) return engine::Input::Refuse("nothing to collect: every owned item is in the book already");
  items.toGet_Book_Gem_by_Eq_type(eq_type, true);
  Pay(*this, wallet, gems);
}

void Lobby_Books::togetgem_book_skin(std::int32_t index) { Claim(*this, *wallet_, 0, index); }
void Lobby_Books::togetgem_book_weapon(std::int32_t index) { Claim(*this, *wallet_, 1, index); }
void Lobby_Books::togetgem_book_shield(std::int32_t index) { Claim(*this, *wallet_, 2, index); }
void Lobby_Books::togetgem_book_pet(std::int32_t index) { Claim(*this, *wallet_, 15, index); }
void Lobby_Books::togetgem_book_eq13(std::int32_t index) { Claim(*this, *wallet_, 13, index); }

void Lobby_Books::togetgem_book_eq(std::vector<std::int32_t> pair) {
  if (pair.size() < 2) return;
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  // Only an owned item that is not booked yet.
  if (!db.Get_Book_Redon(pair[0], pair[1])) return;
  Claim(*this, *wallet_, pair[0], pair[1]);
}

// The slot-item cells' information button stands where the claim is not offered: a tap says why.
void Lobby_Books::toinfor_book_eq(std::vector<std::int32_t> pair) {
  if (pair.size() < 2) return;
  if (RequiredService<DB_Equipment_Manager>().Get_Equipment_Booked(pair[0], pair[1]))
    return engine::Input::Refuse("already in the book: its gems were paid");
  engine::Input::Refuse("not owned yet: the book pays its gems once one is found");
}

const engine::MethodTable* Lobby_Books::Methods() const {
  static const auto table = engine::MethodTable::Of<Lobby_Books>({
      {"select_tap_9", &Lobby_Books::select_tap_9},
      {"select_tap_9_13", &Lobby_Books::select_tap_9_13},
      {"togetgem_book_all", &Lobby_Books::togetgem_book_all},
      {"togetgem_book_eq", &Lobby_Books::togetgem_book_eq},
      {"togetgem_book_eq13", &Lobby_Books::togetgem_book_eq13},
      {"togetgem_book_pet", &Lobby_Books::togetgem_book_pet},
      {"togetgem_book_shield", &Lobby_Books::togetgem_book_shield},
      {"togetgem_book_skin", &Lobby_Books::togetgem_book_skin},
      {"togetgem_book_weapon", &Lobby_Books::togetgem_book_weapon},
      {"toinfor_book_eq", &Lobby_Books::toinfor_book_eq},
  });
  return &table;
}

SW_SCENE_SERVICE(Lobby_Books);
