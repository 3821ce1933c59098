/*
 * Sets up fights between test actors and keeps what the damage model displays as lines of text.
 * SetUp starts the test rules, registers the hit areas, puts down a hidden director in the Fight
 * state and makes the recorder the current CombatCues. Tests then place a hero, monsters and hit
 * areas along the x axis and read the results through Shown, which filters the recorded lines by
 * how they begin.
 */
#include "tests/battle/CombatFixture.h"

#include "content/templates/Templates.h"
#include "core/tables/TableOf.h"
#include "data/RefShield.h"
#include "data/RefSkill.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/HarnessSetup.h"

namespace battletest {

namespace {
std::string N(std::int32_t v) { return std::to_string(v); }
}  // namespace

void RecordingCues::Make_Popup_Damage_Txt(std::int32_t type, std::int32_t dam, engine::Vector3) {
  // Each line is a word for the cue followed by its numbers, so type 1 with 250 damage reads
  // "damage 1 250". Positions are left out, and tests compare these exact texts.
  shown.push_back("damage " + N(type) + " " + N(dam));
}
void RecordingCues::Make_Popup_Damage_Txt_Last(std::int32_t type, std::int32_t dam, engine::Vector3) {
  shown.push_back("last " + N(type) + " " + N(dam));
}
void RecordingCues::Make_Popup_Heal_Txt(std::int32_t value, engine::Vector3) { shown.push_back("heal " + N(value)); }
void RecordingCues::Make_Popup_Damage_Txt_Condition(std::int32_t slot, std::int32_t dam, engine::Vector3) {
  shown.push_back("condition " + N(slot) + " " + N(dam));
}
void RecordingCues::MakePopupMarker(Marker marker, engine::Vector3) {
  shown.push_back(std::string("marker ") + MarkerName(marker));
}
void RecordingCues::ShowEffect(Effect effect, engine::Vector3, float) {
  shown.push_back(std::string("effect ") + EffectName(effect));
}
void RecordingCues::Make_HUD_TEXT(std::int32_t kind, const std::string& text, engine::Vector3) {
  shown.push_back("text " + N(kind) + " " + text);
}

void TestMonster::OnFirstFrame() {
  if (startHidden) StartRoutine(Visible(), "Visible");
}

engine::Routine TestMonster::Visible() {
  auto* shape = GetComponent<engine::Collider>();
  // The monster can't be touched through its collider for its first 0.2 seconds. The collider must
  // already be on the object when this runs, which MakeActor sees to by adding the actor last.
  shape->SetEnabled(false);
  co_await engine::Wait(0.2f);
  shape->SetEnabled(true);
}

void CombatFixture::Configure(HarnessSetup& setup) {
  // The engine's default seed, so the random draws repeat from run to run.
  setup.seed = engine::EngineOptions{}.seed;
  // The content's templates are not registered, which is why SetUp registers the hit areas itself.
  setup.registerContent = false;
}

void CombatFixture::SetUp() {
  BattleFixture::SetUp();
  StartTestRules();
  RegisterHitAreaTemplates();
  // The director stands still (its object is hidden, so its own frames never run): only the test moves the state.
  engine::SceneObject& stage = engine::SceneObject::Create("GameScript_BKH");
  stage.SetActive(false);
  AddDirector(stage);
  // SetState goes through Director(), which throws while there is no instance, so the director
  // must be added first.
  SetState(BattleState::Fight);
  RecordCues();
}

void CombatFixture::RecordCues() {
  // An earlier claim is let go before the instance is cleared and claimed anew, so this can be
  // called again within a test.
  cuesClaim.reset();
  CombatCues::instance = nullptr;  // a stand-in, not a second scene's cues
  cuesClaim.emplace(CombatCues::instance, &cues, "CombatCues");
}

void CombatFixture::TearDown() {
  // The recorder is withdrawn before the base teardown takes the scene apart.
  StopRecordingCues();
  BattleFixture::TearDown();
}

namespace {
// Builds either kind of actor with the same body and collider, so that a test's results differ
// only by the actor and its values. The actor component comes last because it relies on the other
// parts.
template <class Actor>
Actor& MakeActor(const char* name, const char* tag, float x, double hp, bool startHidden) {
  engine::SceneObject& o = engine::SceneObject::Create(name);
  o.SetTag(tag);
  o.SetPosition({x, 0.0f, 0.0f});
  o.AddComponent<engine::RigidBody>([](engine::RigidBody& b) {
    // Kinematic and off the ground, so physics doesn't move the actor from where the test put it.
    b.SetKinematic(true);
    b.SetUsesGround(false);
  });
  o.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({1.0f, 2.0f}); });
  std::vector<engine::Handle<engine::SceneObject>> visuals;
  // One hidden child for each condition slot, in slot order, since the actor finds them by index.
  for (int i = 0; i < ConditionSet::kSlots; ++i) {
    engine::SceneObject& v = engine::SceneObject::Create("EF_" + std::to_string(i), &o);
    v.SetActive(false);
    visuals.push_back(&v);
  }
  return o.AddComponent<Actor>([&](Actor& a) {
    a.HP = hp;
    a.HP_MAX = hp;
    a.Conditions.EF_CONDITION = visuals;
    // Only TestMonster has this field; for a hero the argument is ignored.
    if constexpr (std::is_same_v<Actor, TestMonster>) a.startHidden = startHidden;
  });
}
}  // namespace

TestHero& CombatFixture::MakeHero(float x, double hp) { return MakeActor<TestHero>("Hero", "Player", x, hp, false); }

TestMonster& CombatFixture::MakeMonster(float x, double hp, bool startHidden) {
  return MakeActor<TestMonster>("Monster", "ENEMY", x, hp, startHidden);
}

engine::SceneObject& CombatFixture::MakeArea(const std::string& name, float x, DamagePacket packet,
                                             const std::function<void(engine::SceneObject&)>& set, bool faceLeft) {
  engine::SceneObject* area = engine::Templates::Instantiate(name, {x, 0.0f, 0.0f});
  EXPECT_NE(area, nullptr) << name;
  // Half a turn about z points the area's own right to the left.
  if (faceLeft) area->GetTransform().SetLocalRotation({0.0f, 0.0f, 180.0f});
  if (set) set(*area);
  // The packet is given after `set` has run, so it also reaches attacks that `set` added, and each
  // attack on the area gets the same one.
  for (int i = 0; i < static_cast<int>(area->ComponentCount()); ++i)
    if (auto* attack = dynamic_cast<IAttack*>(&area->ComponentAt(static_cast<size_t>(i)))) attack->SET_DAMAGE(packet);
  return *area;
}

void CombatFixture::UseHealSkillRules() {
  DataTables& t = tables.Tables();
  TableOf<RefSkill>(t).Add(2, RefSkill{.DAMAGE_STATIC_VALUE = 40});
  // Intelligence from the invested points alone: no collection counts, one plain shield worn.
  CutCollections();
  // Limits all 22 kinds, 0 to 21, to an index of 3.
  for (int kind = 0; kind <= 21; ++kind) eq->MAX_EQ_INDEX[kind] = 3;
  TableOf<RefShield>(t).Add(1, RefShield{.ITEM_RARE = 1});
  Record().Inven_Shield_Index[0] = 1;
  Record().Staus_Abiliy[2] = 13;
}

std::vector<std::string> CombatFixture::Shown(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& line : cues.shown)
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  return out;
}

}  // namespace battletest
