#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Label.h"

// A diagnostics label: local date and time, the system language and the platform tag.
class LABEL_TIME_LANG : public engine::Component {
 public:
  engine::Handle<engine::Label> LABEL_DATA;

  void OnFirstFrame() override;
};
