// Set-up of the rule book: the per-scene singleton and its design constants.

#include "rules/DataBaseScript.h"

#include "core/SceneService.h"
#include "core/State_Manager.h"
#include "engine/SceneObject.h"

// Ties the rule book to the life of its scene and names the limits that scene data can set. On
// creation it raises its ready flag on State_Manager, if the scene has one, and then offers its
// ice-stone methods through CoreUpHooks; on destruction it takes them back. ConfigFields pairs
// text keys with members that other rules read, such as the stage counts by game mode and the
// upper end of the magic shop draw. The pointer starts out null, so it is of no use before the
// service exists.
DataBaseScript* DataBaseScript::instance = nullptr;

void DataBaseScript::OnCreate() {
  // Readiness flag of the rules service; the lobby waits for it.
  if (State_Manager* state = SceneService<State_Manager>()) state->ON_DataBaseManager = true;
  // Hands three methods to CoreUpHooks as lambdas that hold this object; their handles are
  // collected in hooks_.
  FillStoneHooks();
  // Core shows ranks and scores in the rule book's number format.
}

// The hooked lambdas capture this, so they must be gone before the object is, or a later call
// would reach freed memory.
void DataBaseScript::OnDestroy() { hooks_.Release(); }

const std::vector<ConfigField<DataBaseScript>>& DataBaseScript::ConfigFields() {
  using D = DataBaseScript;
  // Passed for the values marked optional; entries without it, such as SKILL_UPGRADE_MAX_LV, take
  // the default need of SceneValue.
  constexpr ConfigNeed kDefaulted = ConfigNeed::Optional;
  // Built once, on the first call, and shared by all callers. It holds member pointers and no
  // values, so the same list fits every instance.
  static const std::vector<ConfigField<D>> fields = {
      SceneValue("MAX_HERO_LV", &D::MAX_HERO_LV, kDefaulted),
      SceneValue("WEAPON_UPGRADE_MAX_LV", &D::WEAPON_UPGRADE_MAX_LV, kDefaulted),
      SceneValue("MAX_SKINCL_INDEX", &D::MAX_SKINCL_INDEX, kDefaulted),
      SceneValue("MAX_MONCL_INDEX", &D::MAX_MONCL_INDEX, kDefaulted),
      SceneValue("MAX_EQCL_INDEX", &D::MAX_EQCL_INDEX, kDefaulted),
      SceneValue("MAX_EQCL2_INDEX", &D::MAX_EQCL2_INDEX, kDefaulted),
      SceneValue("MAX_MATCL_INDEX", &D::MAX_MATCL_INDEX, kDefaulted),
      SceneValue("MAX_WP_CL_INDEX", &D::MAX_WP_CL_INDEX, kDefaulted),
      SceneValue("MAX_SD_CL_INDEX", &D::MAX_SD_CL_INDEX, kDefaulted),
      SceneValue("MAX_SKIN_PIECE_CL_INDEX", &D::MAX_SKIN_PIECE_CL_INDEX, kDefaulted),
      SceneValue("MAX_P_SKILL_INDEX", &D::MAX_P_SKILL_INDEX, kDefaulted),
      SceneValue("SKILL_UPGRADE_MAX_LV", &D::SKILL_UPGRADE_MAX_LV),
      SceneValue("MAX_MAGICSHOP_INDEX", &D::MAX_MAGICSHOP_INDEX, kDefaulted),
      SceneValue("MAX_QUEST_LV", &D::MAX_QUEST_LV, kDefaulted),
      SceneValue("MAX_QUEST_LV_REPEAT", &D::MAX_QUEST_LV_REPEAT, kDefaulted),
      SceneValue("MAX_CHAPTER", &D::MAX_CHAPTER, kDefaulted),
      SceneValue("MAX_MODE_0_MISSION", &D::MAX_MODE_0_MISSION),
      SceneValue("MAX_MODE_1_DARKCASTLE", &D::MAX_MODE_1_DARKCASTLE),
      SceneValue("MAX_MODE_2_BEAST", &D::MAX_MODE_2_BEAST),
      SceneValue("MAX_MODE_4_NAZARIC", &D::MAX_MODE_4_NAZARIC, kDefaulted),
      SceneValue("MAX_MODE_5", &D::MAX_MODE_5, kDefaulted),
      SceneValue("MAX_MODE_6", &D::MAX_MODE_6, kDefaulted),
      SceneValue("MAX_MODE_7", &D::MAX_MODE_7, kDefaulted),
      SceneValue("MAX_MODE_8", &D::MAX_MODE_8, kDefaulted),
      SceneValue("MAX_MODE_9", &D::MAX_MODE_9, kDefaulted),
      SceneValue("MAX_MODE_9_TYPE", &D::MAX_MODE_9_TYPE, kDefaulted),
      SceneValue("MAX_MODE_10_BONG_GOLEM", &D::MAX_MODE_10_BONG_GOLEM, kDefaulted),
      SceneValue("MAX_MODE_11_SUNKENCITY", &D::MAX_MODE_11_SUNKENCITY, kDefaulted),
      SceneValues("GOAL_LV_1", &D::GOAL_LV_1),
      SceneValues("GOAL_LV_2", &D::GOAL_LV_2),
      SceneValues("GOAL_LV_3", &D::GOAL_LV_3),
      SceneValues("GOAL_LV_4", &D::GOAL_LV_4),
      SceneValues("GOAL_LV_5", &D::GOAL_LV_5),
      SceneValues("GOAL_LV_6", &D::GOAL_LV_6),
  };
  return fields;
}

SW_SCENE_SERVICE(DataBaseScript);
