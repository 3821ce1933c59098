#pragma once
// Scripts the game's random draws for a test: each expected draw names its kind (integer or
// float), its bounds and the value it deals. A draw of another kind or other bounds, or one past
// the end of the script, fails the test with both sides shown, so a test pins the exact draws a
// formula makes. Installed into engine::Random while the object lives.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ScriptedRandom {
 public:
  ScriptedRandom();
  ~ScriptedRandom();
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  // Expects RangeInt(a, b) and deals value (which must lie in [a, b) unless b <= a).
  ScriptedRandom& Int(int32_t a, int32_t b, int32_t value);
  // Expects RangeFloat(a, b) and deals value (which must lie in [a, b]).
  ScriptedRandom& Float(float a, float b, float value);
  // Expects one RangeFloat(a, b) per value.
  ScriptedRandom& Floats(float a, float b, const std::vector<float>& values);

  // Draws still expected; a test ends with none unless it says otherwise.
  size_t Remaining() const;
  // Leaves the remaining draws unchecked at the end.
  void AllowLeftover() { allowLeftover_ = true; }

  struct Draw {
    bool isFloat;
    double a, b, value;
  };
  struct Script;

 private:
  std::shared_ptr<Script> script_;
  bool allowLeftover_ = false;
};
