/*
 * Puts a Source into engine::Random that answers from a queue of expected draws. Int, Float and
 * Floats append to the queue, the game's draws take from its front, and both sides share the
 * Script through a shared_ptr. Mismatches are non-fatal gtest failures, so the test runs on and
 * can report several.
 */
#include "tests/support/rules/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <deque>
#include <sstream>

#include "engine/Random.h"

struct ScriptedRandom::Script {
  std::deque<Draw> draws;
  size_t dealt = 0;
};

namespace {

std::string Describe(bool isFloat, double a, double b) {
  std::ostringstream out;
  out << (isFloat ? "RangeFloat(" : "RangeInt(") << a << ", " << b << ")";
  return out.str();
}

class Source : public engine::RandomSource {
 public:
  explicit Source(std::shared_ptr<ScriptedRandom::Script> script) : script_(std::move(script)) {}

  // Every int32_t and float fits a double exactly, so one Next serves both kinds and its bounds
  // can be compared with !=.
  int32_t RangeInt(int32_t a, int32_t b) override { return static_cast<int32_t>(Next(false, a, b)); }
  float RangeFloat(float a, float b) override { return static_cast<float>(Next(true, a, b)); }

 private:
  double Next(bool isFloat, double a, double b) {
    size_t n = ++script_->dealt;
    if (script_->draws.empty()) {
      ADD_FAILURE() << "draw " << n << ": unexpected " << Describe(isFloat, a, b) << ", the script is done";
      // The lower bound is a usable answer that lets the calling code finish after the failure.
      return a;
    }
    ScriptedRandom::Draw d = script_->draws.front();
    script_->draws.pop_front();
    // A mismatched draw is still used up and its value dealt: with Int(0, 10, 7) scripted,
    // RangeInt(0, 100) fails the test and returns 7.
    if (d.isFloat != isFloat || d.a != a || d.b != b)
      ADD_FAILURE() << "draw " << n << ": expected " << Describe(d.isFloat, d.a, d.b) << ", got "
                    << Describe(isFloat, a, b);
    return d.value;
  }

  std::shared_ptr<ScriptedRandom::Script> script_;
};

}  // namespace

ScriptedRandom::ScriptedRandom() : script_(std::make_shared<Script>()) {
  engine::Random::SetSource(std::make_unique<Source>(script_));
}

ScriptedRandom::~ScriptedRandom() {
  if (!allowLeftover_ && !script_->draws.empty())
    ADD_FAILURE() << script_->draws.size() << " scripted draw(s) were never made, the next was "
                  << Describe(script_->draws.front().isFloat, script_->draws.front().a, script_->draws.front().b);
  engine::Random::SetSource(nullptr);
}

ScriptedRandom& ScriptedRandom::Int(int32_t a, int32_t b, int32_t value) {
  // The upper bound is exclusive here and inclusive in Float: Int(0, 10, 10) fails, Float(0, 10,
  // 10) passes. With b <= a the range is empty and the value goes unchecked.
  if (b > a && (value < a || value >= b))
    ADD_FAILURE() << "scripted value " << value << " lies outside " << Describe(false, a, b);
  script_->draws.push_back({false, double(a), double(b), double(value)});
  return *this;
}

ScriptedRandom& ScriptedRandom::Float(float a, float b, float value) {
  if (value < a || value > b) ADD_FAILURE() << "scripted value " << value << " lies outside " << Describe(true, a, b);
  script_->draws.push_back({true, double(a), double(b), double(value)});
  return *this;
}

ScriptedRandom& ScriptedRandom::Floats(float a, float b, const std::vector<float>& values) {
  for (float v : values) Float(a, b, v);
  return *this;
}

size_t ScriptedRandom::Remaining() const { return script_->draws.size(); }
