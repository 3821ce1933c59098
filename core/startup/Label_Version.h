#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Label.h"

// Shows the build's version facts on whichever of its five labels the scene data sets.
class Label_Version : public engine::Component {
 public:
  engine::Handle<engine::Label> Label_This_Version;
  engine::Handle<engine::Label> Label_Bundle_Version;
  engine::Handle<engine::Label> Label_Engine_Version;
  engine::Handle<engine::Label> Label_Platform_Name;
  engine::Handle<engine::Label> Label_Package_Name;

  void OnFirstFrame() override;
};
