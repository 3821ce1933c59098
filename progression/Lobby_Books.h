#pragma once
// The item books, a part of the lobby controller: the book pages and the gems their entries pay.
// Its operations and by-name rows are in progression/Lobby_Books.cpp.

#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "engine/MethodTable.h"
#include "lobby/Lobby_Pages.h"

class UI_SetUI_Div;

class Lobby_Books : public virtual Lobby_Pages {
 public:
  // The open lobby's part; nullptr while no lobby is open.
  inline static Lobby_Books* instance = nullptr;
  // The by-name rows of this part, taken into the controller's table.
  static const engine::MethodTable::PartRows<Lobby_Books>& Rows();

  engine::Handle<UI_SetUI_Div> Script_SetUI_Div;

  void SetUI_OnOff_Inven_Books();
  void togetgem_book_all(std::int32_t eq_type);
  void togetgem_book_eq(std::vector<std::int32_t> pair);
  void togetgem_book_eq13(std::int32_t index);
  void togetgem_book_pet(std::int32_t index);
  void togetgem_book_shield(std::int32_t index);
  void togetgem_book_skin(std::int32_t index);
  void togetgem_book_weapon(std::int32_t index);
  void toinfor_book_eq(std::vector<std::int32_t> pair);

 protected:
  ~Lobby_Books() = default;

 private:
  engine::InstanceClaim<Lobby_Books> claim_{instance, this, "Lobby_Books"};
};
