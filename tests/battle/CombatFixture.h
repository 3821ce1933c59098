#pragma once
// A combat test (a kind of BattleFixture): the rules objects from the test configuration over small tables, a
// director whose state the test sets, the content's hit areas, a hero and monsters made of the damage-model bases
// with small stand-ins for what the real actors add (death, the parry counter, the monster's 0.2 s of being
// untouchable), and a record of every number, marker and effect shown.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/CombatCues.h"
#include "battle/HeroActor.h"
#include "battle/IAttack.h"
#include "battle/MonsterActor.h"
#include "engine/InstanceClaim.h"
#include "engine/Routine.h"
#include "tests/battle/BattleFixture.h"

namespace battletest {

// What the damage model showed, one line per call, positions left out: "damage 0 12", "last 1 40", "heal 5",
// "condition 3 1", "marker dodge", "effect FX_MISS", "text 4 <name>".
class RecordingCues final : public CombatCues {
 public:
  std::vector<std::string> shown;
  bool skillText = false;
  bool slashHit = true;

  void Make_Popup_Damage_Txt(std::int32_t type, std::int32_t dam, engine::Vector3) override;
  void Make_Popup_Damage_Txt_Last(std::int32_t type, std::int32_t dam, engine::Vector3) override;
  void Make_Popup_Heal_Txt(std::int32_t value, engine::Vector3) override;
  void Make_Popup_Damage_Txt_Condition(std::int32_t slot, std::int32_t dam, engine::Vector3) override;
  void MakePopupMarker(Marker marker, engine::Vector3) override;
  void ShowEffect(Effect effect, engine::Vector3, float) override;
  bool Check_Bool_On_Skill_Text() override { return skillText; }
  bool Check_Bool_On_Slash_Hit() override { return slashHit; }
  void Make_HUD_TEXT(std::int32_t kind, const std::string& text, engine::Vector3) override;
};

class TestHero : public HeroActor {
 public:
  int deaths = 0;
  int parries = 0;
  // What the HUD asked of the hero, one line per call: "skill 2", "potion heal 3", "potion buff 1 30",
  // "weapon 1", "change", "parry".
  std::vector<std::string> calls;
  void OnFrame() override { ConditionsFrame(); }
  void toskill_use(std::int32_t k) override { calls.push_back("skill " + std::to_string(k)); }
  void GetHeal_Potion(std::int32_t n) override { calls.push_back("potion heal " + std::to_string(n)); }
  void Get_Potion_Buff(std::int32_t kind, float seconds) override {
    calls.push_back("potion buff " + std::to_string(kind) + " " + std::to_string(static_cast<int>(seconds * 10)));
  }
  void Set_Weapon_Data(std::int32_t slot, bool) override { calls.push_back("weapon " + std::to_string(slot)); }
  void Change_Wp() override { calls.push_back("change"); }
  void toParry() override { calls.push_back("parry"); }

 protected:
  void Die() override {
    Dead_This = true;
    ++deaths;
  }
  void StartParryCounter() override { ++parries; }
};

class TestMonster : public MonsterActor {
 public:
  int deaths = 0;
  // The monster's own body, switched off for its first 0.2 s as a freshly made monster does.
  bool startHidden = false;
  void OnFirstFrame() override;
  void OnFrame() override { ConditionsFrame(); }
  engine::Routine Visible();

 protected:
  void Die() override {
    Dead_This = true;
    ++deaths;
  }
};

class CombatFixture : public BattleFixture {
 protected:
  // The engine as a rules test starts it: its first seed, and no content pack registered.
  void Configure(HarnessSetup& setup) override;
  void SetUp() override;
  void TearDown() override;

  // An actor at x with a box body of 1 x 2, HP and maximum HP as given, and 31 condition visuals.
  TestHero& MakeHero(float x, double hp);
  TestMonster& MakeMonster(float x, double hp, bool startHidden = false);
  // A hit area from the content pack at x facing right (or left), handed a packet.
  // `set` changes the template's values before the packet is handed over.
  engine::SceneObject& MakeArea(const std::string& name, float x, DamagePacket packet,
                                const std::function<void(engine::SceneObject&)>& set = {}, bool faceLeft = false);
  // What the hero's heal skill reads: skill 2's fixed value 40 and intelligence 13 (a bonus of 40 x 13 / 20 = 26).
  void UseHealSkillRules();
  // The combat tests' times are given as the actors' own timers hold them.
  void Seconds(float s) { EngineHarness::Seconds(s); }
  // Shown lines starting with a prefix.
  std::vector<std::string> Shown(const std::string& prefix) const;

  // The test's cues take the place of the scene's (the item manager's, when it makes its own).
  void RecordCues();
  void StopRecordingCues() { cuesClaim.reset(); }

  RecordingCues cues;
  std::optional<engine::InstanceClaim<CombatCues>> cuesClaim;
};

}  // namespace battletest
