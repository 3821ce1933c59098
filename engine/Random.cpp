/*
 * Keeps one process-wide source of draws, by default a PCG32 generator, and forwards the static
 * calls to it. Seeding replaces the source and remembers the seed; installing null builds a new
 * generator from that seed, so its sequence starts over.
 */
#include "engine/Random.h"

namespace engine {
namespace {
std::unique_ptr<RandomSource> g_source = std::make_unique<Pcg32>(0x853c49e6748fea9bULL);
uint64_t g_seed = 0x853c49e6748fea9bULL;
}  // namespace

Pcg32::Pcg32(uint64_t seed) : inc_((0xda3e39cb94b95bdbULL << 1u) | 1u) {
  Next();
  state_ += seed;
  Next();
}

uint32_t Pcg32::Next() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // The mask keeps the left shift legal: with rot 0 it would be 32, which is undefined for a
  // 32-bit value.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

uint32_t Pcg32::Below(uint32_t bound) {
  if (bound == 0) return 0;
  // This is 2^32 mod bound. With bound 10 it is 6, so draws 0 to 5 are thrown back and each
  // remainder is equally likely.
  uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    uint32_t r = Next();
    if (r >= threshold) return r % bound;
  }
}

int32_t Pcg32::RangeInt(int32_t a, int32_t b) {
  if (b <= a) return a;
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
  return static_cast<int32_t>(static_cast<int64_t>(a) + Below(span));
}

float Pcg32::RangeFloat(float a, float b) { return FloatFromBits(a, b, Next()); }

float Pcg32::FloatFromBits(float a, float b, uint32_t bits) {
  constexpr float kSteps = 16777215.0f;
  float u = static_cast<float>(bits >> 8) / kSteps;
  float lo = a < b ? a : b, hi = a < b ? b : a;
  float v = a + (b - a) * u;
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  return v;
}

int32_t Random::RangeInt(int32_t a, int32_t b) {
  if (b <= a) return a;
  return g_source->RangeInt(a, b);
}

float Random::RangeFloat(float a, float b) { return g_source->RangeFloat(a, b); }

void Random::Seed(uint64_t seed) {
  g_seed = seed;
  g_source = std::make_unique<Pcg32>(seed);
}

void Random::SetSource(std::unique_ptr<RandomSource> source) {
  g_source = source ? std::move(source) : std::make_unique<Pcg32>(g_seed);
}

}  // namespace engine
