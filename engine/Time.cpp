/*
 * Keeps the frame clock in one file-local state: BeginFrame advances it and the getters read it,
 * so the times they return hold still until the next BeginFrame or Reset.
 */
#include "engine/Time.h"

namespace engine {
namespace {
struct TimeState {
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  double sinceStart = 0;
  double realSinceStart = 0;
  int64_t frames = 0;
};
TimeState g_time;
}  // namespace

float Time::DeltaTime() { return g_time.delta; }
float Time::UnscaledDeltaTime() { return g_time.unscaledDelta; }
float Time::TimeScale() { return g_time.scale; }
void Time::SetTimeScale(float scale) { g_time.scale = scale < 0 ? 0 : scale; }
float Time::SinceStart() { return static_cast<float>(g_time.sinceStart); }
double Time::SinceStartPrecise() { return g_time.sinceStart; }
float Time::RealSinceStart() { return static_cast<float>(g_time.realSinceStart); }
double Time::RealSinceStartPrecise() { return g_time.realSinceStart; }
int64_t Time::FrameCount() { return g_time.frames; }

void Time::BeginFrame(float unscaledDelta) {
  g_time.frames++;
  g_time.unscaledDelta = unscaledDelta;
  // The scale is read here, so a mid-frame SetTimeScale changes DeltaTime only from the next
  // frame: at 0.5, a 0.02 s frame adds 0.01 to sinceStart.
  g_time.delta = unscaledDelta * g_time.scale;
  g_time.sinceStart += g_time.delta;
  g_time.realSinceStart += unscaledDelta;
}

void Time::Reset() { g_time = TimeState{}; }

}  // namespace engine
