#pragma once
// How a screen reaches the rules objects and the save record: anew on each call, as a cloud load
// may replace the record, and through RequiredService, so a scene without the rules object stops
// with one message, naming the screen's call, instead of a stray read.

#include "core/SceneService.h"
#include "core/save/GameDataFwd.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Unlock_Lv_Manager.h"

namespace rules_access {

using Caller = ServiceCaller;

inline DataBaseScript& Rules(Caller caller = Caller::current()) { return RequiredService<DataBaseScript>(caller); }
GameData& Record();
inline Unlock_Lv_Manager& Unlock(Caller caller = Caller::current()) {
  return RequiredService<Unlock_Lv_Manager>(caller);
}
inline DB_Dungeon_Manager& Dungeons(Caller caller = Caller::current()) {
  return RequiredService<DB_Dungeon_Manager>(caller);
}
inline const DB_Equipment_Manager& Catalogue(Caller caller = Caller::current()) {
  return RequiredService<DB_Equipment_Manager>(caller);
}

}  // namespace rules_access
