#include "shop/Loading_Fullads.h"

#include "core/save/DataManager.h"
#include "engine/MethodTable.h"
#include "shop/FullAD_Ingame.h"

const engine::MethodTable* Loading_Fullads::Methods() const {
  static const auto table = engine::MethodTable::Of<Loading_Fullads>({
      {"ShowAds", &Loading_Fullads::ShowAds},
  });
  return &table;
}

// Only a hero of level 20 or more, paid fewer than three rewarded videos, sees one.
void Loading_Fullads::ShowAds() {
  DataManager* data = Singleton<DataManager>::Instance();
  if (!data || !data->Check_Fullads_View()) return;
  if (FullAD_Ingame* ads = FullAD_Ingame::instance) ads->ShowAds_Full();
}
