#include "battle/CombatCues.h"

#include <string>

#include "battle/EffectManager_GamePlay.h"
#include "battle/ItemManager.h"
#include "engine/EventLog.h"
#include "engine/Numbers.h"

namespace {

std::string At(engine::Vector3 at) {
  return "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + ")";
}

void Note(const std::string& text) { engine::EventLog::Record("combat", text); }

// The scene's item manager shows numbers, markers and effects; the floating-text manager the names. Without the
// item manager the calls are written to the event log.
class SceneCues final : public CombatCues {
 public:
  void Make_Popup_Damage_Txt(std::int32_t type, std::int32_t dam, engine::Vector3 at) override {
    if (ItemManager* m = ItemManager::instance) return m->Make_Popup_Damage_Txt(type, dam, at.x, at.y, at.z);
    Note("damage " + engine::IntToText(type) + " " + engine::IntToText(dam) + " " + At(at));
  }
  void Make_Popup_Damage_Txt_Last(std::int32_t type, std::int32_t dam, engine::Vector3 at) override {
    if (ItemManager* m = ItemManager::instance) return m->Make_Popup_Damage_Txt_Last(type, dam, at.x, at.y, at.z);
    Note("last " + engine::IntToText(type) + " " + engine::IntToText(dam) + " " + At(at));
  }
  void Make_Popup_Heal_Txt(std::int32_t value, engine::Vector3 at) override {
    if (ItemManager* m = ItemManager::instance) return m->Make_Popup_Heal_Txt(value, at.x, at.y, at.z);
    Note("heal " + engine::IntToText(value) + " " + At(at));
  }
  void Make_Popup_Damage_Txt_Condition(std::int32_t slot, std::int32_t dam, engine::Vector3 at) override {
    if (ItemManager* m = ItemManager::instance) return m->Make_Popup_Damage_Txt_Condition(slot, dam, at.x, at.y, at.z);
    Note("condition " + engine::IntToText(slot) + " " + engine::IntToText(dam) + " " + At(at));
  }
  void Make_Popup_Marker(Marker marker, engine::Vector3 at) override {
    ItemManager* m = ItemManager::instance;
    if (!m) return Note(std::string("marker ") + MarkerName(marker) + " " + At(at));
    switch (marker) {
      case Marker::Dodge:
        return m->Make_Popup_Dodge(at.x, at.y, at.z);
      case Marker::Block:
        return m->Make_Popup_Block(at.x, at.y, at.z);
      case Marker::Parry:
        return m->Make_Popup_Parry(at.x, at.y, at.z);
      case Marker::Undead:
        return m->Make_Popup_Undead(at.x, at.y, at.z);
      case Marker::Regist:
        return m->Make_Popup_Regist(at.x, at.y, at.z);
      case Marker::Immune:
        return m->Make_Popup_Immune(at.x, at.y, at.z);
    }
  }
  void Show_Effect(Effect effect, engine::Vector3 at) override {
    ItemManager* m = ItemManager::instance;
    if (!m) return Note(std::string("effect ") + EffectName(effect) + " " + At(at));
    switch (effect) {
      case Effect::Miss:
        m->Make_At(m->FX_MISS, at);
        break;
      case Effect::Block:
        m->Make_At(m->FX_BLOCK, at);
        break;
      case Effect::HitParry:
        m->Make_At(m->FX_HIT_PARRY, at);
        break;
      case Effect::HitStrong:
        m->Make_At(m->FX_HIT_STRONG, at);
        break;
      case Effect::SlashHit:
        m->Make_At(m->FX_SLASH_HIT, at);
        break;
    }
  }
  bool Check_Bool_On_Skill_Text() override { return ItemManager::Check_Bool_On_Skill_Text(); }
  bool Check_Bool_On_Slash_Hit() override { return ItemManager::Check_Bool_On_Slash_Hit(); }
  void Make_HUD_TEXT(std::int32_t kind, const std::string& text, engine::Vector3 at) override {
    if (EffectManager_GamePlay* e = EffectManager_GamePlay::instance)
      return e->Make_HUD_TEXT(kind, text, at.x, at.y, at.z);
    Note("text " + engine::IntToText(kind) + " " + text + " " + At(at));
  }
};

}  // namespace

CombatCues& CombatCues::Get() {
  if (CombatCues* provided = Provider()) return *provided;
  static SceneCues scene;
  return scene;
}

const char* CombatCues::MarkerName(Marker marker) {
  switch (marker) {
    case Marker::Dodge:
      return "dodge";
    case Marker::Block:
      return "block";
    case Marker::Parry:
      return "parry";
    case Marker::Undead:
      return "undead";
    case Marker::Regist:
      return "regist";
    case Marker::Immune:
      return "immune";
  }
  return "?";
}

const char* CombatCues::EffectName(Effect effect) {
  switch (effect) {
    case Effect::Miss:
      return "FX_MISS";
    case Effect::Block:
      return "FX_BLOCK";
    case Effect::HitParry:
      return "FX_HIT_PARRY";
    case Effect::HitStrong:
      return "FX_HIT_STRONG";
    case Effect::SlashHit:
      return "FX_SLASH_HIT";
  }
  return "?";
}
