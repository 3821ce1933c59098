#pragma once
// The world map's top bar: gold, gems, rubies and the four potion counts against their caps.

#include "engine/Component.h"
#include "world/MapRefs.h"

class Top_Infor_Data : public engine::Component {
 public:
  engine::Handle<engine::Label> Label_Gold;
  engine::Handle<engine::Label> Label_Gem;
  engine::Handle<engine::Label> Label_Ruby;
  RefList<engine::Label> Label_Potion{"Label_Potion"};

  void OnEnable() override { SetUI_Enable(); }
  void SetUI_Enable();
  const engine::MethodTable* Methods() const override;
};
