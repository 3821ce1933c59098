#pragma once
// Preloads the fallback client's video when its scene starts.

#include "engine/Component.h"

class ReQuest_Datas_Main : public engine::Component {
 public:
  void OnFirstFrame() override;
};
