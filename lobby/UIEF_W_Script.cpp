/*
 * Spawns short effects on fixed anchors of the lobby screen and sets the anchors' own animations
 * going. A request names an effect number and mostly an anchor index; the base operations find the
 * anchor and hand both to MakeAt, which builds the effect through Make and sets its turn. The
 * compound operations pair such a call with the anchor's animation, using the same index for both
 * so that they meet on one place. UIEF_ON and Make_UI_Effect go straight to Make, with a parent
 * given by the caller and the touch point respectively.
 */
#include "lobby/UIEF_W_Script.h"
#include "engine/MethodTable.h"

#include "core/SceneService.h"
#include "core/widgets/UI_MOVE.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "lobby/LobbyUpHooks.h"

UIEF_W_Script* UIEF_W_Script::instance = nullptr;

namespace {

// Effect numbers of FX_HUD_2D_UPGRADE.
constexpr std::int32_t kUpgrade = 1, kPotionMade = 3, kEquip = 5, kBuy = 6, kBreak = 7, kPassive = 9, kPlus = 10;

// The camera the interface is drawn with: the first interface camera, else the main one.
engine::Camera* InterfaceCamera() {
  // The order of the camera list decides when several are interface cameras. The result can still
  // be null when there is no main camera either, so the caller has to test it.
  for (engine::Camera* camera : engine::Camera::All())
    if (camera->IsInterface()) return camera;
  return engine::Camera::Main();
}

// Null passes through, so a missing component ends as a missing anchor and is logged in MakeAt
// instead of being dereferenced here.
engine::SceneObject* ObjectOf(engine::Component* c) { return c ? &c->Object() : nullptr; }

}  // namespace

const engine::MethodTable* UIEF_W_Script::Methods() const {
  // Built once, on the first call, and shared from then on. An operation called by name needs its
  // entry here; UIEF_ON, which takes a scene object, has none and is called directly.
  static const auto table = engine::MethodTable::Of<UIEF_W_Script>({
      {"MAKE_HUD_EF_SKIN", &UIEF_W_Script::MAKE_HUD_EF_SKIN},
      {"MAKE_HUD_EF_SKILL", &UIEF_W_Script::MAKE_HUD_EF_SKILL},
      {"MAKE_HUD_EF_POTION", &UIEF_W_Script::MAKE_HUD_EF_POTION},
      {"MAKE_HUD_EF_EQUIPMENT", &UIEF_W_Script::MAKE_HUD_EF_EQUIPMENT},
      {"MAKE_HUD_EF_PASSIVE_SKILL", &UIEF_W_Script::MAKE_HUD_EF_PASSIVE_SKILL},
      {"MAKE_HUD_EF_PASSIVE_SKILL2", &UIEF_W_Script::MAKE_HUD_EF_PASSIVE_SKILL2},
      {"MAKE_HUD_EF_Stat", &UIEF_W_Script::MAKE_HUD_EF_Stat},
      {"MAKE_HUD_EF_CRAFT_POTION", &UIEF_W_Script::MAKE_HUD_EF_CRAFT_POTION},
      {"MAKE_HUD_EF_UPGRADE_HERO_ABILITY", &UIEF_W_Script::MAKE_HUD_EF_UPGRADE_HERO_ABILITY},
      {"Make_UI_Effect", &UIEF_W_Script::Make_UI_Effect},
      {"Play_Animation_UI_Stat_Up", &UIEF_W_Script::Play_Animation_UI_Stat_Up},
      {"Play_Animation_UI_Potion", &UIEF_W_Script::Play_Animation_UI_Potion},
      {"Play_Animation_UI_Skin_Equip", &UIEF_W_Script::Play_Animation_UI_Skin_Equip},
      {"Play_Animation_UI_Skill_Equip", &UIEF_W_Script::Play_Animation_UI_Skill_Equip},
      {"Play_Animation_UI_Potion_Equip", &UIEF_W_Script::Play_Animation_UI_Potion_Equip},
      {"Play_Animation_UI_Equip", &UIEF_W_Script::Play_Animation_UI_Equip},
      {"MAKE_HUD_EF_UPGRADE_SKIN", &UIEF_W_Script::MAKE_HUD_EF_UPGRADE_SKIN},
      {"MAKE_HUD_EF_EQUIP_SKIN", &UIEF_W_Script::MAKE_HUD_EF_EQUIP_SKIN},
      {"MAKE_HUD_EF_SELECT_SKIN", &UIEF_W_Script::MAKE_HUD_EF_SELECT_SKIN},
      {"MAKE_HUD_EF_UPGRADE_SKILL", &UIEF_W_Script::MAKE_HUD_EF_UPGRADE_SKILL},
      {"MAKE_HUD_EF_SELECT_SKILL", &UIEF_W_Script::MAKE_HUD_EF_SELECT_SKILL},
      {"MAKE_HUD_EF_UPGRADE_POTION", &UIEF_W_Script::MAKE_HUD_EF_UPGRADE_POTION},
      {"MAKE_HUD_EF_SELECT_POTION", &UIEF_W_Script::MAKE_HUD_EF_SELECT_POTION},
      {"Make_HUD_FX_Upgrade_Passive_Skill", &UIEF_W_Script::Make_HUD_FX_Upgrade_Passive_Skill},
      {"Make_HUD_FX_Buy_Passive_Skill", &UIEF_W_Script::Make_HUD_FX_Buy_Passive_Skill},
      {"Make_HUD_FX_Upgrade_Passive_Skill2", &UIEF_W_Script::Make_HUD_FX_Upgrade_Passive_Skill2},
      {"Make_HUD_FX_Buy_Passive_Skill2", &UIEF_W_Script::Make_HUD_FX_Buy_Passive_Skill2},
      {"MAKE_HUD_EF_EQUIP_EQUIPMENT", &UIEF_W_Script::MAKE_HUD_EF_EQUIP_EQUIPMENT},
      {"MAKE_HUD_EF_UPGRADE_EQUIPMENT", &UIEF_W_Script::MAKE_HUD_EF_UPGRADE_EQUIPMENT},
      {"MAKE_HUD_EF_BUY_EQUIPMENT", &UIEF_W_Script::MAKE_HUD_EF_BUY_EQUIPMENT},
      {"MAKE_HUD_EF_BREAK_EQUIPMENT", &UIEF_W_Script::MAKE_HUD_EF_BREAK_EQUIPMENT},
      {"MAKE_HUD_EF_SELECT_EQUIPMENT", &UIEF_W_Script::MAKE_HUD_EF_SELECT_EQUIPMENT},
      {"MAKE_EF_PLUS_ABILITY", &UIEF_W_Script::MAKE_EF_PLUS_ABILITY},
  });
  return &table;
}

// ---- Making and playing ----

engine::SceneObject* UIEF_W_Script::Make(const std::vector<std::string>& list, const char* listName,
                                         std::int32_t number, engine::SceneObject* parent) {
  // The tests run left to right, so the entry is read only once the number is known to be in
  // range: a list of 11 takes 0 to 10, and 11 stops at the size test. An empty entry counts as a
  // missing one.
  if (number < 0 || static_cast<std::size_t>(number) >= list.size() || list[static_cast<std::size_t>(number)].empty()) {
    engine::Log::Error(std::string("UIEF_W_Script: ") + listName + " has no effect " + std::to_string(number));
    return nullptr;
  }
  // A template that yields no object gives null without a log line here; callers that go on to use
  // the effect test for it.
  engine::SceneObject* effect = engine::Templates::Instantiate(list[static_cast<std::size_t>(number)], parent);
  if (!effect) return nullptr;
  // Position and scale are relative to the parent, so the effect sits on the anchor's origin at
  // the anchor's own scale, whatever the template had stored.
  effect->SetLocalPosition({0, 0, 0});
  effect->SetLocalScale({1, 1, 1});
  return effect;
}

// The form the other overload ends in: a missing anchor costs a log line and the effect, never a
// crash of the action that asked for it.
void UIEF_W_Script::MakeAt(std::int32_t number, engine::SceneObject* anchor) {
  if (!anchor) {
    engine::Log::Error("UIEF_W_Script: no anchor for effect " + std::to_string(number));
    return;
  }
  // The anchor's turn is taken off because the effect inherits it as a child: with the spawner at
  // 0 and the anchor at 30, the local turn is -30 and the two cancel out.
  engine::SceneObject* effect = Make(FX_HUD_2D_UPGRADE, "FX_HUD_2D_UPGRADE", number, anchor);
  // Turned as the spawner is, whatever the anchor's own turn.
  if (effect)
    effect->GetTransform().SetLocalRotation(
        {0, 0, Object().GetTransform().RotationZ() - anchor->GetTransform().RotationZ()});
}

// ObjectOf returns a scene object, so this resolves to the overload above and does not call
// itself.
void UIEF_W_Script::MakeAt(std::int32_t number, UI_MOVE* anchor) { MakeAt(number, ObjectOf(anchor)); }

// A missing anchor is skipped without a log line, unlike in MakeAt.
void UIEF_W_Script::Play(UI_MOVE* anchor) {
  if (anchor) anchor->Start_Animation();
}

// An animation replays its own clip from the start.
void UIEF_W_Script::Play(engine::Animator* animation) {
  if (animation) animation->Play(animation->CurrentClip());
}

// ---- Base operations ----

void UIEF_W_Script::UIEF_ON(std::int32_t efnumb, engine::SceneObject* ob_parents) {
  // Goes past MakeAt, so the effect keeps the parent's turn and a null parent is not caught here:
  // the caller checks it first, as BTN_WpPro::UIEF_ON does with its frame.
  Make(FX_HUD_2D_UPGRADE, "FX_HUD_2D_UPGRADE", efnumb, ob_parents);
}

void UIEF_W_Script::MAKE_HUD_EF_SKIN(std::int32_t ef_numb) { MakeAt(ef_numb, UIMOVE_Skin.Get()); }

void UIEF_W_Script::MAKE_HUD_EF_SKILL(std::int32_t ef_numb) { MakeAt(ef_numb, UIMOVE_Skill.Get()); }

void UIEF_W_Script::MAKE_HUD_EF_POTION(std::int32_t ef_numb) { MakeAt(ef_numb, UIMOVE_Potion.Get()); }

// The effect number comes first and the slot second, the reverse of the passive-skill pair below.
// Both are plain integers, so swapped arguments would compile.
void UIEF_W_Script::MAKE_HUD_EF_EQUIPMENT(std::int32_t numb, std::int32_t eq_type) {
  MakeAt(numb, UIMOVE_Equipments.At(eq_type));
}

// Differs from MAKE_HUD_EF_PASSIVE_SKILL2 only in the 1 or 2 given to the hook, which also
// supplies the anchor; no cell list is kept here.
void UIEF_W_Script::MAKE_HUD_EF_PASSIVE_SKILL(std::int32_t pskill_index, std::int32_t ef_index) {
  MakeAt(ef_index, LobbyUpHooks::PassiveSkillAnchor(1, pskill_index));
}

void UIEF_W_Script::MAKE_HUD_EF_PASSIVE_SKILL2(std::int32_t pskill_index, std::int32_t ef_index) {
  MakeAt(ef_index, LobbyUpHooks::PassiveSkillAnchor(2, pskill_index));
}

void UIEF_W_Script::MAKE_HUD_EF_Stat(std::int32_t ef_numb, std::int32_t index) {
  MakeAt(ef_numb, EF_STAT_ABILITY.At(index));
}

// The item's animator serves as the anchor, from the same list Play_Animation_UI_Potion uses. Only
// the effect is made; the animation is a separate call.
void UIEF_W_Script::MAKE_HUD_EF_CRAFT_POTION(std::int32_t eq_numb) {
  MakeAt(kPotionMade, ObjectOf(Ani_Potion_Item.At(eq_numb)));
}

void UIEF_W_Script::MAKE_HUD_EF_UPGRADE_HERO_ABILITY(std::int32_t numb) {
  MakeAt(kPassive, POS_HERO_ABILITY_UPGRADE.At(numb));
}

// Under the finger: made at the touch point, then handed to POS_UP so that it stays where the
// finger was while POS_EFFECT moves on with the next tap.
void UIEF_W_Script::Make_UI_Effect(std::int32_t efnum) {
  // Both are needed before anything moves: the camera turns the touch point into a world position,
  // and POS_EFFECT carries the new effect there.
  engine::SceneObject* at = POS_EFFECT.Get();
  engine::Camera* camera = InterfaceCamera();
  if (!at || !camera) {
    engine::Log::Error("UIEF_W_Script: a touch effect needs POS_EFFECT and an interface camera");
    return;
  }
  // Only x and y follow the pointer. The depth from the conversion is replaced by the anchor's
  // own, so repeated taps do not shift it towards or away from the camera.
  engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::PointerPosition());
  world.z = at->Position().z;
  // The anchor has to move before Make, which places the effect at local zero under it. The number
  // indexes UI_EFFECT here, so the constants at the top do not apply.
  at->SetPosition(world);
  if (engine::SceneObject* effect = Make(UI_EFFECT, "UI_EFFECT", efnum, at)) effect->SetParent(POS_UP.Get(), true);
}

// These animators are a list apart from EF_STAT_ABILITY, whose lines MAKE_EF_PLUS_ABILITY moves.
void UIEF_W_Script::Play_Animation_UI_Stat_Up(std::int32_t index) { Play(Ani_STAT_PLUS.At(index)); }

void UIEF_W_Script::Play_Animation_UI_Potion(std::int32_t index) { Play(Ani_Potion_Item.At(index)); }

void UIEF_W_Script::Play_Animation_UI_Skin_Equip() { Play(UIMOVE_Skin.Get()); }

void UIEF_W_Script::Play_Animation_UI_Skill_Equip() { Play(UIMOVE_Skill.Get()); }

void UIEF_W_Script::Play_Animation_UI_Potion_Equip() { Play(UIMOVE_Potion.Get()); }

void UIEF_W_Script::Play_Animation_UI_Equip(std::int32_t index) { Play(UIMOVE_Equipments.At(index)); }

// ---- Compound operations ----

void UIEF_W_Script::MAKE_HUD_EF_UPGRADE_SKIN() {
  // The effect becomes a child of the panel that is then animated, so it follows the panel's
  // movement.
  MAKE_HUD_EF_SKIN(kUpgrade);
  Play_Animation_UI_Skin_Equip();
}

void UIEF_W_Script::MAKE_HUD_EF_EQUIP_SKIN() {
  MAKE_HUD_EF_SKIN(kEquip);
  Play_Animation_UI_Skin_Equip();
}

// Selecting makes no effect and only moves the panel; the skill, potion and equipment selections
// do the same.
void UIEF_W_Script::MAKE_HUD_EF_SELECT_SKIN() { Play_Animation_UI_Skin_Equip(); }

void UIEF_W_Script::MAKE_HUD_EF_UPGRADE_SKILL() {
  MAKE_HUD_EF_SKILL(kUpgrade);
  Play_Animation_UI_Skill_Equip();
}

void UIEF_W_Script::MAKE_HUD_EF_SELECT_SKILL() { Play_Animation_UI_Skill_Equip(); }

void UIEF_W_Script::MAKE_HUD_EF_UPGRADE_POTION() {
  MAKE_HUD_EF_POTION(kUpgrade);
  Play_Animation_UI_Potion_Equip();
}

void UIEF_W_Script::MAKE_HUD_EF_SELECT_POTION() { Play_Animation_UI_Potion_Equip(); }

// Upgrading and buying show the same effect 9 and play no animation, in both passive-skill sets.
// The separate names keep the two actions apart in the method table.
void UIEF_W_Script::Make_HUD_FX_Upgrade_Passive_Skill(std::int32_t index) {
  MAKE_HUD_EF_PASSIVE_SKILL(index, kPassive);
}

void UIEF_W_Script::Make_HUD_FX_Buy_Passive_Skill(std::int32_t index) { MAKE_HUD_EF_PASSIVE_SKILL(index, kPassive); }

void UIEF_W_Script::Make_HUD_FX_Upgrade_Passive_Skill2(std::int32_t index) {
  MAKE_HUD_EF_PASSIVE_SKILL2(index, kPassive);
}

void UIEF_W_Script::Make_HUD_FX_Buy_Passive_Skill2(std::int32_t index) { MAKE_HUD_EF_PASSIVE_SKILL2(index, kPassive); }

// The same eq_type picks the slot for the effect and for the animation; the upgrade, buy and break
// versions differ only in the effect number.
void UIEF_W_Script::MAKE_HUD_EF_EQUIP_EQUIPMENT(std::int32_t eq_type) {
  MAKE_HUD_EF_EQUIPMENT(kEquip, eq_type);
  Play_Animation_UI_Equip(eq_type);
}

void UIEF_W_Script::MAKE_HUD_EF_UPGRADE_EQUIPMENT(std::int32_t eq_type) {
  MAKE_HUD_EF_EQUIPMENT(kUpgrade, eq_type);
  Play_Animation_UI_Equip(eq_type);
}

void UIEF_W_Script::MAKE_HUD_EF_BUY_EQUIPMENT(std::int32_t eq_type) {
  MAKE_HUD_EF_EQUIPMENT(kBuy, eq_type);
  Play_Animation_UI_Equip(eq_type);
}

void UIEF_W_Script::MAKE_HUD_EF_BREAK_EQUIPMENT(std::int32_t eq_type) {
  MAKE_HUD_EF_EQUIPMENT(kBreak, eq_type);
  Play_Animation_UI_Equip(eq_type);
}

void UIEF_W_Script::MAKE_HUD_EF_SELECT_EQUIPMENT(std::int32_t eq_type) { Play_Animation_UI_Equip(eq_type); }

// The stat line moves first, then the effect lands on it.
void UIEF_W_Script::MAKE_EF_PLUS_ABILITY(std::int32_t index) {
  Play(EF_STAT_ABILITY.At(index));
  MAKE_HUD_EF_Stat(kPlus, index);
}

SW_SCENE_SERVICE(UIEF_W_Script);
