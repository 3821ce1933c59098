#pragma once
// A label whose text is written into the scene data once per language. With JUSTFONT it only
// takes its language group's font.

#include <string>

#include "engine/Component.h"

class Language_Set : public engine::Component {
 public:
  bool JUSTFONT = false;
  std::string ENG, KOR, JAP, CHA, CHA2, FRANCE, SPAIN, GER, POR, RUA;

  void OnFirstFrame() override;
};
