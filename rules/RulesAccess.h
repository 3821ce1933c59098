#pragma once
// How a screen reaches the rules objects and the save record: anew on each call, as a cloud load
// may replace the record, and through RulesInstance, so a scene without the rules object stops
// with one message instead of a stray read.

#include "core/save/GameDataFwd.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesInstance.h"
#include "rules/Unlock_Lv_Manager.h"

namespace rules_access {

inline DataBaseScript& Rules() { return RulesInstance(DataBaseScript::instance, "DataBaseScript"); }
GameData& Record();
inline Unlock_Lv_Manager& Unlock() { return RulesInstance(Unlock_Lv_Manager::instance, "Unlock_Lv_Manager"); }
inline DB_Dungeon_Manager& Dungeons() { return RulesInstance(DB_Dungeon_Manager::instance, "DB_Dungeon_Manager"); }
inline const DB_Equipment_Manager& Catalogue() {
  return RulesInstance(DB_Equipment_Manager::instance, "DB_Equipment_Manager");
}

}  // namespace rules_access
