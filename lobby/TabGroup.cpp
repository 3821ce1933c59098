// The tab groups of the lobby's pages: how a group is drawn and how its tab buttons switch it.

#include "lobby/TabGroup.h"

#include "core/ServiceLookup.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "engine/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"

namespace {

// Half grey at full opacity: the GrayOrange look dims a closed tab by tinting its sprite, not by
// swapping it.
constexpr engine::Color kTabGray{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

// GrayOrange changes only the sprite's colour, while Green and Orange change only its sprite name;
// None leaves the face untouched.
void LightTab(engine::Sprite& sprite, TabLook look, bool on) {
  switch (look) {
    case TabLook::GrayOrange:
      sprite.SetColor(on ? RequiredService<DataBaseScript>().Get_Color_Orange() : kTabGray);
      break;
    case TabLook::Green:
      sprite.SetSpriteName(RequiredService<Database_Etc>().Get_String_Sprite_Btn_ONOFF_Green(on));
      break;
    case TabLook::Orange:
      sprite.SetSpriteName(RequiredService<DataBaseScript>().Get_String_Sprite_Btn_ONOFF_Orange(on));
      break;
    case TabLook::None:
      break;
  }
}

void DrawTabGroup(const SceneList<engine::SceneObject>& panels, const SceneList<engine::Sprite>* tabs,
                  std::int32_t state, TabLook look) {
  // The panel count drives the loop, so with three panels a fourth tab face is neither dimmed here
  // nor lit below.
  for (std::int32_t i = 0; i < panels.Length(); i++) {
    if (engine::SceneObject* panel = panels.At(i)) panel->SetActive(false);
    if (tabs)
      if (engine::Sprite* tab = tabs->At(i)) LightTab(*tab, look, false);
  }
  // Checked only after the loop, so a bad state (-1, or 3 with three panels) leaves no earlier
  // panel showing.
  if (!panels.Has(state)) {
    scene_list::ReportOutside(panels.Name(), state, static_cast<std::size_t>(panels.Length()),
                              scene_list::Wording::Lobby);
    return;
  }
  if (engine::SceneObject* panel = panels.At(state)) panel->SetActive(true);
  if (tabs)
    if (engine::Sprite* tab = tabs->At(state)) LightTab(*tab, look, true);
}

// The number is stored unchecked; DrawTabGroup catches one outside the panels when the group is
// drawn.
void SelectTab(std::int32_t& state, std::int32_t numb_) {
  if (!State_Manager::InputOpen()) return;
  // Written through the reference before SetUI, because the redraw draws from the stored state.
  state = numb_;
  if (Lobby_Pages* pages = SceneService<Lobby_Pages>()) pages->SetUI();
  EffectManager_Click::Click();
}
