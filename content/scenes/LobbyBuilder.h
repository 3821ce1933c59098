#pragma once
// What the files that build the lobby scene "4_Lobby" share (content/scenes/LobbyScene.cpp and the
// Lobby*Screen(s).cpp files beside it, one a screen): the builder of its holders, buttons and rows
// of tabs, and each screen's builder.

#include <string>
#include <vector>

#include "content/scenes/LobbyParts.h"
#include "content/scenes/SceneWidgets.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/Lobby_Pages_Spine.h"

class Lobby_LevelUp;
class Lobby_Practice;
class Lobby_Quest_Tabs;
class Lobby_Shop_Tabs;

namespace lobby_scene {

using Objects = Lobby_Pages::Objects;
using Sprites = Lobby_Pages::Sprites;

// The tab groups of the pages whose screens live in shop/ and world/, as their builders take them.
struct LobbyTopTabs {
  Lobby_Shop_Tabs& shop;
  Lobby_Quest_Tabs& quests;
};

class LobbyBuilder {
 public:
  LobbyBuilder(engine::SceneObject& target, Lobby_Pages& lobby) : target_(target), lobby_(lobby) {}

  engine::SceneObject& Holder(engine::SceneObject& parent, const char* name) {
    return engine::SceneObject::Create(name, &parent);
  }

  // A button that calls the lobby controller.
  engine::SceneObject& Button(engine::SceneObject& parent, const char* name, std::string caption, const char* method,
                              engine::Arg arg = {}) {
    return scenes::ButtonTo(parent, name, std::move(caption), target_, method, std::move(arg));
  }

  // A tab button with its face sprite, listed in the group's sprite array.
  engine::SceneObject& Tab(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                           const char* method, std::int32_t index, Sprites* faces) {
    auto& tab = Button(parent, name.c_str(), caption, method, index);
    auto& face = tab.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("Btn_Gray_Off"); });
    if (faces) faces->Add(&face);
    return tab;
  }

  // A row of tabs and their panels: panel k shows "<title> <caption k>" until its screen fills
  // it. The panels are returned for the groups nested in them.
  std::vector<engine::SceneObject*> Group(engine::SceneObject& parent, const char* name, const char* title,
                                          const std::vector<std::string>& captions, Objects& panels, Sprites* faces,
                                          const char* selector) {
    auto& group = Holder(parent, name);
    if (selector) {
      auto& row = Holder(group, "Tabs");
      for (std::size_t k = 0; k < captions.size(); k++)
        Tab(row, "Tab" + std::to_string(k), captions[k], selector, static_cast<std::int32_t>(k), faces);
    }
    auto& holder = Holder(group, "Panels");
    std::vector<engine::SceneObject*> made;
    panels.Clear();
    for (std::size_t k = 0; k < captions.size(); k++) {
      auto& panel = Holder(holder, ("Panel" + std::to_string(k)).c_str());
      scenes::Text(panel, "Title", std::string(title) + ": " + captions[k]);
      panels.Add(&panel);
      made.push_back(&panel);
    }
    return made;
  }

  engine::SceneObject& target_;
  Lobby_Pages& lobby_;
};

inline std::vector<std::string> Numbered(const char* word, int count, int first = 0) {
  std::vector<std::string> out;
  for (int k = 0; k < count; k++) out.push_back(std::string(word) + " " + std::to_string(first + k));
  return out;
}

inline engine::Label* LabelOf(engine::SceneObject& o) { return o.GetComponent<engine::Label>(); }

// A picture with no sprite yet, for its screen to set.
inline engine::Sprite* Pic(engine::SceneObject& parent, const char* name) {
  return scenes::Picture(parent, name, "").GetComponent<engine::Sprite>();
}

// The screens, each built in a file of its own.
void BuildPages(engine::SceneObject& pages, LobbyBuilder& b, const LobbyParts& parts, const LobbyTopTabs& top);
void BuildPracticeFight(engine::SceneObject& canvas, Lobby_Pages& m, Lobby_Practice& practice);
void BuildEffects(engine::SceneObject& canvas, const LobbyParts& parts);
void BuildInformationSheets(Lobby_Pages& m);
void BuildBadgesAndLocks(engine::SceneObject& canvas, Lobby_LevelUp& levelUp);
void BuildMine(engine::SceneObject& canvas, Lobby_Pages& m);
void BuildOptions(engine::SceneObject& canvas, Lobby_Pages& m);

}  // namespace lobby_scene
