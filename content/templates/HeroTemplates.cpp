/*
 * Assembles the hero actor and his pet and sword soul from child objects, then gives each main
 * component pointers to the parts it works with. Parts are made before the component that refers
 * to them, so the order inside a builder matters. Flashes and strike areas are held as template
 * names, and the flashes are registered here under those same constants. Look and condition lists
 * are read by index, so their entries must keep their positions.
 */
#include "content/templates/HeroTemplates.h"

#include <string>
#include <vector>

#include "battle/Companions.h"
#include "battle/ConditionSet.h"
#include "battle/Player_Hero.h"
#include "battle/Player_SoulKing.h"
#include "content/tables/ShippedTableCounts.h"
#include "content/templates/HitAreaTemplates.h"
#include "content/templates/Popup_Life.h"
#include "content/templates/Templates.h"
#include "core/widgets/Img_Level.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Sprite.h"

using engine::SceneObject;

namespace {

// Rarities the soul king's strikes cover (0 to 7).
constexpr int kSkillRarities = 8;
// Each name is used twice, once to register the effect and once in a component field, so the
// shared constant keeps the two equal.
constexpr const char* kPing = "EF_Ping";
constexpr const char* kPingPassive = "EF_Ping_Passive";
constexpr const char* kHeroParryFlash = "FX_Hero_Parry";
constexpr const char* kPetSlash = "EF_Pet_Slash";
constexpr const char* kSoulSlash = "EF_Soul_Slash";

// The number is not padded: Indexed("num_", 3) gives "num_3".
std::string Indexed(const char* prefix, int i) { return prefix + std::to_string(i); }

void Effect(const std::string& name, float seconds) {
  // The lifetime is captured by value because the builder runs when the effect is made, long after
  // this call has returned.
  engine::Templates::Register(name, [seconds](SceneObject& root) {
    root.AddComponent<Popup_Life>([seconds](Popup_Life& life) { life.Seconds = seconds; });
  });
}

// The position is relative to the parent, so a child follows when the parent moves.
SceneObject& Child(SceneObject& parent, const char* name, engine::Vector3 at = {}) {
  SceneObject& object = SceneObject::Create(name, &parent);
  object.SetLocalPosition(at);
  return object;
}

// A bar: the container and its fill, scaled in x.
struct Bar {
  SceneObject* frame = nullptr;
  SceneObject* fill = nullptr;
};
Bar MakeBar(SceneObject& parent, const char* name, engine::Vector3 at, const char* look) {
  SceneObject& frame = Child(parent, name, at);
  frame.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("bar_frame"); });
  // The fill hangs under the frame, so hiding or moving the frame takes the fill with it, while
  // scaling the fill leaves the frame alone.
  SceneObject& fill = Child(frame, "Fill");
  fill.AddComponent<engine::Sprite>([look](engine::Sprite& s) { s.SetSpriteName(look); });
  return {&frame, &fill};
}

// One builder serves both companion types because they have the same field names; a type without
// one of them does not compile. The argument items is the highest look index, not the number of
// looks.
template <class T>
T& BuildCompanion(SceneObject& parent, const char* name, engine::Vector3 at, int items, const char* lookPrefix,
                  const char* slash) {
  SceneObject& root = Child(parent, name, at);
  auto& animator = root.AddComponent<engine::Animator>();
  std::vector<engine::Handle<SceneObject>> looks;
  SceneObject& holder = Child(root, "Looks");
  // The bound is inclusive: items = 3 makes four looks, 0 to 3, and sprites on 1 to 3. Look 0
  // still takes a place in the list, so that an item's index finds its own look without an offset.
  for (int i = 0; i <= items; ++i) {
    SceneObject& look = Child(holder, Indexed(lookPrefix, i).c_str());
    // Index 0 is the look of no companion: nothing to draw.
    if (i > 0) look.AddComponent<engine::Sprite>([&](engine::Sprite& s) { s.SetSpriteName(Indexed(lookPrefix, i)); });
    // All looks start hidden; the companion's script has the list from which to show one.
    look.SetActive(false);
    looks.emplace_back(&look);
  }
  SceneObject& pos = Child(root, "Pos_Slash", {0.6f, 0.2f, 0.0f});
  SceneObject& level = Child(root, "Level", {0.0f, 0.9f, 0.0f});
  std::vector<engine::Handle<engine::Sprite>> digits;
  // Two digit sprites, so the level display has room for 0 to 99.
  for (int d = 0; d < 2; ++d) digits.push_back(&Child(level, Indexed("D", d).c_str()).AddComponent<engine::Sprite>());
  auto& label = level.AddComponent<Img_Level>([&](Img_Level& l) {
    l.NumberRender = digits;
    // Digit n sits at index n, so the pictures must be added in rising order.
    for (int n = 0; n <= 9; ++n) l.Sprite.push_back(Indexed("num_", n));
  });
  SceneObject& bars = Child(root, "Bars", {0.0f, -0.4f, 0.0f});
  Bar charge = MakeBar(bars, "SpBar", {}, "bar_charge");
  Bar exp = MakeBar(bars, "ExpBar", {0.0f, -0.1f, 0.0f}, "bar_exp");
  // The charge bar is handed over as frame and fill, the experience bar as its fill only.
  // ACTIVE_BARS is the parent of both and can hide them together.
  return root.AddComponent<T>([&](T& c) {
    c.OB_THIS = looks;
    c.Player_Animator = &animator;
    c.Pos_Slash = &pos;
    c.EF_Slash = slash;
    c.OB_LV = &level;
    c.Lv_Script = &label;
    c.ACTIVE_BARS = &bars;
    c.Ob_SpBar = charge.frame;
    c.Sp_Bar = charge.fill;
    c.Exp_Bar = exp.fill;
  });
}

}  // namespace

void RegisterHeroTemplates() {
  Effect(kPing, 0.5f);
  Effect(kPingPassive, 0.5f);
  Effect(kHeroParryFlash, 0.3f);
  Effect(kPetSlash, 0.3f);
  Effect(kSoulSlash, 0.3f);
}

// A body, collider or animator already on the figure is kept with its own settings; the defaults
// below apply only where one is absent. The child objects are made without such a check, so a
// second call on the same figure would double them.
Player_Hero& AddPlayerHero(SceneObject& player, SceneObject* look) {
  player.SetTag("Player");
  if (!player.GetComponent<engine::RigidBody>())
    player.AddComponent<engine::RigidBody>([](engine::RigidBody& b) {
      b.SetKinematic(true);
      b.SetUsesGround(false);
    });
  if (!player.GetComponent<engine::Collider>())
    player.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({1.0f, 2.0f}); });
  engine::Animator* animator = player.GetComponent<engine::Animator>();
  if (!animator) animator = &player.AddComponent<engine::Animator>();
  SceneObject& shadow = Child(player, "Shadow", {0.0f, -1.0f, 0.0f});
  shadow.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("shadow"); });
  Bar hp = MakeBar(player, "HpBar", {0.0f, 1.3f, 0.0f}, "bar_hp");
  SceneObject& slash = Child(player, "Pos_Slash", {1.0f, 0.0f, 0.0f});
  SceneObject& ping = Child(player, "Pos_Skill_Ping", {0.0f, 1.0f, 0.0f});
  SceneObject& parry = Child(player, "Condition_Parry", {0.0f, 1.6f, 0.0f});
  parry.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("condition_parry"); });
  parry.SetActive(false);
  // The soul king stands behind the hero. He is the visual of the condition his skill grants
  // (slot 28), so the hero's conditions show him exactly while the skill lasts.
  SceneObject& kingObject = Child(player, "SoulKing", {-1.0f, 0.5f, 0.0f});
  kingObject.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("soul_king"); });
  auto& kingAnimator = kingObject.AddComponent<engine::Animator>();
  // Relative to the king, who stands at x = -1.0, this lies at x = 0.5 from the hero, so his
  // strikes start in front of the hero.
  SceneObject& kingPos = Child(kingObject, "POS_ATTACK", {1.5f, 0.0f, 0.0f});
  auto& king = kingObject.AddComponent<Player_SoulKing>([&](Player_SoulKing& k) {
    k.Soul_Animator = &kingAnimator;
    k.POS_ATTACK = &kingPos;
    // The same area is repeated for rarities 0 to 7, so a lookup by rarity finds an entry for
    // each.
    k.BIM_OB.assign(kSkillRarities, HitAreaTemplates::kSoulKing);
  });
  kingObject.SetActive(false);
  SceneObject& visuals = Child(player, "Conditions");
  std::vector<engine::Handle<SceneObject>> conditions;
  // Each pass adds exactly one entry, so entry i is the visual of slot i. At slot 28 the king goes
  // in and no "EF_CONDITION_28" is made; skipping that entry instead would shift each later slot
  // by one.
  for (int i = 0; i < ConditionSet::kSlots; ++i) {
    if (i == HitAreaTemplates::kSoulKingSlot) {
      conditions.emplace_back(&kingObject);
      continue;
    }
    SceneObject& v = Child(visuals, Indexed("EF_CONDITION_", i).c_str());
    v.SetActive(false);
    conditions.emplace_back(&v);
  }
  return player.AddComponent<Player_Hero>([&](Player_Hero& h) {
    // Both animator fields share the figure's one animator.
    h.Player_Animator = animator;
    h.AniThis = animator;
    h.Soul_King = &king;
    h.Player_Items_Send = look;
    h.OB_Shadow = &shadow;
    h.Ob_HpBar = hp.frame;
    h.Hp_Bar = hp.fill;
    h.Pos_Slash = &slash;
    h.Pos_Skill_Ping = &ping;
    h.EF_Ping = kPing;
    h.EF_Ping_Passive = kPingPassive;
    h.FX_PARRY = kHeroParryFlash;
    // This names a template registered by RegisterHitAreaTemplates, not one of the flashes above.
    h.Bimb_Ob_Parry = HitAreaTemplates::kHeroParry;
    h.Condition_Parry = &parry;
    h.Conditions.EF_CONDITION = conditions;
  });
}

// Entry 15 of the table is taken as the last pet look, so the looks run from "pet_0" up to and
// including that number.
Pet_Script& BuildPet(SceneObject& parent) {
  return BuildCompanion<Pet_Script>(parent, "Pet", {-1.2f, -0.6f, 0.0f}, ShippedTableCounts::MAX_EQ_INDEX[15], "pet_",
                                    kPetSlash);
}

// Same build as the pet, with entry 17 as the last look and a place higher up, beside the hero's
// head.
Soul_Script& BuildSwordSoul(SceneObject& parent) {
  return BuildCompanion<Soul_Script>(parent, "SwordSoul", {-0.8f, 1.2f, 0.0f}, ShippedTableCounts::MAX_EQ_INDEX[17],
                                     "swordsoul_", kSoulSlash);
}
