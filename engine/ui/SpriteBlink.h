#pragma once
// The hit flash of an actor: asked to blink after a delay for a time, it flashes its object's
// sprites during that window (in game time). Nothing is drawn; the request goes to the event
// log (kind "effect") and the state can be read back.

#include "engine/Component.h"

namespace engine {

class SpriteBlink : public Component {
 public:
  // A new request replaces one still running.
  void Blink(float delaySeconds, float durationSeconds);
  // Inside the flash window now.
  bool Flashing() const;
  // Waiting for or inside a window.
  bool Pending() const { return active_; }
  int Requests() const { return requests_; }
  float Delay() const { return delay_; }
  float Duration() const { return duration_; }

  void OnFrame() override;

 private:
  float delay_ = 0.0f;
  float duration_ = 0.0f;
  float elapsed_ = 0.0f;
  bool active_ = false;
  int requests_ = 0;
};

}  // namespace engine
