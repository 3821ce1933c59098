#pragma once
// The draw shop of the lobby's shop page, and every draw of the game. One class over three
// files:
//   shop/Shop_Draw.cpp        prices, the tab's refresh and cooldown labels, every purchase,
//                             the advertisement rows and their completions
//   shop/Shop_Draw_Equip.cpp  equipment draws: weapons and shields into the lists, the other
//                             kinds by owned flag and spare copies
//   shop/Shop_Draw_Other.cpp  skins, enhancement stones, TB items, the mileage exchange
// The producers (Get_...) write the save record, play their sound and open the result card;
// they neither test the input lock nor take money nor save: the caller does. Other screens
// (crafting, quests, check-in, advertisements) reach them through `instance`.

#include <cstdint>
#include <string>
#include <vector>

#include "core/FixedArray.h"
#include "core/HookSlot.h"
#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class Lobby_Wallet;
class UI_TB_VIEW;
struct GameData;

// The box kinds of the wallet that the draws take and give.
enum class BoxIndex : std::int32_t {
  SkinNormal = 1,
  SkinRare = 2,
  Weapon = 4,
  Shield = 5,
  Armor = 6,
  Ring = 7,
  Pet = 8,
  Stone = 9,
};

// The kind argument of the stacked-equipment draws.
enum class EqDrawKind : std::int32_t {
  Any = 0,
  ArmorGroup = 1,
  Ring = 2,
  Pet = 3,
  Necklace = 9,
  Earring = 10,
  Guard = 12,
};

class Shop_Draw : public engine::Component {
 public:
  using Objects = SceneList<engine::SceneObject>;
  using Sprites = SceneList<engine::Sprite>;
  using Labels = SceneList<engine::Label>;
  using Prices = FixedArray<std::int32_t, 10>;

  static Shop_Draw* instance;
  // A scene may lack it (the lobby's draw shop: the map and the battle have none).
  static constexpr bool SceneMayLack = true;

  // ---- Prices, by the draw's price slot (1 single, 2 eleven, 3 fifty-five); set on the first frame ----
  Prices Price_Skin_Draw{"Price_Skin_Draw"};
  Prices Price_Draw_Box{"Price_Draw_Box"};
  Prices Price_Wp_Draw{"Price_Wp_Draw"};
  Prices Price_Shield_Draw{"Price_Shield_Draw"};
  Prices Price_Armor_Draw{"Price_Armor_Draw"};
  Prices Price_Ring_Draw{"Price_Ring_Draw"};
  Prices Price_Pet_Draw{"Price_Pet_Draw"};
  Prices Price_Necklass_Draw{"Price_Necklass_Draw"};
  Prices Price_Earing_Draw{"Price_Earing_Draw"};
  Prices Price_Guarder_Draw{"Price_Guarder_Draw"};
  Prices Price_Eq_Draw{"Price_Eq_Draw"};
  Prices Price_Estone_Draw{"Price_Estone_Draw"};
  Prices Price_TB_Draw{"Price_TB_Draw"};
  Prices Price_TB_Draw_Mat{"Price_TB_Draw_Mat"};
  FixedArray<std::int32_t, 20> Price_Mileage_Buy{"Price_Mileage_Buy"};

  // Prefix of the skin advertisement cooldowns (text 57), fetched at creation.
  std::string str_data_free;

  // ---- Scene data ----
  // Skin single rows: [1] normal single, [2] rare single, [3] rare eleven.
  Objects BTN_BUY_SKIN_ADS{"BTN_BUY_SKIN_ADS"};
  Objects BTN_BUY_SKIN_BOX{"BTN_BUY_SKIN_BOX"};
  Objects BTN_BUY_SKIN_GEM{"BTN_BUY_SKIN_GEM"};
  Labels Label_Price_Buy_Skins{"Label_Price_Buy_Skins"};
  Sprites Sprite_Buy_Skins{"Sprite_Buy_Skins"};
  Labels Label_Skin_Box_Have{"Label_Skin_Box_Have"};
  Labels Label_LastTime_Skin_Ads{"Label_LastTime_Skin_Ads"};
  // The rare fifty-five row.
  engine::Handle<engine::Label> Label_Price_Buy_Skins_55x;
  engine::Handle<engine::Sprite> Sprite_Buy_Skins_55x;
  engine::Handle<engine::Label> Label_Skin_55x_Box_Have;
  engine::Handle<engine::SceneObject> BTN_BUY_SKIN_BOX_55x;
  engine::Handle<engine::SceneObject> BTN_BUY_SKIN_GEM_55x;
  // Boxed equipment rows: [0] box single, [1] gem single, [2] gem eleven, [3] box eleven,
  // [4] box fifty-five, [5] gem fifty-five.
  Objects BTN_BUY_WP{"BTN_BUY_WP"};
  Objects BTN_BUY_SD{"BTN_BUY_SD"};
  Objects BTN_BUY_ARMOR{"BTN_BUY_ARMOR"};
  Objects BTN_BUY_RING{"BTN_BUY_RING"};
  Objects BTN_BUY_PET{"BTN_BUY_PET"};
  Labels Label_Price_WP{"Label_Price_WP"};
  Labels Label_Price_SD{"Label_Price_SD"};
  Labels Label_Price_Armor{"Label_Price_Armor"};
  Labels Label_Price_Ring{"Label_Price_Ring"};
  Labels Label_Price_Pet{"Label_Price_Pet"};
  Sprites Sprite_Buy_Wp{"Sprite_Buy_Wp"};
  Sprites Sprite_Buy_Sd{"Sprite_Buy_Sd"};
  Sprites Sprite_Buy_Armor{"Sprite_Buy_Armor"};
  Sprites Sprite_Buy_Ring{"Sprite_Buy_Ring"};
  Sprites Sprite_Buy_Pet{"Sprite_Buy_Pet"};
  // Gem-only rows, [1]-[3].
  Labels Label_Price_9_Necklass{"Label_Price_9_Necklass"};
  Sprites Sprite_Buy_9_Necklass{"Sprite_Buy_9_Necklass"};
  Labels Label_Price_10_Earing{"Label_Price_10_Earing"};
  Sprites Sprite_Buy_10_Earing{"Sprite_Buy_10_Earing"};
  Labels Label_Price_12_Guarder{"Label_Price_12_Guarder"};
  Sprites Sprite_Buy_12_Guarder{"Sprite_Buy_12_Guarder"};
  // Ruby row, [1]-[3].
  Labels Label_Price_Eq{"Label_Price_Eq"};
  Sprites Sprite_Buy_Eq{"Sprite_Buy_Eq"};
  // Stones, [1]-[2].
  Labels Label_Price_Estone{"Label_Price_Estone"};
  Sprites Sprite_Buy_Estone{"Sprite_Buy_Estone"};
  Objects BTN_BUY_ESTONE{"BTN_BUY_ESTONE"};
  // [0] the stone advertisement button, [1] its waiting twin.
  Objects BTN_BUY_MAT_ADS{"BTN_BUY_MAT_ADS"};
  engine::Handle<engine::Label> Label_LastTime_Mat_Ads;
  // TB row.
  engine::Handle<UI_TB_VIEW> UI_TB_INVEN;
  Labels Label_Price_TB{"Label_Price_TB"};
  Sprites Sprite_Buy_TB{"Sprite_Buy_TB"};
  Labels Label_Price_TB_MAT{"Label_Price_TB_MAT"};
  Sprites Sprite_Buy_TB_MAT{"Sprite_Buy_TB_MAT"};
  // Mileage offers, [1]-[5].
  Sprites Sprite_Buy_Mileage{"Sprite_Buy_Mileage"};
  Labels Label_Price_Mileage{"Label_Price_Mileage"};
  // Free rare skins of the day: [0] the free button, [1] the taken-today marker.
  Objects BTN_SKIN_DRAW_1X_FREE{"BTN_SKIN_DRAW_1X_FREE"};
  Objects BTN_SKIN_DRAW_11X_FREE{"BTN_SKIN_DRAW_11X_FREE"};
  Objects BTN_SKIN_DRAW_55X_FREE{"BTN_SKIN_DRAW_55X_FREE"};
  // By shop timer 0-19; entries may be empty.
  Objects Btn_Ads_On{"Btn_Ads_On"};
  Objects Btn_Ads_Locked{"Btn_Ads_Locked"};
  Labels Label_Ads_Time{"Label_Ads_Time"};

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

  // ---- The tab ----
  void Set_Price_Down();
  void SetUI_Draw_UI();
  void SetUI_Stream();

  // ---- Purchases (button actions) ----
  void tobuy_skin_gem(std::int32_t type);
  void tobuy_skin_box(std::int32_t type);
  void tobuy_skin_ads(std::int32_t type);
  void tobuy_skin_box_11x(std::int32_t type);
  void tobuy_skin_box_55x(std::int32_t type);
  void tobuy_skin_gem_11x(std::int32_t type);
  void tobuy_skin_gem_55x(std::int32_t type);
  void tobuy_skin_1x_free();
  void tobuy_skin_11x_free();
  void tobuy_skin_55x_free();
  void tobuy_wp_box();
  void tobuy_wp_box_11x();
  void tobuy_wp_box_55x();
  void tobuy_wp_gem(std::int32_t type);
  void tobuy_sd_box();
  void tobuy_sd_box_11x();
  void tobuy_sd_box_55x();
  void tobuy_sd_gem(std::int32_t type);
  void tobuy_eq_ruby(std::int32_t type);
  void toopen_free_equipments();
  void to_open_daily_quest_11x();
  void tobuy_eq_armor(std::int32_t type);
  void tobuy_eq_necklass(std::int32_t type);
  void tobuy_eq_earing(std::int32_t type);
  void tobuy_eq_guader(std::int32_t type);
  void tobuy_eq_ring(std::int32_t type);
  void tobuy_eq_pet(std::int32_t type);
  void tobuy_pet_box();
  void tobuy_pet_box_11x();
  void tobuy_pet_box_55x();
  void tobuy_ring_box();
  void tobuy_ring_box_11x();
  void tobuy_ring_box_55x();
  void tobuy_armor_box();
  void tobuy_armor_box_11x();
  void tobuy_armor_box_55x();
  void toview_ads(std::int32_t numb);
  void tobuy_material_ads();
  void tobuy_estone_gem(std::int32_t type);
  void tobuy_estone_box();
  void tobuy_tb_gem(std::int32_t type);
  void tobuy_tb_mat(std::int32_t type);
  void tobuy_mileage(std::int32_t numb);

  // ---- Advertisement completions (called by the advertisement service) ----
  void toend_ads(std::int32_t numb);
  void tobuy_skin_ads_end(std::int32_t type);
  void tobuy_material_ads_end();

  // ---- Equipment draws ----
  // Stacked kinds: random-rarity flag, rarity (99 with the flag: the normal odds; any other
  // with the flag: the gem odds; without the flag: that rarity), EqDrawKind.
  void Get_Eq_1(bool random_rare, std::int32_t rare, std::int32_t kind);
  void Get_eq_11x(bool random_rare, std::int32_t rare, std::int32_t kind);
  void Get_eq_55x(bool random_rare, std::int32_t rare, std::int32_t kind);
  // Any kind by code (0 one at gem odds, 1 one, 2 and 9 eleven, 3 fifty-five at normal odds).
  void Get_Eq_Drawed(std::int32_t code);
  // Weapons and shields by code (0 and 1 one, 2 eleven, 3 fifty-five), at the gem odds.
  void Get_Wp_Drawed(std::int32_t code);
  void Get_Sd_Drawed(std::int32_t code);
  void Get_Wp_1();
  void Get_Wp_11x();
  void Get_Wp_55x();
  void Get_Sd_1();
  void Get_Sd_11x();
  void Get_Sd_55x();
  // One given weapon, when the list has room.
  void Get_Wp_Index(std::int32_t index);

  // ---- Skins, stones, TB items ----
  void Get_Skin_Drawed(std::int32_t type);
  void Get_Skin_Drawed_11x(std::int32_t type);
  void Get_Skin_Drawed_55x(std::int32_t type);
  void Get_estone_Drawed(std::int32_t code);
  void Get_estone_1();
  void Get_estone_11x();
  void Get_estone_11x_ads();
  void Get_Eq_Drawed_TB(std::int32_t code);
  void Get_Eq_TB_1x();
  void Get_eq_TB_11x();
  void Get_eq_TB_55x();
  void Check_Lvup_Draw_Lv(std::int32_t numb);

 private:
  // The shared paths behind the near-alike operations.
  enum class Pay : std::int32_t { Gem, Ruby, Box, Material49, Free };
  enum class Cloud : std::int32_t { None, Draw, Always };
  struct Purchase;
  void Buy(const Purchase& purchase);
  void BuySkin(std::int32_t type, std::int32_t count, Pay pay);
  void BuyFreeSkin(std::int32_t flag, std::int32_t count);
  void BuyEqGem(std::int32_t kind, std::int32_t slot, const Prices& prices, bool cloud_always);
  void BuyEqBox(std::int32_t kind, BoxIndex box, std::int32_t count);
  void BuyWeaponShield(bool shield, std::int32_t count, Pay pay);
  void BuyTB(std::int32_t slot, Pay pay);
  void DrawEqN(bool random_rare, std::int32_t rare, std::int32_t kind, std::int32_t count);
  void DrawListN(bool shield, std::int32_t count, bool first_rule);
  void DrawSkinsN(std::int32_t type, std::int32_t count);
  void DrawStonesN(bool rare_odds, std::int32_t count);
  void DrawTBN(std::int32_t count);
  std::int32_t RollSkin(std::int32_t type) const;
  void GrantSkin(std::int32_t skin);
  std::int32_t RollStone(bool rare_odds) const;
  void ArmTimer(std::int32_t timer, float seconds);
  bool TimerRunning(std::int32_t timer) const;
  float TimerLeft(std::int32_t timer) const;
  // The draw tab's redraw, part by part.
  void DrawPrices(const Lobby_Wallet& w);
  void DrawSkinRows(const Lobby_Wallet& w);
  void DrawFreeAndVideoButtons(const GameData& r);
  // Asks the advertisement service for a rewarded video; without one, logs and pays nothing.
  void RequestVideo(std::int32_t code);

  HookLease redrawLease_;
  HookLeases rewardLeases_;
  engine::InstanceClaim<Shop_Draw> claim_{instance, this, "Shop_Draw"};
};
