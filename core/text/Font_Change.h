#pragma once
// Gives its label the font of the player's language group as soon as it is created.

#include "core/text/LanguageLabel.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"

class Font_Change : public engine::Component {
 public:
  void OnCreate() override { LanguageLabel::SetGroupFont(GetComponent<engine::Label>(), LanguageLabel::Language()); }
};
