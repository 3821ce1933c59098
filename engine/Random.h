#pragma once
// The one random generator of the game. Every draw goes through it, so one seed gives one run.

#include <cstdint>
#include <memory>

namespace engine {

// Where draws come from; tests install a scripted one.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // An integer in [a, b); a when b <= a.
  virtual int32_t RangeInt(int32_t a, int32_t b) = 0;
  // A float in [a, b], both bounds included.
  virtual float RangeFloat(float a, float b) = 0;
};

// PCG32 (O'Neill's permuted congruential generator) with its own distributions, so a
// seed gives the same numbers with every compiler and library.
class Pcg32 : public RandomSource {
 public:
  explicit Pcg32(uint64_t seed);
  uint32_t Next();
  // Uniform in [0, bound) without modulo bias.
  uint32_t Below(uint32_t bound);
  int32_t RangeInt(int32_t a, int32_t b) override;
  float RangeFloat(float a, float b) override;
  // The float draw from 32 random bits: the top 24 over 2^24 - 1 steps, so all-zero bits
  // give a and all-one bits give b.
  static float FloatFromBits(float a, float b, uint32_t bits);

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

class Random {
 public:
  static int32_t RangeInt(int32_t a, int32_t b);
  static float RangeFloat(float a, float b);
  // A float in [0, 1].
  static float Value() { return RangeFloat(0.0f, 1.0f); }
  // Restarts the built-in generator from a seed (replacing any installed source).
  static void Seed(uint64_t seed);
  // Installs a source of draws; null goes back to the built-in generator.
  static void SetSource(std::unique_ptr<RandomSource> source);
};

}  // namespace engine
