// Skin, enhancement-stone and TB draws, the free rare skins of the day and the mileage
// exchange. The producers write the save record (stones go into the lobby's wallet), play their
// sound and open the result card; the caller pays and saves.

#include "shop/Shop_Draw.h"

#include <string>
#include <vector>

#include "core/Amounts.h"
#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/popups/EffectManager.h"
#include "core/services/TrackingManager.h"
#include "core/tables/TableOf.h"
#include "data/RefSkin.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "lobby/Lobby_Wallet.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "shop/Shop_Draw_Detail.h"

using shop_draw::PlayClick;
using shop_draw::PlaySuccess;
using shop_draw::PlayUpgrade;

namespace {

// Without loaded tables the answer is 0, which GrantSkin turns into entry -1 and so skips the
// badge while still granting the skin.
std::int32_t SkinStar(std::int32_t skin) {
  const DataTables* tables = RulesTables::Find();
  return tables ? TableOf<RefSkin>(*tables).at(skin).S_RARE : 0;
}

void TrackSkinDraw() {
  if (TrackingManager* tracking = SceneService<TrackingManager>()) tracking->TRK_DRAW_SKIN();
}

}  // namespace

// ---- Skins ----

std::int32_t Shop_Draw::RollSkin(std::int32_t type) const {
  // Just types 1 and 2 are rolled; any other type gives skin 1.
  if (type == 1 || type == 2) return RequiredService<DataBaseScript>().Draw_Skin(type);
  return 1;
}

// The first copy sets the owned flag and leaves the spare count alone; later copies raise the
// count. An owned skin returns early, so it does not light the badge again.
void Shop_Draw::GrantSkin(std::int32_t skin) {
  GameData& r = RulesRecord::Get();
  if (r.Skin_Bool[skin]) {
    r.Skin_Have[skin] = amounts::Grow(r.Skin_Have[skin], 1);
    return;
  }
  r.Skin_Bool[skin] = true;
  // The stored badge list has seven entries, one per rarity 1 to 7 (entry 0 for rarity 1), so
  // that a new skin of every rarity, the seventh too, lights the skin tab's badge.
  const std::int32_t entry = SkinStar(skin) - 1;
  // Rarity 7 gives entry 6, the last of seven. Rarity 0 gives -1 and is stopped by the range test.
  if (entry >= 0 && entry < r.Red_On_Skins.Length()) r.Red_On_Skins[entry] = true;
}

// The first single draw of type 1 gives skin 11 and the first of type 2 gives skin 21, each under
// its own flag. The roll is made beforehand in any case and is simply replaced. The flag and the
// skin go into the record together, and the caller's save stores them.
void Shop_Draw::Get_Skin_Drawed(std::int32_t type) {
  GameData& r = RulesRecord::Get();
  std::int32_t skin = RollSkin(type);
  if (type == 1 && !r.FIRST_GET_SKIN) {
    r.FIRST_GET_SKIN = true;
    skin = 11;
  } else if (type == 2 && !r.FIRST_GET_SKIN_RARE) {
    r.FIRST_GET_SKIN_RARE = true;
    skin = 21;
  }
  GrantSkin(skin);
  if (EffectManager* fx = SceneService<EffectManager>()) fx->SystemMessage_GET_SKIN_1X(skin);
}

// Skips the first-draw rules and leaves their flags untouched, so an 11x draw made first does not
// cost the player the fixed skin of a later single draw.
void Shop_Draw::DrawSkinsN(std::int32_t type, std::int32_t count) {
  std::vector<std::int32_t> skins;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t skin = RollSkin(type);
    GrantSkin(skin);
    skins.push_back(skin);
  }
  EffectManager* fx = SceneService<EffectManager>();
  if (!fx) return;
  if (count == 11) {
    fx->SystemMessage_GET_SKIN_11X(std::move(skins));
  } else {
    // The shared popup wants a kind for each item; skins are passed as kind 0.
    std::vector<std::int32_t> kinds(skins.size(), 0);
    fx->Make_Popup_GETEQ_55X(std::move(kinds), std::move(skins));
  }
}

void Shop_Draw::Get_Skin_Drawed_11x(std::int32_t type) { DrawSkinsN(type, 11); }
void Shop_Draw::Get_Skin_Drawed_55x(std::int32_t type) { DrawSkinsN(type, 55); }

void Shop_Draw::BuyFreeSkin(std::int32_t flag, std::int32_t count) {
  if (!State_Manager::InputOpen()) return;
  PlayClick();
  // The flag is set ahead of the draw and both saves, so the record never gets saved with the
  // skins but without the mark that they were taken.
  RulesRecord::Get().Oneday_Shop_Buyed[flag] = true;
  // A count of 1 goes through Get_Skin_Drawed, so the free single can be the first type 2 draw and
  // give skin 21. The larger counts are plain rolls.
  if (count == 1)
    Get_Skin_Drawed(2);
  else
    DrawSkinsN(2, count);
  TrackSkinDraw();
  RequiredService<Lobby_Wallet>().SAVE_DATA(true);
  SetUI_Draw_UI();
  Singleton<DataManager>::Instance()->SaveData_Cloud_Draw();
}

// 51, 52 and 53 are entries in Oneday_Shop_Buyed, one for each size of free draw.
void Shop_Draw::tobuy_skin_1x_free() { BuyFreeSkin(51, 1); }
void Shop_Draw::tobuy_skin_11x_free() { BuyFreeSkin(52, 11); }
void Shop_Draw::tobuy_skin_55x_free() { BuyFreeSkin(53, 55); }

// ---- Enhancement stones ----

std::int32_t Shop_Draw::RollStone(bool rare_odds) const {
  // Rarity and family are rolled independently: the odds flag affects the rarity alone, and the
  // two together select the material.
  const std::int32_t rare = rare_odds ? RequiredService<DataBaseScript>().Get_Draw_estone_Rare()
                                      : RequiredService<DataBaseScript>().Get_Draw_estone_normal();
  const std::int32_t family = engine::Random::RangeInt(1, 3);
  return RequiredService<DataBaseScript>().Get_estone_Index_By_Rare(rare, family);
}

void Shop_Draw::DrawStonesN(bool rare_odds, std::int32_t count) {
  Lobby_Wallet& wallet = RequiredService<Lobby_Wallet>();
  std::vector<std::int32_t> stones;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t material = RollStone(rare_odds);
    // Each stone is added to the wallet as it is rolled, so the stones are already held if no
    // EffectManager is found for the card.
    wallet.Plus_Material(material, 1);
    stones.push_back(material);
  }
  PlayUpgrade();
  EffectManager* fx = SceneService<EffectManager>();
  if (!fx) return;
  if (count == 1)
    fx->SystemMessage_GETMAT_1X(stones[0]);
  else
    fx->SystemMessage_GETMAT_11X(std::move(stones));
}

void Shop_Draw::Get_estone_1() { DrawStonesN(true, 1); }
void Shop_Draw::Get_estone_11x() { DrawStonesN(true, 11); }
void Shop_Draw::Get_estone_11x_ads() { DrawStonesN(false, 11); }

// Code 3 differs from the other draws: here it is 11 stones at normal odds, not 55 items. Codes 0
// and 1 both draw a single stone.
void Shop_Draw::Get_estone_Drawed(std::int32_t code) {
  if (code == 0 || code == 1) Get_estone_1();
  if (code == 2) Get_estone_11x();
  if (code == 3) Get_estone_11x_ads();
}

// ---- TB items ----

void Shop_Draw::DrawTBN(std::int32_t count) {
  GameData& r = RulesRecord::Get();
  std::vector<std::int32_t> indices;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t index = RequiredService<DataBaseScript>().Get_Draw_TB_Index();
    // The flag is written inside the loop, so a repeat within the same batch already counts as a
    // spare copy.
    if (r.Eq_18_Tb_Bool[index])
      r.Eq_18_Tb_Have[index] = amounts::Grow(r.Eq_18_Tb_Have[index], 1);
    else
      r.Eq_18_Tb_Bool[index] = true;
    indices.push_back(index);
  }
  PlayUpgrade();
  EffectManager* fx = SceneService<EffectManager>();
  if (!fx) return;
  std::vector<std::int32_t> kinds(indices.size(), 18);
  if (count == 1)
    fx->SystemMessage_GETEQ_1X(18, indices[0]);
  else if (count == 11)
    fx->SystemMessage_GETEQ_11X(std::move(kinds), std::move(indices));
  else
    fx->Make_Popup_GETEQ_55X(std::move(kinds), std::move(indices));
}

void Shop_Draw::Get_Eq_TB_1x() { DrawTBN(1); }
void Shop_Draw::Get_eq_TB_11x() { DrawTBN(11); }
void Shop_Draw::Get_eq_TB_55x() { DrawTBN(55); }

// Code 0 does nothing here, whereas the weapon, shield and stone versions treat it as a single
// draw.
void Shop_Draw::Get_Eq_Drawed_TB(std::int32_t code) {
  // The draws use the level held before their experience comes in.
  if (code == 1) {
    Get_Eq_TB_1x();
    Check_Lvup_Draw_Lv(1);
  } else if (code == 2) {
    Get_eq_TB_11x();
    Check_Lvup_Draw_Lv(11);
  } else if (code == 3) {
    Get_eq_TB_55x();
    Check_Lvup_Draw_Lv(55);
  }
}

void Shop_Draw::Check_Lvup_Draw_Lv(std::int32_t numb) {
  GameData& r = RulesRecord::Get();
  // At the top level no more experience is gathered.
  if (r.TB_DRAW_LV >= RequiredService<DataBaseScript>().Max_Draw_Lv_Tb()) return;
  r.TB_DRAW_EXP = amounts::Grow(r.TB_DRAW_EXP, numb);
  // The cost is read before the level rises, so the old level's price is the one deducted. With 95
  // held, 11 added and a need of 100, the level goes up by one and 6 remain. There is one step at
  // most per call; any surplus waits for the next.
  const std::int32_t need = RequiredService<DataBaseScript>().Need_Exp_DRAW_TB(r.TB_DRAW_LV);
  if (r.TB_DRAW_EXP >= need) {
    r.TB_DRAW_LV = amounts::Grow(r.TB_DRAW_LV, 1);
    r.TB_DRAW_EXP = amounts::Pay(r.TB_DRAW_EXP, need);
  }
}

// ---- Mileage exchange ----

void Shop_Draw::tobuy_mileage(std::int32_t numb) {
  if (!State_Manager::InputOpen()) return;
  // Keeps the price lookup within the five offers and lets the default case below stand for offer
  // 5 alone.
  if (numb < 1 || numb > 5) return;
  Lobby_Wallet& wallet = RequiredService<Lobby_Wallet>();
  const std::int32_t price = Price_Mileage_Buy[numb];
  // A short balance leaves here before anything has been deducted or granted.
  if (wallet.Now_Mileage() < price) return engine::Input::RefuseShort("mileage", wallet.Now_Mileage(), price);
  // Past this point no branch refuses, so a payment is always followed by its reward. A missing
  // EffectManager costs just the card.
  wallet.Minus_Mileage(price);
  EffectManager* fx = SceneService<EffectManager>();
  GameData& r = RulesRecord::Get();
  switch (numb) {
    case 1:
    case 2: {
      const std::int32_t box = numb == 1 ? 4 : 5;
      wallet.Plus_Box(box, 1);
      if (fx) fx->SystemMessage_Box(box, "+1");
      break;
    }
    case 3:
    case 4: {
      const std::int32_t skin = numb == 3 ? 45 : 49;
      // The skin is fixed, so this skips the roll and leaves the first-draw flags of
      // Get_Skin_Drawed as they are.
      GrantSkin(skin);
      if (fx) fx->SystemMessage_GET_SKIN_1X(skin);
      break;
    }
    // Offer 5 is pet 40, kind 15. A first copy sets the owned flag and the kind's badge; a further
    // one becomes a spare.
    default:
      if (r.Eq_15_Pet_Bool[40]) {
        r.Eq_15_Have[40] = amounts::Grow(r.Eq_15_Have[40], 1);
      } else {
        r.Eq_15_Pet_Bool[40] = true;
        r.Red_On_Equipment[15] = true;
      }
      if (fx) fx->SystemMessage_GETEQ_1X(15, 40);
      break;
  }
  // Saved after the reward is in place, so the price and what it bought are stored together.
  wallet.SAVE_DATA(false);
  PlaySuccess();
  SetUI_Draw_UI();
}
