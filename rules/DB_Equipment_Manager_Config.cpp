// The scene values of the catalogue and the limits the save record sets on them.

#include "rules/DB_Equipment_Manager.h"
#include "rules/Vocabulary.h"

const std::vector<ConfigField<DB_Equipment_Manager>>& DB_Equipment_Manager::ConfigFields() {
  // Kinds 0 to 21 are in use; the scene may leave the spare entries out.
  static const std::vector<ConfigField<DB_Equipment_Manager>> fields = {
      SceneValues("MAX_EQ_INDEX", &DB_Equipment_Manager::MAX_EQ_INDEX, 22),
  };
  return fields;
}

int32_t DB_Equipment_Manager::RecordCapacity(int32_t eq_type) {
  switch (eq_type) {
    case Vocabulary::Charm:
    case Vocabulary::Rune:
      return 999;
    case Vocabulary::Artifact:
      return 499;
    case Vocabulary::Tb:
    case Vocabulary::Adventurer:
      return 99;
    default:
      return eq_type >= 0 && eq_type <= 21 ? 199 : 0;
  }
}
