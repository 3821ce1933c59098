#pragma once
// The rules objects' scene data in the shipped content (unlock levels, item counts per kind, stage
// counts, ability text ids ...), set by builders as every scene sets its fields.

#include <string_view>

#include "engine/EngineFwd.h"
#include "rules/RulesConfig.h"

class DataBaseScript;
class DB_Equipment_Manager;
class Database_Sp;
class Unlock_Lv_Manager;

class RulesContent {
 public:
  // The scene values of each configured rules class.
  static void Set(DataBaseScript& d);
  static void Set(DB_Equipment_Manager& e);
  static void Set(Unlock_Lv_Manager& u);
  static void Set(Database_Sp& s);

  // The same values as configuration text (JSON), for checks and for tests that start from the
  // shipped values and change a few.
  static std::string_view Text();
  // That text read and checked on first use; a bad one throws RulesConfigError.
  static const RulesConfig& Config();
  // Puts the seven rules objects on a scene object, each set by its builder before its creation
  // callback: DataBaseScript, DB_Equipment_Manager, Unlock_Lv_Manager, Database_Sp,
  // DB_Dungeon_Manager, Database_Etc and Random_Manager.
  static void AddTo(engine::SceneObject& object);
};
