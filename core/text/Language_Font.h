#pragma once
// Gives its label the font of the player's language group on its first frame.

#include "core/text/LanguageLabel.h"
#include "engine/Component.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"

class Language_Font : public engine::Component {
 public:
  void OnFirstFrame() override { SetFontChange(); }
  void SetFontChange() { LanguageLabel::SetGroupFont(GetComponent<engine::Label>(), LanguageLabel::Language()); }
  const engine::MethodTable* Methods() const override {
    static const auto table =
        engine::MethodTable::Of<Language_Font>({{"SetFontChange", &Language_Font::SetFontChange}});
    return &table;
  }
};
