#pragma once
// A screen with the shipped popup factory, the click sounds, the input lock and a table
// manager with a small language table, for the popup and label tests.

#include <string>

#include "content/templates/PopupTemplates.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/tables/ContentDirectory.h"
#include "core/tables/DataTableManager.h"
#include "core/tables/TextAsset.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineHarness.h"

inline constexpr const char* kTestTextHeader = "id,EN,KO,JP,CN,CHA2,FRANCE,SPAIN,GER,POR,RUA\n";

class PopupTest : public EngineTest {
 protected:
  void SetUp() override;

  bool InputOpen() const { return State_Manager::instance->UI_ACTIVE; }
  engine::SceneObject* Popups() const { return canvas->Find("Popups"); }
  size_t PopupCount() const { return Popups()->ChildCount(); }

  std::string languageRows =
      "7,Seven,Ko7,Jp7,Cn7,Ch7,Fr7,Es7,De7,Pt7,Ru7\n"
      "8,Eight,,,,,,,,,\n"
      "714,Power,KoPower,,,,,,,,\n";
  engine::SceneObject* canvas = nullptr;
  EffectManager* effects = nullptr;
};
