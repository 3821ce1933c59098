// The scene values of Database_Sp.

#include "rules/Database_Sp.h"

const std::vector<ConfigField<Database_Sp>>& Database_Sp::ConfigFields() {
  // Every ability 0 to 26 needs its ids; the arrays hold 50.
  static const std::vector<ConfigField<Database_Sp>> fields = {
      SceneValues("Sp_Name_Int", &Database_Sp::Sp_Name_Int, 27),
      SceneValues("Sp_Infor_Int", &Database_Sp::Sp_Infor_Int, 27),
  };
  return fields;
}
