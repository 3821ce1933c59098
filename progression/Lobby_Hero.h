#pragma once
// The hero page, a part of the lobby controller: stat points and the abilities bought with rubies,
// gold, gems, stones and materials. Its operations and by-name rows are in progression/Lobby_Hero.cpp.

#include <cstdint>

#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "engine/MethodTable.h"
#include "progression/Lobby_Skills.h"

class Lobby_1_Hero_Manager;

class Lobby_Hero : public virtual Lobby_Skills {
 public:
  // The open lobby's part; nullptr while no lobby is open.
  inline static Lobby_Hero* instance = nullptr;
  // The by-name rows of this part, taken into the controller's table.
  static const engine::MethodTable::PartRows<Lobby_Hero>& Rows();

  engine::Handle<Lobby_1_Hero_Manager> Script_1_Hero_Manager;
  void sp_up(std::int32_t numb);
  void toupgrade_ability_Ruby(std::int32_t numb);
  void toupgrade_ability_Gold(std::int32_t numb);
  void toupgrade_ability_Gem(std::int32_t numb);
  void toupgrade_ability_firestone(std::int32_t numb);
  void toupgrade_ability_icestone(std::int32_t numb);
  void toupgrade_ability_material(std::int32_t numb);

 protected:
  ~Lobby_Hero() = default;

 private:
  engine::InstanceClaim<Lobby_Hero> claim_{instance, this, "Lobby_Hero"};
};
