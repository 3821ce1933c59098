#include "shop/Shop_Draw.h"

#include "core/DataTableManager.h"
#include "engine/MethodTable.h"
#include "lobby/LobbyScreens.h"

Shop_Draw* Shop_Draw::instance = nullptr;

const engine::MethodTable* Shop_Draw::Methods() const {
  static const auto table = engine::MethodTable::Of<Shop_Draw>({
      {"Set_Price_Down", &Shop_Draw::Set_Price_Down},
      {"SetUI_Draw_UI", &Shop_Draw::SetUI_Draw_UI},
      {"SetUI_Stream", &Shop_Draw::SetUI_Stream},
      {"tobuy_skin_gem", &Shop_Draw::tobuy_skin_gem},
      {"tobuy_skin_box", &Shop_Draw::tobuy_skin_box},
      {"tobuy_skin_ads", &Shop_Draw::tobuy_skin_ads},
      {"tobuy_skin_box_11x", &Shop_Draw::tobuy_skin_box_11x},
      {"tobuy_skin_box_55x", &Shop_Draw::tobuy_skin_box_55x},
      {"tobuy_skin_gem_11x", &Shop_Draw::tobuy_skin_gem_11x},
      {"tobuy_skin_gem_55x", &Shop_Draw::tobuy_skin_gem_55x},
      {"tobuy_skin_1x_free", &Shop_Draw::tobuy_skin_1x_free},
      {"tobuy_skin_11x_free", &Shop_Draw::tobuy_skin_11x_free},
      {"tobuy_skin_55x_free", &Shop_Draw::tobuy_skin_55x_free},
      {"tobuy_wp_box", &Shop_Draw::tobuy_wp_box},
      {"tobuy_wp_box_11x", &Shop_Draw::tobuy_wp_box_11x},
      {"tobuy_wp_box_55x", &Shop_Draw::tobuy_wp_box_55x},
      {"tobuy_wp_gem", &Shop_Draw::tobuy_wp_gem},
      {"tobuy_sd_box", &Shop_Draw::tobuy_sd_box},
      {"tobuy_sd_box_11x", &Shop_Draw::tobuy_sd_box_11x},
      {"tobuy_sd_box_55x", &Shop_Draw::tobuy_sd_box_55x},
      {"tobuy_sd_gem", &Shop_Draw::tobuy_sd_gem},
      {"tobuy_eq_ruby", &Shop_Draw::tobuy_eq_ruby},
      {"toopen_free_equipments", &Shop_Draw::toopen_free_equipments},
      {"to_open_daily_quest_11x", &Shop_Draw::to_open_daily_quest_11x},
      {"tobuy_eq_armor", &Shop_Draw::tobuy_eq_armor},
      {"tobuy_eq_necklass", &Shop_Draw::tobuy_eq_necklass},
      {"tobuy_eq_earing", &Shop_Draw::tobuy_eq_earing},
      {"tobuy_eq_guader", &Shop_Draw::tobuy_eq_guader},
      {"tobuy_eq_ring", &Shop_Draw::tobuy_eq_ring},
      {"tobuy_eq_pet", &Shop_Draw::tobuy_eq_pet},
      {"tobuy_pet_box", &Shop_Draw::tobuy_pet_box},
      {"tobuy_pet_box_11x", &Shop_Draw::tobuy_pet_box_11x},
      {"tobuy_pet_box_55x", &Shop_Draw::tobuy_pet_box_55x},
      {"tobuy_ring_box", &Shop_Draw::tobuy_ring_box},
      {"tobuy_ring_box_11x", &Shop_Draw::tobuy_ring_box_11x},
      {"tobuy_ring_box_55x", &Shop_Draw::tobuy_ring_box_55x},
      {"tobuy_armor_box", &Shop_Draw::tobuy_armor_box},
      {"tobuy_armor_box_11x", &Shop_Draw::tobuy_armor_box_11x},
      {"tobuy_armor_box_55x", &Shop_Draw::tobuy_armor_box_55x},
      {"toview_ads", &Shop_Draw::toview_ads},
      {"tobuy_material_ads", &Shop_Draw::tobuy_material_ads},
      {"tobuy_estone_gem", &Shop_Draw::tobuy_estone_gem},
      {"tobuy_estone_box", &Shop_Draw::tobuy_estone_box},
      {"tobuy_tb_gem", &Shop_Draw::tobuy_tb_gem},
      {"tobuy_tb_mat", &Shop_Draw::tobuy_tb_mat},
      {"tobuy_mileage", &Shop_Draw::tobuy_mileage},
      {"toend_ads", &Shop_Draw::toend_ads},
      {"tobuy_skin_ads_end", &Shop_Draw::tobuy_skin_ads_end},
      {"tobuy_material_ads_end", &Shop_Draw::tobuy_material_ads_end},
      {"Get_Eq_Drawed", &Shop_Draw::Get_Eq_Drawed},
      {"Get_Wp_Drawed", &Shop_Draw::Get_Wp_Drawed},
      {"Get_Sd_Drawed", &Shop_Draw::Get_Sd_Drawed},
      {"Get_Wp_1", &Shop_Draw::Get_Wp_1},
      {"Get_Wp_11x", &Shop_Draw::Get_Wp_11x},
      {"Get_Wp_55x", &Shop_Draw::Get_Wp_55x},
      {"Get_Sd_1", &Shop_Draw::Get_Sd_1},
      {"Get_Sd_11x", &Shop_Draw::Get_Sd_11x},
      {"Get_Sd_55x", &Shop_Draw::Get_Sd_55x},
      {"Get_Wp_Index", &Shop_Draw::Get_Wp_Index},
      {"Get_Skin_Drawed", &Shop_Draw::Get_Skin_Drawed},
      {"Get_Skin_Drawed_11x", &Shop_Draw::Get_Skin_Drawed_11x},
      {"Get_Skin_Drawed_55x", &Shop_Draw::Get_Skin_Drawed_55x},
      {"Get_estone_Drawed", &Shop_Draw::Get_estone_Drawed},
      {"Get_estone_1", &Shop_Draw::Get_estone_1},
      {"Get_estone_11x", &Shop_Draw::Get_estone_11x},
      {"Get_estone_11x_ads", &Shop_Draw::Get_estone_11x_ads},
      {"Get_Eq_Drawed_TB", &Shop_Draw::Get_Eq_Drawed_TB},
      {"Get_Eq_TB_1x", &Shop_Draw::Get_Eq_TB_1x},
      {"Get_eq_TB_11x", &Shop_Draw::Get_eq_TB_11x},
      {"Get_eq_TB_55x", &Shop_Draw::Get_eq_TB_55x},
      {"Check_Lvup_Draw_Lv", &Shop_Draw::Check_Lvup_Draw_Lv},
  });
  return &table;
}

void Shop_Draw::OnCreate() {
  redrawLease_ = LobbyScreens::SetUI_Draw_UI.Hold(this, [this] { SetUI_Draw_UI(); });
  if (DataTableManager::Instance) str_data_free = DataTableManager::Instance->GetLanguageData(57);
}

void Shop_Draw::OnFirstFrame() {
  Set_Price_Down();
  SetUI_Draw_UI();
}

void Shop_Draw::OnFrame() { SetUI_Stream(); }
