#pragma once
// One offer of the second magic-shop list.
// Fields in column order; column 0, the row id, is the dictionary key and is not stored.

#include <cstdint>
#include <tuple>

#include "data/TableColumn.h"
#include "data/TableText.h"

class RefMagicshop2 {
 public:
  TableText String_Name{};         // name text of the row
  int32_t Name_Int = 0;            // id of the offer name
  int32_t Get_Item_Type = 0;       // goods: kind
  int32_t Get_Item_Etc_Index = 0;  // goods: index
  int32_t Get_Item_Numb = 0;       // goods: count
  int32_t Buy_Item_Type = 0;       // price: kind
  int32_t Buy_Item_Etc_Index = 0;  // price: index
  int32_t Buy_Item_Price = 0;      // price: amount

  static constexpr auto Columns() {
    return std::make_tuple(
        Column("String_Name", &RefMagicshop2::String_Name), Column("Name_Int", &RefMagicshop2::Name_Int),
        Column("Get_Item_Type", &RefMagicshop2::Get_Item_Type),
        Column("Get_Item_Etc_Index", &RefMagicshop2::Get_Item_Etc_Index),
        Column("Get_Item_Numb", &RefMagicshop2::Get_Item_Numb), Column("Buy_Item_Type", &RefMagicshop2::Buy_Item_Type),
        Column("Buy_Item_Etc_Index", &RefMagicshop2::Buy_Item_Etc_Index),
        Column("Buy_Item_Price", &RefMagicshop2::Buy_Item_Price));
  }
};
