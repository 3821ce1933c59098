// Every hit area of the content pack is whole: an area component behind the attacker's interface, a trigger on a
// weightless body, contact effects that exist, condition lists of one length, and the side its users expect.

#include "content/templates/HitAreaTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Bim_Trigger.h"
#include "battle/HitArea.h"
#include "battle/ItemManager.h"
#include "content/tables/ShippedTableCounts.h"
#include "content/templates/BattleTemplates.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/EngineHarness.h"

namespace {

class HitAreaContent : public EngineTest {};

// The names are listed by hand, so a new area template is checked only once it is added here.
std::vector<std::string> AllAreas() {
  std::vector<std::string> names = {
      HitAreaTemplates::kHeroMelee,      HitAreaTemplates::kHeroParry,      HitAreaTemplates::kPet,
      HitAreaTemplates::kSwordSoul,      HitAreaTemplates::kSoulKing,       HitAreaTemplates::kEnemyMelee,
      HitAreaTemplates::kEnemySkillShot, HitAreaTemplates::kEnemySkillStun, HitAreaTemplates::kEnemySkillPoison,
      HitAreaTemplates::kEnemyBuff,      HitAreaTemplates::kEnemyHeal};
  for (const char* n : HitAreaTemplates::kHeroSkill) names.push_back(n);
  // Passive skills count from 1, so entry 0 is passed over and entries 1 to 5 are taken.
  for (int i = 1; i < 6; ++i) names.push_back(HitAreaTemplates::kPassiveSkill[i]);
  return names;
}

TEST_F(HitAreaContent, EveryAreaIsWhole) {
  for (const std::string& name : AllAreas()) {
    SCOPED_TRACE(name);
    engine::SceneObject* o = engine::Templates::Instantiate(name);
    // A failed ASSERT ends the whole test, so the names after this one go unchecked; a failed
    // EXPECT lets the loop go on. The pointers used further down are asserted for that reason.
    ASSERT_NE(o, nullptr);
    auto* area = o->GetComponent<HitArea>();
    ASSERT_NE(area, nullptr);
    EXPECT_NE(o->GetComponent<IAttack>(), nullptr);
    ASSERT_TRUE(area->Collider_This);
    EXPECT_TRUE(area->Collider_This->IsTrigger());
    ASSERT_TRUE(area->rg);
    EXPECT_EQ(area->rg->GravityScale(), 0.0f);
    EXPECT_FALSE(area->rg->UsesGround());
    EXPECT_GT(area->Des_Time, 0.0f);
    // An empty name means the area shows no contact effect. Any other name must be a template that
    // can be instantiated.
    if (!area->FX_HIT.empty()) {
      EXPECT_TRUE(engine::Templates::Exists(area->FX_HIT));
    }
    // The three lists are read side by side: two entries in SP_INDEX_MANY need two times and two
    // percents. BOOL_SP_MANY must be true exactly when there are entries.
    EXPECT_EQ(area->SP_INDEX_MANY.size(), area->SP_TIME_MANY.size());
    EXPECT_EQ(area->SP_INDEX_MANY.size(), area->SP_PERSENT_MANY.size());
    EXPECT_EQ(area->BOOL_SP_MANY, !area->SP_INDEX_MANY.empty());
    // Not every area has to carry a Bim_Trigger; one without it skips these checks.
    if (auto* attack = o->GetComponent<Bim_Trigger>()) {
      if (!attack->HIT_EFFECT.empty()) {
        EXPECT_TRUE(engine::Templates::Exists(attack->HIT_EFFECT));
      }
      EXPECT_GE(attack->Repeat_Numb, 0);
    }
    // Only the monsters' ordinary attack starts on the monsters' side; their skills are turned by the caster.
    EXPECT_EQ(area->Player_Bim, name != HitAreaTemplates::kEnemyMelee);
  }
}

TEST_F(HitAreaContent, TheItemManagerListsCoverEveryIndexTheirUsersRead) {
  ItemManager& manager = AddItemManager(engine::SceneObject::Create("ItemManager"));
  // The lists are indexed directly by item index and entry 0 counts too, so a highest index of 50
  // would need 51 entries.
  EXPECT_EQ(manager.MELEE_OB.size(), ShippedTableCounts::MAX_EQ_INDEX[1] + 1u);
  EXPECT_GE(manager.SKILL_OB.size(), 6u);  // passive skills 1 to 5
  EXPECT_EQ(manager.PET_ATTACK.size(), ShippedTableCounts::MAX_EQ_INDEX[15] + 1u);
  EXPECT_EQ(manager.SOUL_ATTACK.size(), ShippedTableCounts::MAX_EQ_INDEX[17] + 1u);
  // An empty entry is allowed and marks an index with no area. A name that matches no template
  // fails and is printed.
  for (const auto* list :
       {&manager.MELEE_OB, &manager.SKILL_OB, &manager.Skill_Hero_1, &manager.Skill_Hero_2, &manager.Skill_Hero_3,
        &manager.Skill_Hero_4, &manager.Skill_Hero_5, &manager.PET_ATTACK, &manager.SOUL_ATTACK})
    for (size_t i = 0; i < list->size(); ++i)
      if (!(*list)[i].empty()) {
        EXPECT_TRUE(engine::Templates::Exists((*list)[i])) << (*list)[i];
      }
  EXPECT_GE(manager.Skill_Hero_3.size(), 6u);  // rarities 1 to 5
}

TEST_F(HitAreaContent, TheBattleSceneListsTheAreas) {
  // Here the lists come from the loaded scene, not from a manager the test fills itself. The
  // instance is asserted before it is dereferenced, and at(1) throws on a list that is too short
  // instead of reading past its end.
  LoadScene("Gameplay_BKH");
  ASSERT_NE(ItemManager::instance, nullptr);
  EXPECT_EQ(ItemManager::instance->MELEE_OB.size(), ShippedTableCounts::MAX_EQ_INDEX[1] + 1u);
  EXPECT_EQ(ItemManager::instance->Skill_Hero_2.at(1), HitAreaTemplates::kHeroSkill[1]);
}

}  // namespace
