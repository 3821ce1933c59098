/*
 * Loads one of two scenes named in the scene data, depending on the stored consent answer.
 */
#include "core/startup/GDPR_YET_SCENE.h"

#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"

GDPR_YET_SCENE* GDPR_YET_SCENE::instance = nullptr;

void GDPR_YET_SCENE::toscene_go() {
  // The setting is read at the call, so an answer stored after this object was created still
  // counts.
  engine::Scenes::Load(engine::Settings::GetInt("GDPR_COUNTY_AGREE") != 0 ? NextScne_Agreed : NextScne);
}

const engine::MethodTable* GDPR_YET_SCENE::Methods() const {
  static const auto table = engine::MethodTable::Of<GDPR_YET_SCENE>({
      {"toscene_go", &GDPR_YET_SCENE::toscene_go},
  });
  return &table;
}
