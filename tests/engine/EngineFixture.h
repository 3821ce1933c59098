#pragma once
// A headless engine for one test: in-memory settings, 1/60 s frames, standard physics.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Start(EngineOptions{});
    Physics::Reset();
  }
  void TearDown() override {
    Engine::Shutdown();
    Physics::Reset();
    Time::SetTimeScale(1);
  }
  void Frames(int n) { Engine::RunFrames(n); }
};

}  // namespace engine::testing
