/*
 * Keeps a flash window that callers poll. Blink stores the times and restarts the clock, OnFrame
 * advances it and ends the request, and Flashing compares the clock with the window.
 */
#include "engine/ui/SpriteBlink.h"

#include <algorithm>

#include "engine/EventLog.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {
namespace {
std::string Seconds(float s) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, s);
  (void)ec;
  return std::string(buf, end);
}
}  // namespace

void SpriteBlink::Blink(float delaySeconds, float durationSeconds) {
  delay_ = std::max(delaySeconds, 0.0f);
  duration_ = std::max(durationSeconds, 0.0f);
  elapsed_ = 0.0f;
  active_ = true;
  requests_++;
  EventLog::Record("effect", "blink " + Object().Path() + " after " + Seconds(delay_) + " for " + Seconds(duration_));
}

// The end is exclusive: with delay 0.5 and duration 0.2 it flashes from 0.5 until just before 0.7,
// and a duration of 0 never flashes.
bool SpriteBlink::Flashing() const { return active_ && elapsed_ >= delay_ && elapsed_ < delay_ + duration_; }

void SpriteBlink::OnFrame() {
  if (!active_) return;
  elapsed_ += Time::DeltaTime();
  if (elapsed_ >= delay_ + duration_) active_ = false;
}

}  // namespace engine
