#pragma once
// A page's row of tabs over its stack of panels: the panel of the open tab shows, the others
// hide, and the open tab's face lights in the group's look. Each page keeps its own groups, with
// the state the scene and its selectors set, and draws them when the lobby redraws its pages
// (Lobby_Pages::SetUI, in page order).

#include <cstdint>

#include "core/SceneList.h"
#include "engine/EngineFwd.h"

// How a group's open and closed tab faces look.
enum class TabLook { GrayOrange, Green, Orange, None };

// One tab's face, open or closed, in a look.
void LightTab(engine::Sprite& tab, TabLook look, bool on);

// Every panel hidden and every tab dark, then the open one shown and lit; a state outside the
// panels is logged and nothing is shown. Without tab faces (null) only the panels change.
void DrawTabGroup(const SceneList<engine::SceneObject>& panels, const SceneList<engine::Sprite>* tabs,
                  std::int32_t state, TabLook look);

// A tab button: while the input is open, the group's state takes the tab, the lobby redraws its
// pages and the tap clicks.
void SelectTab(std::int32_t& state, std::int32_t numb_);
