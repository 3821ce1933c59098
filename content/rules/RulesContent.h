#pragma once
// The rules configuration of the shipped content: the values each scene sets on its rules
// objects (unlock levels, item counts per kind, stage counts, ability text ids ...).

#include <string_view>

#include "rules/RulesConfig.h"

namespace engine {
class SceneObject;
}

class RulesContent {
 public:
  // The configuration as shipped (JSON).
  static std::string_view Text();
  // The configuration, read and checked on first use; a bad one throws RulesConfigError.
  static const RulesConfig& Config();
  // Puts the seven rules objects on a scene object, each set from the configuration before its
  // creation callback: DataBaseScript, DB_Equipment_Manager, DB_Dungeon_Manager, Database_Etc,
  // Database_Sp, Unlock_Lv_Manager and Random_Manager.
  static void AddTo(engine::SceneObject& object);
};
