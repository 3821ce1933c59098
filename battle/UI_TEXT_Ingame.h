#pragma once
// A floating text on the interface layer: its label and the interface position of the fighter
// it floats over.

#include <string>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"

class UI_TEXT_Ingame : public engine::Component {
 public:
  engine::Handle<engine::Label> Label_TEXT;
  engine::Vector3 PosThis;

  const engine::MethodTable* Methods() const override;
  void SetUI_Text(std::string text);
  void SetPOS(engine::Vector3 world);

 private:
  // Puts the text back at its place at the end of the frame, after anything that moved it.
  engine::Routine Hold_Pos();
};
