#pragma once
// The lobby's effect spawner: on request of the lobby's actions it makes a short effect from one
// of its templates at a fixed anchor of the screen (an equipment slot, the skin, skill or potion
// panel, a passive-skill cell, a stat line, the finger) and plays the anchor's own animation.
// The effects remove themselves. Per-scene singleton.

#include <cstdint>
#include <string>
#include <vector>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class UI_MOVE;

class UIEF_W_Script : public engine::Component {
 public:
  static UIEF_W_Script* instance;

  // ---- Scene data. Template lists are indexed by effect number; "" is a number not used. ----
  // 1 upgrade, 3 potion made, 5 equip, 6 buy, 7 break, 9 passive skill and hero ability,
  // 10 stat point and crafted material.
  std::vector<std::string> FX_HUD_2D_UPGRADE;
  engine::Handle<engine::SceneObject> POS_UP;
  engine::Handle<engine::SceneObject> POS_EFFECT;
  std::vector<std::string> UI_EFFECT;
  std::vector<std::string> HUD_EFFECT;  // the collection cells' own; not used here
  SceneList<UI_MOVE> EF_STAT_ABILITY{"EF_STAT_ABILITY"};
  SceneList<engine::Animator> Ani_STAT_PLUS{"Ani_STAT_PLUS"};
  SceneList<engine::SceneObject> POS_HERO_ABILITY_UPGRADE{"POS_HERO_ABILITY_UPGRADE"};
  SceneList<engine::Animator> Ani_Potion_Item{"Ani_Potion_Item"};
  engine::Handle<UI_MOVE> UIMOVE_Skin;
  SceneList<UI_MOVE> UIMOVE_Equipments{"UIMOVE_Equipments"};  // by eq_type
  engine::Handle<UI_MOVE> UIMOVE_Skill;
  engine::Handle<UI_MOVE> UIMOVE_Potion;

  const engine::MethodTable* Methods() const override;

  // ---- Base operations ----
  void UIEF_ON(std::int32_t efnumb, engine::SceneObject* ob_parents);
  void MAKE_HUD_EF_SKIN(std::int32_t ef_numb);
  void MAKE_HUD_EF_SKILL(std::int32_t ef_numb);
  void MAKE_HUD_EF_POTION(std::int32_t ef_numb);
  void MAKE_HUD_EF_EQUIPMENT(std::int32_t numb, std::int32_t eq_type);
  void MAKE_HUD_EF_PASSIVE_SKILL(std::int32_t pskill_index, std::int32_t ef_index);
  void MAKE_HUD_EF_PASSIVE_SKILL2(std::int32_t pskill_index, std::int32_t ef_index);
  void MAKE_HUD_EF_Stat(std::int32_t ef_numb, std::int32_t index);
  void MAKE_HUD_EF_CRAFT_POTION(std::int32_t eq_numb);
  void MAKE_HUD_EF_UPGRADE_HERO_ABILITY(std::int32_t numb);
  void Make_UI_Effect(std::int32_t efnum);
  void Play_Animation_UI_Stat_Up(std::int32_t index);
  void Play_Animation_UI_Potion(std::int32_t index);
  void Play_Animation_UI_Skin_Equip();
  void Play_Animation_UI_Skill_Equip();
  void Play_Animation_UI_Potion_Equip();
  void Play_Animation_UI_Equip(std::int32_t index);

  // ---- The effect, then the anchor's animation ----
  void MAKE_HUD_EF_UPGRADE_SKIN();
  void MAKE_HUD_EF_EQUIP_SKIN();
  void MAKE_HUD_EF_SELECT_SKIN();
  void MAKE_HUD_EF_UPGRADE_SKILL();
  void MAKE_HUD_EF_SELECT_SKILL();
  void MAKE_HUD_EF_UPGRADE_POTION();
  void MAKE_HUD_EF_SELECT_POTION();
  void Make_HUD_FX_Upgrade_Passive_Skill(std::int32_t index);
  void Make_HUD_FX_Buy_Passive_Skill(std::int32_t index);
  void Make_HUD_FX_Upgrade_Passive_Skill2(std::int32_t index);
  void Make_HUD_FX_Buy_Passive_Skill2(std::int32_t index);
  void MAKE_HUD_EF_EQUIP_EQUIPMENT(std::int32_t eq_type);
  void MAKE_HUD_EF_UPGRADE_EQUIPMENT(std::int32_t eq_type);
  void MAKE_HUD_EF_BUY_EQUIPMENT(std::int32_t eq_type);
  void MAKE_HUD_EF_BREAK_EQUIPMENT(std::int32_t eq_type);
  void MAKE_HUD_EF_SELECT_EQUIPMENT(std::int32_t eq_type);
  void MAKE_EF_PLUS_ABILITY(std::int32_t index);

 private:
  // A new effect from a template list, under parent at local position 0 and scale 1 (null,
  // logged, for a number the list lacks).
  engine::SceneObject* Make(const std::vector<std::string>& list, const char* listName, std::int32_t number,
                            engine::SceneObject* parent);
  // Template `number` of FX_HUD_2D_UPGRADE on an anchor (nothing, logged, without one).
  void MakeAt(std::int32_t number, engine::SceneObject* anchor);
  void MakeAt(std::int32_t number, UI_MOVE* anchor);
  static void Play(UI_MOVE* anchor);
  static void Play(engine::Animator* animation);

  engine::InstanceClaim<UIEF_W_Script> claim_{instance, this, "UIEF_W_Script"};
};
