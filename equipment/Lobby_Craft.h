#pragma once
// The crafting workshop, a part of the lobby controller: materials, cards, weapons, shields,
// equipment, pets and rings, one or eleven at a time. Its operations and by-name rows are in
// equipment/Lobby_Craft.cpp.

#include <cstdint>

#include "engine/InstanceClaim.h"
#include "engine/MethodTable.h"
#include "lobby/Lobby_Pages.h"

class Lobby_Craft : public virtual Lobby_Pages {
 public:
  // The open lobby's part; nullptr while no lobby is open.
  inline static Lobby_Craft* instance = nullptr;
  // The by-name rows of this part, taken into the controller's table.
  static const engine::MethodTable::PartRows<Lobby_Craft>& Rows();

  void tocraft_material(std::int32_t index_);
  void tocraft_material_10x(std::int32_t index_);
  void tocraft_card(std::int32_t numb_);
  void tocraft_wp(std::int32_t wp_rare_);
  void tocraft_wp_11x(std::int32_t wp_rare_);
  void tocraft_sd(std::int32_t wp_rare_);
  void tocraft_sd_11x(std::int32_t wp_rare_);
  void tocraft_eq(std::int32_t eq_rare_);
  void tocraft_eq_11x(std::int32_t eq_rare_);
  void tocraft_pet(std::int32_t eq_rare_);
  void tocraft_pet_11x(std::int32_t eq_rare_);
  void tocraft_ring(std::int32_t eq_rare_);
  void tocraft_ring_11x(std::int32_t eq_rare_);
  void tocraft_all_eq(std::int32_t eq_type_, std::int32_t eq_rare_);
  void tocraft_eq_all_11x(std::int32_t eq_type_, std::int32_t eq_rare_);

 protected:
  ~Lobby_Craft() = default;

 private:
  engine::InstanceClaim<Lobby_Craft> claim_{instance, this, "Lobby_Craft"};
};
