// The item book's cells, counters and grid holder.

#include "progression/Lobby_Book_Manager.h"

#include <string>
#include <vector>

#include "core/ServiceLookup.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "lobby/LobbyUpHooks.h"
#include "progression/Lobby_Books.h"
#include "progression/UI_SetUI_Div.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"

// Draws the item book: the single cells, the counters with their claim-all buttons, and whole
// grids. BookCell::SetUI_Img does the drawing for all six cell classes, which steer it through
// Type, Item, SlotItem and KeepRarity. No gems are paid here: cells pass their item number to
// their buttons, and toget_gem_all hands over to Lobby_Books, whose payments come back to
// UI_SetUI_Div to redraw the grids. The counters are redrawn through their own hook.
Lobby_Book_Manager* Lobby_Book_Manager::instance = nullptr;
UI_SetUI_Div* UI_SetUI_Div::instance = nullptr;

using engine::widgets::kGrey;
using engine::widgets::Show;

namespace {}  // namespace

// ---- Cells ----

void BookCell::SetUI_Img() {
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  DB_Equipment_Manager& items = RequiredService<DB_Equipment_Manager>();
  const std::int32_t type = Type();
  // Item also stores its result in two of the cell classes, so it is called once and kept. A charm
  // cell with Numb 3 and Plus_Index 20 draws item 23.
  const std::int32_t n = Item();
  const std::int32_t rare = items.Get_Rare_Equipments(type, n);
  KeepRarity(rare);
  if (engine::Label* l = Label_No_Numb.Get()) l->SetText("No." + std::to_string(n));
  for (const auto& frame : Sprite_Flame)
    if (engine::Sprite* s = frame.Get()) s->SetColor(db.Get_Color_Star(rare));
  if (engine::Sprite* s = Sprite_Icon.Get()) s->SetSpriteName(items.Get_Sprite_Name_Equipment(type, n));

  // Both buttons are on while they receive the number; the Show calls below settle which one
  // stays. Slot-item cells send type and number, since their type is a field; the other classes
  // have a fixed type and send the number alone.
  for (const auto* button : {&OB_BOOK_INFOR, &OB_BOOK_GETGEM}) {
    engine::SceneObject* o = button->Get();
    if (!o) continue;
    o->SetActive(true);
    if (SlotItem())
      o->SendMessage("GetNumb_Array", std::vector<std::int32_t>{type, n}, engine::Receiver::Optional);
    else
      o->SendMessage("GetNumb_", n, engine::Receiver::Optional);
  }
  const bool owned = items.Get_Equipment_Bool(type, n, false);
  const bool booked = items.Get_Equipment_Booked(type, n);
  // White leaves the icon in its own colours. An item never owned turns grey in a slot-item cell
  // and a black silhouette in the others.
  if (engine::Sprite* s = Sprite_Icon.Get())
    s->SetColor(owned ? engine::Color::White() : SlotItem() ? kGrey : engine::Color::Black());
  Show(OB_LOCKED, false);
  // The two conditions are opposites, so one button shows at a time: information when not owned,
  // claim when owned but not booked, information again once booked.
  Show(OB_BOOK_INFOR, !owned || booked);
  Show(OB_BOOK_GETGEM, owned && !booked);
  if (engine::Sprite* s = Sprite_Flame[0].Get()) s->SetAlpha(owned ? 1.0f : 0.4f);
}

// Sets the flag that OnEnable waits for, then makes the first draw.
void BookCell::OnFirstFrame() {
  StartBool = true;
  SetUI_Img();
}

// An enable before the first frame draws nothing. Later ones redraw, so a change made while the
// cell was hidden shows when it comes back.
void BookCell::OnEnable() {
  if (StartBool) SetUI_Img();
}

// The method table is typed by the cell class, so each class needs its own, although the one
// method listed is inherited from BookCell.
#define BOOK_CELL_METHODS(Cell)                                                                 \
  const engine::MethodTable* Cell::Methods() const {                                            \
    static const auto table = engine::MethodTable::Of<Cell>({{"SetUI_Img", &Cell::SetUI_Img}}); \
    return &table;                                                                              \
  }
BOOK_CELL_METHODS(Lobby_Skin_Book)
BOOK_CELL_METHODS(Lobby_Wp_Book)
BOOK_CELL_METHODS(Lobby_Sd_Book)
BOOK_CELL_METHODS(Lobby_Pet_Book)
BOOK_CELL_METHODS(Lobby_eq13_Book)
BOOK_CELL_METHODS(Lobby_eq_Book)
#undef BOOK_CELL_METHODS

// ---- Counters ----

void Lobby_Book_Manager::OnCreate() {
  // Other lobby code can refresh the counters through this hook without knowing the class.
  bookLease_ = LobbyUpHooks::SetUI_Book.Hold(this, [this] { SetUI_Book(); });
}

void Lobby_Book_Manager::OnFirstFrame() { SetUI_Book(); }

void Lobby_Book_Manager::SetUI_Book() {
  DB_Equipment_Manager* items = SceneService<DB_Equipment_Manager>();
  if (!items) return;
  // The index is the slot type, 0 to 19. A type without a label is passed over entirely, its
  // claim-all button included.
  for (std::int32_t t = 0; t < 20; t++) {
    engine::Label* label = Label_Now_On.Has(t) ? Label_Now_On.At(t) : nullptr;
    if (!label) continue;
    const std::int32_t max = items->MAX_EQ_INDEX[t];
    const std::int32_t owned = items->Get_Eq_Book_Number(t);
    // With false the call only reports the gems due; Lobby_Books passes true to book the items.
    // The button is dimmed when the sum is 0.
    const std::int32_t gems = items->toGet_Book_Gem_by_Eq_type(t, false);
    if (engine::Sprite* s = Sprite_Btn_Getgem_All.Has(t) ? Sprite_Btn_Getgem_All.At(t) : nullptr)
      s->SetAlpha(gems > 0 ? 1.0f : 0.5f);
    label->SetText(std::to_string(owned) + " / " + std::to_string(max));
  }
}

void Lobby_Book_Manager::toget_gem_all(std::int32_t eq_type) {
  if (Lobby_Books* part = SceneService<Lobby_Books>()) part->togetgem_book_all(eq_type);
}

const engine::MethodTable* Lobby_Book_Manager::Methods() const {
  static const auto table = engine::MethodTable::Of<Lobby_Book_Manager>({
      {"SetUI_Book", &Lobby_Book_Manager::SetUI_Book},
      {"toget_gem_all", &Lobby_Book_Manager::toget_gem_all},
  });
  return &table;
}

// ---- The grid holder ----

void UI_SetUI_Div::SetUI_OnOff_Inven_Books() {
  // The grids hold different cell classes, so the lambda is generic and needs only SetUI_Img from
  // them.
  auto redraw = [](const auto& grid) { grid.Each([](std::int32_t, auto& cell) { cell.SetUI_Img(); }); };
  redraw(UI_INVENS_BOOKS_SKIN_DIVS);
  redraw(UI_INVENS_BOOKS_WP_DIVS);
  redraw(UI_INVENS_BOOKS_SD_DIVS);
  redraw(UI_INVENS_BOOKS_PET_DIVS);
  redraw(UI_INVENS_BOOKS_CHARM_DIVS);
  for (const auto& grid : UI_INVENS_BOOKS_EQ_DIVS) redraw(grid);
}

const engine::MethodTable* UI_SetUI_Div::Methods() const {
  static const auto table = engine::MethodTable::Of<UI_SetUI_Div>({
      {"SetUI_OnOff_Inven_Books", &UI_SetUI_Div::SetUI_OnOff_Inven_Books},
  });
  return &table;
}
