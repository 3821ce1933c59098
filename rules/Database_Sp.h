#pragma once
// Names, labels and icons of the 26 abilities (sp_index). Per-scene singleton.

#include <cstdint>
#include <string>
#include <vector>
#include "engine/Component.h"
#include "engine/InstanceClaim.h"

#include "rules/RuleArrays.h"
#include "rules/RulesConfig.h"
#include "rules/SceneArray.h"

class Database_Sp : public engine::Component {
 public:
  static Database_Sp* instance;

  // Text ids per ability index, from the scene data: the name text and the UI text of its description.
  SceneArray<int32_t, 50> Sp_Name_Int{"Sp_Name_Int"};
  SceneArray<int32_t, 50> Sp_Infor_Int{"Sp_Infor_Int"};

  // Label, sign and unit as the ability lists show them; all empty outside 1 to 26.
  TextTriple Get_String_Ab_Name_Array(int32_t sp_index) const;
  std::string Get_String_Sp_Name(int32_t sp_index) const;
  std::string Get_Sprite_Name_Sp(int32_t sp_index) const;
  std::string Get_Name_Sp(int32_t sp_index) const;
  std::string Get_Name_Sp_Value(int32_t sp_index) const;

  static const char* ConfigName() { return "Database_Sp"; }
  static const std::vector<ConfigField<Database_Sp>>& ConfigFields();

 private:
  engine::InstanceClaim<Database_Sp> claim_{instance, this, "Database_Sp"};
};
