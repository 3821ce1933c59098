// The damage model's numbers, markers, contact effects and floating texts, shown through the
// scene's ItemManager and EffectManager_GamePlay.

#include "battle/ItemManager.h"
#include "battle/CombatCues.h"
#include "battle/EffectManager_GamePlay.h"
#include "engine/InstanceClaim.h"
#include "engine/SceneObject.h"

namespace {

// Carries the damage model's cues to the scene's managers: numbers and markers to the
// ItemManager's popup makers, contact effects to its templates through MakeAt, and floating texts
// to EffectManager_GamePlay. It keeps no display state of its own, so the settings and fallbacks
// of the popup makers apply to these calls too.
class ItemManagerCues final : public CombatCues {
 public:
  explicit ItemManagerCues(ItemManager& items) : items_(items) {}

  void Make_Popup_Damage_Txt(std::int32_t type, std::int32_t dam, engine::Vector3 at) override {
    items_.Make_Popup_Damage_Txt(type, dam, at.x, at.y, at.z);
  }
  void Make_Popup_Damage_Txt_Last(std::int32_t type, std::int32_t dam, engine::Vector3 at) override {
    items_.Make_Popup_Damage_Txt_Last(type, dam, at.x, at.y, at.z);
  }
  void Make_Popup_Heal_Txt(std::int32_t value, engine::Vector3 at) override {
    items_.Make_Popup_Heal_Txt(value, at.x, at.y, at.z);
  }
  void Make_Popup_Damage_Txt_Condition(std::int32_t slot, std::int32_t dam, engine::Vector3 at) override {
    items_.Make_Popup_Damage_Txt_Condition(slot, dam, at.x, at.y, at.z);
  }
  // Each marker has its own template in the manager. There is no default case: a value outside the
  // listed ones shows nothing.
  void MakePopupMarker(Marker marker, engine::Vector3 at) override {
    switch (marker) {
      case Marker::Dodge:
        return items_.Make_Popup_Dodge(at.x, at.y, at.z);
      case Marker::Block:
        return items_.Make_Popup_Block(at.x, at.y, at.z);
      case Marker::Parry:
        return items_.Make_Popup_Parry(at.x, at.y, at.z);
      case Marker::Undead:
        return items_.Make_Popup_Undead(at.x, at.y, at.z);
      case Marker::Regist:
        return items_.Make_Popup_Regist(at.x, at.y, at.z);
      case Marker::Immune:
        return items_.Make_Popup_Immune(at.x, at.y, at.z);
    }
  }
  void ShowEffect(Effect effect, engine::Vector3 at, float rotationZ) override {
    // Points at the manager's template name instead of copying it, and stays null for an effect
    // the switch does not list.
    const std::string* name = nullptr;
    switch (effect) {
      case Effect::Miss:
        name = &items_.FX_MISS;
        break;
      case Effect::Block:
        name = &items_.FX_BLOCK;
        break;
      case Effect::HitParry:
        name = &items_.FX_HIT_PARRY;
        break;
      case Effect::HitStrong:
        name = &items_.FX_HIT_STRONG;
        break;
      case Effect::SlashHit:
        name = &items_.FX_SLASH_HIT;
        break;
    }
    if (!name) return;
    // MakeAt has already applied the manager's rotation; the blow's own angle must be set
    // afterwards to replace it. A null copy, as from an empty template name, is skipped.
    if (auto* made = items_.MakeAt(*name, at)) made->GetTransform().SetLocalRotation({0, 0, rotationZ});
  }
  bool Check_Bool_On_Skill_Text() override { return ItemManager::Check_Bool_On_Skill_Text(); }
  bool Check_Bool_On_Slash_Hit() override { return ItemManager::Check_Bool_On_Slash_Hit(); }
  void Make_HUD_TEXT(std::int32_t kind, const std::string& text, engine::Vector3 at) override {
    // Floating texts belong to the other manager; in a scene without one the text is dropped.
    if (EffectManager_GamePlay::instance) EffectManager_GamePlay::instance->Make_HUD_TEXT(kind, text, at.x, at.y, at.z);
  }

 private:
  // The manager owns this object through cues_, so the reference stays valid for as long as the
  // object lives.
  ItemManager& items_;
  // Declared after items_, so the reference is already bound when the claim is made.
  engine::InstanceClaim<CombatCues> claim_{instance, this, "CombatCues"};
};

}  // namespace

// The constructor and destructor are defined here because cues_ is a unique_ptr to CombatCues,
// which the header only forward-declares; destroying it needs the complete type.
ItemManager::ItemManager() = default;
ItemManager::~ItemManager() = default;

void ItemManager::OnCreate() { cues_ = std::make_unique<ItemManagerCues>(*this); }
