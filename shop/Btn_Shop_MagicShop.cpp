/*
 * Draws one magic shop slot from the offer row that the save record holds for it. SetUI works out
 * price and balance, fills the widgets, chooses between the buy button and the bought marker, and
 * ends with CheckBtn, which needs both amounts. A timer repeats this while the component gets
 * frames, so a changed balance shows without any notice from the wallet.
 */
#include "shop/Btn_Shop_MagicShop.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/save/DataManager.h"
#include "core/tables/TableOf.h"
#include "data/RefMagicshop.h"
#include "engine/Arg.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"

using engine::widgets::Show;

namespace {}  // namespace

const engine::MethodTable* Btn_Shop_MagicShop::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_Shop_MagicShop>({
      {"SetUI", &Btn_Shop_MagicShop::SetUI},
      {"CheckBtn", &Btn_Shop_MagicShop::CheckBtn},
  });
  return &table;
}

void Btn_Shop_MagicShop::OnFirstFrame() {
  StartBool = true;
  SetUI();
}

void Btn_Shop_MagicShop::OnEnable() {
  // Showing the slot before its first frame draws nothing; OnFirstFrame does that and sets the
  // flag.
  if (StartBool) SetUI();
}

void Btn_Shop_MagicShop::OnFrame() {
  Stream_Time += engine::Time::DeltaTime();
  if (Stream_Time > Time_Repeat) {
    SetUI();
    // Starts again from zero instead of carrying the excess over, so the gap between redraws is
    // slightly longer than Time_Repeat.
    Stream_Time = 0;
  }
}

void Btn_Shop_MagicShop::SetUI() {
  const DataTables* tables = RulesTables::Find();
  if (!tables) return;
  const GameData& record = RulesRecord::Get();
  const Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  const std::int32_t row = record.Magic_Shop_Index[Numb];
  const RefMagicshop& offer = TableOf<RefMagicshop>(*tables).at(row);
  // Slots 0 and 5 keep both amounts at 0, and as 0 <= 0 their button stays fully lit.
  Value_Need_Price = 0;
  Value_Now_Price = 0;
  if (Numb == 3 || Numb == 4) {
    Value_Need_Price = offer.PRICE_GEM;
    // The wallet's figure is preferred when the lobby is in the scene; elsewhere the saved amount
    // stands in.
    Value_Now_Price = lobby ? lobby->Now_Gem() : record.gem;
  } else if (Numb == 1 || Numb == 2) {
    Value_Need_Price = offer.PRICE_GOLD;
    Value_Now_Price = lobby ? lobby->Now_Gold() : record.gold;
  }
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (engine::Sprite* icon = Sprite_Item_Icon.Get()) icon->SetSpriteName("m" + std::to_string(offer.MGS_IMG_TYPE));
  if (engine::Label* amount = Label_Item_Numb.Get()) amount->SetText("x" + std::to_string(offer.MGS_NUMB));
  if (rules) {
    // The frame colour goes by the offer's row number, not by its icon type.
    for (auto& frame : Sprite_RoundFlame)
      if (engine::Sprite* s = frame.Get()) s->SetColor(rules->Get_Color_Material(row));
    if (engine::Label* price = Label_BuyPrice.Get()) price->SetText(rules->Get_String_Number_Gold(Value_Need_Price));
  }
  const bool bought = record.Magic_Shop_Buyed[Numb];
  Show(Btn_Buy, !bought);
  Show(Btn_Buyed, bought);
  // A hidden slot takes no call; it draws itself again, number and all, when it is shown.
  if (!bought) {
    if (engine::SceneObject* button = Btn_Buy.Get(); button && button->ActiveInHierarchy())
      button->SendMessage("GetNumb_", engine::Arg(Numb));
  }
  CheckBtn();
}

void Btn_Shop_MagicShop::CheckBtn() {
  // Only dims the button: a price of 100 with a balance of 99 gives 0.6, and an exact match counts
  // as enough. The tap is not blocked here.
  if (engine::Sprite* buy = Sprite_Buy.Get()) buy->SetAlpha(Value_Need_Price <= Value_Now_Price ? 1.0f : 0.6f);
}
