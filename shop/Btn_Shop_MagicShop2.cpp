/*
 * Fills one row of the exchange from the rule tables and hands a tap on it to the shop. SetUI
 * reads the row picked by Numb, takes the player's holding of the payment item, and lets CheckBtn
 * store in Bool_Can_Buy whether it covers the price. tobuy_Item relies on that stored answer, so
 * it judges by the amounts of the last redraw.
 */
#include "shop/Btn_Shop_MagicShop2.h"

#include "core/ServiceLookup.h"
#include "core/save/DataManager.h"
#include "engine/Input.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "rules/RulesRecord.h"
#include "shop/Shop_Script.h"

using engine::widgets::Show;

namespace {}  // namespace

const engine::MethodTable* Btn_Shop_MagicShop2::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_Shop_MagicShop2>({
      {"SetUI", &Btn_Shop_MagicShop2::SetUI},
      {"CheckBtn", &Btn_Shop_MagicShop2::CheckBtn},
      {"tobuy_Item", &Btn_Shop_MagicShop2::tobuy_Item},
  });
  return &table;
}

void Btn_Shop_MagicShop2::OnFirstFrame() {
  StartBool = true;
  SetUI();
}

void Btn_Shop_MagicShop2::OnEnable() {
  // Until OnFirstFrame has set StartBool, enabling draws nothing, so the first draw happens there;
  // later enables redraw with the current holdings.
  if (StartBool) SetUI();
}

void Btn_Shop_MagicShop2::SetUI() {
  // Cleared first because CheckBtn only raises the flag, and so that leaving early without the
  // rules makes tobuy_Item refuse.
  Bool_Can_Buy = false;
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!rules) return;
  const MagicShop2Row row = rules->Get_Data_Magicshop_2(Numb);
  item_type = row[0];
  item_index = row[1];
  item_numb = row[2];
  buy_item_type = row[3];
  buy_item_etc_index = row[4];
  buy_item_price = row[5];
  Value_Now_Price = rules->Now_Item_By_Type(buy_item_type, buy_item_etc_index);
  Value_Need_Price = buy_item_price;
  if (engine::Label* amount = Label_Item_Numb.Get()) amount->SetText("x" + rules->Get_String_Number_Gold(item_numb));
  if (engine::Sprite* icon = Sprite_Item_Icon.Get())
    icon->SetSpriteName(rules->Get_Item_Sprite_Name(item_type, item_index));
  for (auto& frame : Sprite_RoundFlame)
    if (engine::Sprite* s = frame.Get()) s->SetColor(rules->Get_Color_Items(item_type, item_index));
  if (engine::Label* price = Label_BuyPrice.Get()) {
    price->SetText(rules->Get_String_Number_Gold(Value_Need_Price));
    price->SetColor(rules->Get_Color_Items(buy_item_type, buy_item_etc_index));
  }
  if (engine::Sprite* paid = Sprite_Icon_Buy_Item.Get())
    paid->SetSpriteName(rules->Get_Item_Sprite_Name(buy_item_type, buy_item_etc_index));
  // The trade record alone picks which of the two buttons shows; the price only affects alpha and
  // Bool_Can_Buy.
  const bool traded = RulesRecord::Get().Oneday_Shop_Buyed[Numb];
  Show(Btn_Buy, !traded);
  Show(Btn_Buyed, traded);
  CheckBtn();
}

void Btn_Shop_MagicShop2::CheckBtn() {
  float alpha = RequiredService<Database_Etc>().Get_Alpha_Deactive();
  // An equal amount is enough: holding 50 against a price of 50 gives alpha 1, while 49 keeps the
  // inactive alpha.
  if (Value_Need_Price <= Value_Now_Price) {
    Bool_Can_Buy = true;
    alpha = 1.0f;
  }
  if (engine::Sprite* buy = Sprite_Buy.Get()) buy->SetAlpha(alpha);
}

void Btn_Shop_MagicShop2::tobuy_Item() {
  if (!Bool_Can_Buy) return engine::Input::RefuseShort("of what this trade takes", Value_Now_Price, Value_Need_Price);
  if (!Shop_Script::instance) return;
  Shop_Script::instance->tobuy_ms2(Numb);
}
