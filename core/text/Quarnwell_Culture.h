#pragma once
// Switches the whole game's number display to Russian when the scene asks for it, and says in
// the developer log which culture is in force.

#include "core/text/Culture.h"
#include "engine/Component.h"
#include "engine/Log.h"

class Quarnwell_Culture : public engine::Component {
 public:
  bool Bool_Ru = false;

  void OnFirstFrame() override {
    if (Bool_Ru) Culture::SetCurrent(Culture::Id::Russian);
    engine::Log::Dev("LAN:" + std::string(Culture::Current().EnglishName()));
  }
};
