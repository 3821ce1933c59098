#pragma once
// What the damage model and the hit areas show over the fighters: numbers, markers, contact effects and floating
// condition names. The shown things are the item manager's and the floating-text manager's; this thin seam keeps
// the damage model apart from them. The battle scene's item manager makes the cues that claim `instance`; while
// none does (a test, a scene without numbers) the calls go to the event log as kind "combat", and the two switches
// read the stored settings they stand for.

#include <cstdint>
#include <string>

#include "engine/Vector3.h"

class CombatCues {
 public:
  enum class Marker { Dodge, Block, Parry, Undead, Regist, Immune };
  // The shared effect templates: `FX_MISS`, `FX_BLOCK`, `FX_HIT_PARRY`, `FX_HIT_STRONG`, `FX_SLASH_HIT`.
  enum class Effect { Miss, Block, HitParry, HitStrong, SlashHit };

  virtual ~CombatCues() = default;

  // `Make_Popup_Damage_Txt`, `Make_Popup_Damage_Txt_Last`, `Make_Popup_Heal_Txt`, `Make_Popup_Damage_Txt_Condition`.
  virtual void Make_Popup_Damage_Txt(std::int32_t type, std::int32_t dam, engine::Vector3 at) = 0;
  virtual void Make_Popup_Damage_Txt_Last(std::int32_t type, std::int32_t dam, engine::Vector3 at) = 0;
  virtual void Make_Popup_Heal_Txt(std::int32_t value, engine::Vector3 at) = 0;
  virtual void Make_Popup_Damage_Txt_Condition(std::int32_t slot, std::int32_t dam, engine::Vector3 at) = 0;
  // `Make_Popup_Dodge`, `Make_Popup_Block`, `Make_Popup_Parry`, `Make_Popup_Undead`, `Make_Popup_Regist`,
  // `Make_Popup_Immune`.
  virtual void MakePopupMarker(Marker marker, engine::Vector3 at) = 0;
  virtual void ShowEffect(Effect effect, engine::Vector3 at, float rotationZ) = 0;
  // `ItemManager::Check_Bool_On_Skill_Text` ("texton2" not 1) and `Check_Bool_On_Slash_Hit` ("Ef_Slash" not 1).
  virtual bool Check_Bool_On_Skill_Text() = 0;
  virtual bool Check_Bool_On_Slash_Hit() = 0;
  // `EffectManager_GamePlay::Make_HUD_TEXT`.
  virtual void Make_HUD_TEXT(std::int32_t kind, const std::string& text, engine::Vector3 at) = 0;

  // The scene's cues, claimed when made (engine::InstanceClaim).
  static inline CombatCues* instance = nullptr;
  // The cues in use: the scene's, or the recording default.
  static CombatCues& Get();

  static const char* MarkerName(Marker marker);
  static const char* EffectName(Effect effect);
};
