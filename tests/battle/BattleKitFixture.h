#pragma once
// A headless stand-in for the battle (or lobby) scene: the unlock levels, the click sound, the
// drop registry with the content pack's templates, the pick-up sounds and texts, the bag, and
// optionally the director.

#include <string>

#include "battle/GameScript_BKH.h"
#include "battle/ItemManager.h"
#include "core/DataManager.h"
#include "engine/EventLog.h"
#include "engine/SceneObject.h"
#include "rules/Unlock_Lv_Manager.h"
#include "tests/support/EngineHarness.h"

class PiecesTest : public EngineTest {
 protected:
  // Builds the scene; with a director when `battle` is true (the lobby has none).
  void Stage(bool battle = true);

  void SetLevel(int level) { DataManager::Instance()->gameData.playerLevel = level; }
  static int Count(std::string_view kind, std::string_view fragment);
  // How many template copies of this name were made.
  static int Made(std::string_view name) { return Count("template", std::string(name) + " -> "); }

  engine::SceneObject* root = nullptr;
  engine::SceneObject* bag = nullptr;
  ItemManager* items = nullptr;
  GameScript_BKH* director = nullptr;
  Unlock_Lv_Manager* unlock = nullptr;
};
