#pragma once
// Shows the one object of its list that belongs to the player's language.

#include <vector>

#include "core/text/LanguageLabel.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"

class Language_Active_Ob : public engine::Component {
 public:
  // One object per language index 0-9 (scene data).
  std::vector<engine::Handle<engine::SceneObject>> OB_ACTIVE;

  void OnFirstFrame() override { SetOb(); }
  void SetOb() {
    for (auto& o : OB_ACTIVE)
      if (o) o->SetActive(false);
    int32_t language = LanguageLabel::Language();
    if (language < 0 || static_cast<size_t>(language) >= OB_ACTIVE.size()) return;
    if (auto* shown = OB_ACTIVE[static_cast<size_t>(language)].Get()) shown->SetActive(true);
  }
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<Language_Active_Ob>({{"SetOb", &Language_Active_Ob::SetOb}});
    return &table;
  }
};
