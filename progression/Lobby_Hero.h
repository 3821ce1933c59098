#pragma once
// The hero page, a part of the lobby controller: stat points and the abilities bought with rubies,
// gold, gems, stones and materials. Its operations and by-name rows are in progression/Lobby_Hero.cpp.

#include <cstdint>

#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "lobby/Lobby_Part.h"
#include "progression/Lobby_Skills.h"

class Lobby_1_Hero_Manager;

class Lobby_Hero : public virtual Lobby_Skills {
 public:
  // The open lobby seen as this part; nullptr while no lobby is open.
  static Lobby_Hero* Live() { return live_; }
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
  inline static Lobby_Hero* live_ = nullptr;
  Lobby_Part_Claim<Lobby_Hero> liveClaim_{live_, this};
};
