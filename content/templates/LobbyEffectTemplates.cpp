/*
 * Registers the lobby's short effects, each a sprite with a one-second life, and lists their names
 * by effect number for the spawner. The names in the number table and those in the registration
 * are written separately and must match.
 */
#include "content/templates/LobbyEffectTemplates.h"

#include "content/templates/Popup_Life.h"
#include "content/templates/Templates.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr float kEffectSeconds = 1.0f;

// Effect number and its picture: 1 upgrade, 3 potion made, 5 equip, 6 buy, 7 break, 9 passive
// skill and hero ability, 10 stat point and crafted material.
struct Effect {
  int number;
  const char* name;
};
constexpr Effect kHud[] = {{1, "UIEF_UPGRADE_FX"}, {3, "UIEF_POTION_FX"},  {5, "UIEF_EQUIP_FX"}, {6, "UIEF_BUY_FX"},
                           {7, "UIEF_BREAK_FX"},   {9, "UIEF_PASSIVE_FX"}, {10, "UIEF_PLUS_FX"}};
constexpr const char* kTouch = "UIEF_TOUCH_FX";

// The builder keeps only the picture pointer, so pass a string literal or something else that
// lives as long as the template.
void Register(const char* name, const char* picture) {
  engine::Templates::Register(name, [picture](engine::SceneObject& root) {
    root.AddComponent<engine::Sprite>([&](engine::Sprite& s) { s.SetSpriteName(picture); });
    root.AddComponent<Popup_Life>([](Popup_Life& p) { p.Seconds = kEffectSeconds; });
  });
}

}  // namespace

std::vector<std::string> LobbyEffectTemplateNames::HudEffects() {
  // Eleven entries cover numbers 0 to 10, and 0, 2, 4 and 8 stay empty. An effect numbered 11
  // would make at() throw until this size grows.
  std::vector<std::string> list(11);
  for (const Effect& e : kHud) list.at(static_cast<std::size_t>(e.number)) = e.name;
  return list;
}

// The single touch effect has number 0.
std::vector<std::string> LobbyEffectTemplateNames::TouchEffects() { return {kTouch}; }

void RegisterLobbyEffectTemplates() {
  Register("UIEF_UPGRADE_FX", "fx_upgrade");
  Register("UIEF_POTION_FX", "fx_potion");
  Register("UIEF_EQUIP_FX", "fx_equip");
  Register("UIEF_BUY_FX", "fx_buy");
  Register("UIEF_BREAK_FX", "fx_break");
  Register("UIEF_PASSIVE_FX", "fx_passive");
  Register("UIEF_PLUS_FX", "fx_plus");
  Register(kTouch, "fx_touch");
}
