/*
 * Provides the cues used when no scene has claimed `instance`: a recorder that turns popups,
 * markers and effects into lines of the event log. Callers go through Get, which picks the scene's
 * cues or the recorder, so the damage code need not know whether anything is visible. The name
 * tables at the end give markers and effects the words that the log lines carry.
 */
#include "battle/CombatCues.h"

#include <string>

#include "engine/EventLog.h"
#include "engine/Numbers.h"
#include "engine/Settings.h"

namespace {

// std::to_string prints six decimals, so a point (1.5, 0, -2) is logged as "(1.500000, 0.000000,
// -2.000000)".
std::string At(engine::Vector3 at) {
  return "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + ")";
}

void Note(const std::string& text) { engine::EventLog::Record("combat", text); }

// Nothing shows numbers in this scene: what would show is written to the event log.
class RecordedCues final : public CombatCues {
 public:
  void Make_Popup_Damage_Txt(std::int32_t type, std::int32_t dam, engine::Vector3 at) override {
    Note("damage " + engine::IntToText(type) + " " + engine::IntToText(dam) + " " + At(at));
  }
  void Make_Popup_Damage_Txt_Last(std::int32_t type, std::int32_t dam, engine::Vector3 at) override {
    Note("last " + engine::IntToText(type) + " " + engine::IntToText(dam) + " " + At(at));
  }
  void Make_Popup_Heal_Txt(std::int32_t value, engine::Vector3 at) override {
    Note("heal " + engine::IntToText(value) + " " + At(at));
  }
  void Make_Popup_Damage_Txt_Condition(std::int32_t slot, std::int32_t dam, engine::Vector3 at) override {
    Note("condition " + engine::IntToText(slot) + " " + engine::IntToText(dam) + " " + At(at));
  }
  void MakePopupMarker(Marker marker, engine::Vector3 at) override {
    Note(std::string("marker ") + MarkerName(marker) + " " + At(at));
  }
  // The rotation has no place in the log line, so two effects that differ only in angle read the
  // same.
  void ShowEffect(Effect effect, engine::Vector3 at, float) override {
    Note(std::string("effect ") + EffectName(effect) + " " + At(at));
  }
  // The default of 0 means that a player who never stored the setting gets the texts; only a
  // stored 1 turns them off.
  bool Check_Bool_On_Skill_Text() override { return engine::Settings::GetInt("texton2", 0) != 1; }
  bool Check_Bool_On_Slash_Hit() override { return engine::Settings::GetInt("Ef_Slash", 0) != 1; }
  void Make_HUD_TEXT(std::int32_t kind, const std::string& text, engine::Vector3 at) override {
    Note("text " + engine::IntToText(kind) + " " + text + " " + At(at));
  }
};

}  // namespace

// The choice is made anew on every call, so scene cues take over from the first call after
// `instance` is set. The recorder is built on the first call that needs it and then shared.
CombatCues& CombatCues::Get() {
  if (instance) return *instance;
  static RecordedCues recorded;
  return recorded;
}

// "?" is reached only by a value outside the enumerators; a new Marker needs its own case here.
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
