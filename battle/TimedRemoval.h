#pragma once
// Objects that go by themselves after a time; the second kind leaves an object behind.

#include <string>

#include "engine/Component.h"

class Des_Second : public engine::Component {
 public:
  float DesTime = 1.5f;
  void OnFirstFrame() override;
};

class Des_Second_Makeob : public engine::Component {
 public:
  float DesTime = 1.5f;
  float streamtime = 0;
  bool bool_end = false;
  std::string OB_DES;  // template made where it goes
  void OnFrame() override;
  void DesThis();
};
