// Operations of the draw shop still to come. Until one is built it logs "not built yet" and
// changes nothing; whoever builds it defines it in its own file and deletes its line here.

#include <string>

#include "engine/Log.h"
#include "shop/Shop_Draw.h"

namespace {
// The text is built at run time from the name each stub passes by hand, so a renamed operation
// needs its string changed too. The std::string comes first because two plain character pointers
// cannot be joined with +.
void Not_Built(const char* operation) {
  engine::Log::Error(std::string("Shop_Draw::") + operation + " is not built yet");
}
}  // namespace

void Shop_Draw::Set_Price_Down() { Not_Built("Set_Price_Down"); }
// BuyFreeSkin and tobuy_mileage both call this after granting. With this body they still run to
// the end, the skin purchase going on to its cloud save, and each leaves one error in the log.
void Shop_Draw::SetUI_Draw_UI() { Not_Built("SetUI_Draw_UI"); }
void Shop_Draw::SetUI_Stream() { Not_Built("SetUI_Stream"); }
// The parameter has no name because the body ignores it, but its type must stay to match the
// declaration. The skin producers do not report to tracking themselves: BuyFreeSkin does so
// through TrackSkinDraw, which is visible in Shop_Draw_Other.cpp alone.
void Shop_Draw::tobuy_skin_gem(std::int32_t) { Not_Built("tobuy_skin_gem"); }
void Shop_Draw::tobuy_skin_box(std::int32_t) { Not_Built("tobuy_skin_box"); }
void Shop_Draw::tobuy_skin_ads(std::int32_t) { Not_Built("tobuy_skin_ads"); }
void Shop_Draw::tobuy_skin_box_11x(std::int32_t) { Not_Built("tobuy_skin_box_11x"); }
void Shop_Draw::tobuy_skin_box_55x(std::int32_t) { Not_Built("tobuy_skin_box_55x"); }
void Shop_Draw::tobuy_skin_gem_11x(std::int32_t) { Not_Built("tobuy_skin_gem_11x"); }
void Shop_Draw::tobuy_skin_gem_55x(std::int32_t) { Not_Built("tobuy_skin_gem_55x"); }
void Shop_Draw::tobuy_skin_1x_free() { Not_Built("tobuy_skin_1x_free"); }
void Shop_Draw::tobuy_skin_11x_free() { Not_Built("tobuy_skin_11x_free"); }
void Shop_Draw::tobuy_skin_55x_free() { Not_Built("tobuy_skin_55x_free"); }
// Whoever builds the weapon and shield purchases should know that DrawListN returns nothing. A
// caller that has taken payment cannot learn from it how many items found room, so free space has
// to be checked before paying.
void Shop_Draw::tobuy_wp_box() { Not_Built("tobuy_wp_box"); }
void Shop_Draw::tobuy_wp_box_11x() { Not_Built("tobuy_wp_box_11x"); }
void Shop_Draw::tobuy_wp_box_55x() { Not_Built("tobuy_wp_box_55x"); }
void Shop_Draw::tobuy_wp_gem(std::int32_t) { Not_Built("tobuy_wp_gem"); }
void Shop_Draw::tobuy_sd_box() { Not_Built("tobuy_sd_box"); }
void Shop_Draw::tobuy_sd_box_11x() { Not_Built("tobuy_sd_box_11x"); }
void Shop_Draw::tobuy_sd_box_55x() { Not_Built("tobuy_sd_box_55x"); }
void Shop_Draw::tobuy_sd_gem(std::int32_t) { Not_Built("tobuy_sd_gem"); }
void Shop_Draw::tobuy_eq_ruby(std::int32_t) { Not_Built("tobuy_eq_ruby"); }
// Get_Eq_Drawed reports its draw to tracking, while Get_Eq_1, Get_eq_11x and Get_eq_55x do not.
// Which of them a new operation calls decides whether the draw is counted.
void Shop_Draw::toopen_free_equipments() { Not_Built("toopen_free_equipments"); }
void Shop_Draw::to_open_daily_quest_11x() { Not_Built("to_open_daily_quest_11x"); }
// The armor group is draw code 1 in RollKind, not one of the item kinds 3 to 8; code 3 would give
// kind 15.
void Shop_Draw::tobuy_eq_armor(std::int32_t) { Not_Built("tobuy_eq_armor"); }
void Shop_Draw::tobuy_eq_necklass(std::int32_t) { Not_Built("tobuy_eq_necklass"); }
void Shop_Draw::tobuy_eq_earing(std::int32_t) { Not_Built("tobuy_eq_earing"); }
void Shop_Draw::tobuy_eq_guader(std::int32_t) { Not_Built("tobuy_eq_guader"); }
void Shop_Draw::tobuy_eq_ring(std::int32_t) { Not_Built("tobuy_eq_ring"); }
void Shop_Draw::tobuy_eq_pet(std::int32_t) { Not_Built("tobuy_eq_pet"); }
// Pets are item kind 15 but draw code 3. Passing 15 as the kind to Get_Eq_1 would reach RollKind's
// default and draw kind 3.
void Shop_Draw::tobuy_pet_box() { Not_Built("tobuy_pet_box"); }
void Shop_Draw::tobuy_pet_box_11x() { Not_Built("tobuy_pet_box_11x"); }
void Shop_Draw::tobuy_pet_box_55x() { Not_Built("tobuy_pet_box_55x"); }
void Shop_Draw::tobuy_ring_box() { Not_Built("tobuy_ring_box"); }
void Shop_Draw::tobuy_ring_box_11x() { Not_Built("tobuy_ring_box_11x"); }
void Shop_Draw::tobuy_ring_box_55x() { Not_Built("tobuy_ring_box_55x"); }
void Shop_Draw::tobuy_armor_box() { Not_Built("tobuy_armor_box"); }
void Shop_Draw::tobuy_armor_box_11x() { Not_Built("tobuy_armor_box_11x"); }
void Shop_Draw::tobuy_armor_box_55x() { Not_Built("tobuy_armor_box_55x"); }
void Shop_Draw::toview_ads(std::int32_t) { Not_Built("toview_ads"); }
void Shop_Draw::tobuy_material_ads() { Not_Built("tobuy_material_ads"); }
// DrawStonesN already puts the stones into the wallet, so a purchase built on it has the price to
// take and the save to make, but no stones to add.
void Shop_Draw::tobuy_estone_gem(std::int32_t) { Not_Built("tobuy_estone_gem"); }
void Shop_Draw::tobuy_estone_box() { Not_Built("tobuy_estone_box"); }
// Get_Eq_Drawed_TB adds the draw experience itself. A purchase that goes through it must not call
// Check_Lvup_Draw_Lv again, or an 11x draw would count as 22.
void Shop_Draw::tobuy_tb_gem(std::int32_t) { Not_Built("tobuy_tb_gem"); }
void Shop_Draw::tobuy_tb_mat(std::int32_t) { Not_Built("tobuy_tb_mat"); }
void Shop_Draw::tobuy_mileage(std::int32_t) { Not_Built("tobuy_mileage"); }
void Shop_Draw::toend_ads(std::int32_t) { Not_Built("toend_ads"); }
void Shop_Draw::tobuy_skin_ads_end(std::int32_t) { Not_Built("tobuy_skin_ads_end"); }
void Shop_Draw::tobuy_material_ads_end() { Not_Built("tobuy_material_ads_end"); }
void Shop_Draw::Get_Eq_1(bool, std::int32_t, std::int32_t) { Not_Built("Get_Eq_1"); }
void Shop_Draw::Get_eq_11x(bool, std::int32_t, std::int32_t) { Not_Built("Get_eq_11x"); }
void Shop_Draw::Get_eq_55x(bool, std::int32_t, std::int32_t) { Not_Built("Get_eq_55x"); }
void Shop_Draw::Get_Eq_Drawed(std::int32_t) { Not_Built("Get_Eq_Drawed"); }
void Shop_Draw::Get_Wp_Drawed(std::int32_t) { Not_Built("Get_Wp_Drawed"); }
void Shop_Draw::Get_Sd_Drawed(std::int32_t) { Not_Built("Get_Sd_Drawed"); }
void Shop_Draw::Get_Wp_1() { Not_Built("Get_Wp_1"); }
void Shop_Draw::Get_Wp_11x() { Not_Built("Get_Wp_11x"); }
void Shop_Draw::Get_Wp_55x() { Not_Built("Get_Wp_55x"); }
void Shop_Draw::Get_Sd_1() { Not_Built("Get_Sd_1"); }
void Shop_Draw::Get_Sd_11x() { Not_Built("Get_Sd_11x"); }
void Shop_Draw::Get_Sd_55x() { Not_Built("Get_Sd_55x"); }
void Shop_Draw::Get_Wp_Index(std::int32_t) { Not_Built("Get_Wp_Index"); }
void Shop_Draw::Get_Skin_Drawed(std::int32_t) { Not_Built("Get_Skin_Drawed"); }
void Shop_Draw::Get_Skin_Drawed_11x(std::int32_t) { Not_Built("Get_Skin_Drawed_11x"); }
void Shop_Draw::Get_Skin_Drawed_55x(std::int32_t) { Not_Built("Get_Skin_Drawed_55x"); }
void Shop_Draw::Get_estone_Drawed(std::int32_t) { Not_Built("Get_estone_Drawed"); }
void Shop_Draw::Get_estone_1() { Not_Built("Get_estone_1"); }
void Shop_Draw::Get_estone_11x() { Not_Built("Get_estone_11x"); }
void Shop_Draw::Get_estone_11x_ads() { Not_Built("Get_estone_11x_ads"); }
void Shop_Draw::Get_Eq_Drawed_TB(std::int32_t) { Not_Built("Get_Eq_Drawed_TB"); }
void Shop_Draw::Get_Eq_TB_1x() { Not_Built("Get_Eq_TB_1x"); }
void Shop_Draw::Get_eq_TB_11x() { Not_Built("Get_eq_TB_11x"); }
void Shop_Draw::Get_eq_TB_55x() { Not_Built("Get_eq_TB_55x"); }
void Shop_Draw::Check_Lvup_Draw_Lv(std::int32_t) { Not_Built("Check_Lvup_Draw_Lv"); }
