#pragma once
// The animation of a scene object: named triggers, bool, int and float parameters, and named
// clips played at a speed. Nothing is drawn; every request goes to the event log (kind
// "animation") as "<path> <what> <name> [value]", and the state can be read back. When its
// object is shown again after being hidden, the animator starts over: parameters cleared and
// the default clip playing, as a freshly shown animation does.

#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {

class Animator : public Component {
 public:
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // Set and not yet reset (nothing here consumes triggers).
  bool TriggerSet(std::string_view name) const;
  // Times SetTrigger was called with this name since the last start-over.
  int TriggerCount(std::string_view name) const;

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  // Plays a clip from its start, stopping any other.
  void Play(std::string_view clip);
  void SetClipSpeed(std::string_view clip, float speed);
  float ClipSpeed(std::string_view clip) const;
  const std::string& CurrentClip() const { return current_; }
  // The clip that plays when the animator starts over.
  void SetDefaultClip(std::string clip);

  void OnEnable() override;
  const MethodTable* Methods() const override;

 private:
  // By-name form of Play, for animation events bound in scene data.
  void PlayByName(std::string clip) { Play(clip); }
  void Record(std::string_view what, std::string_view name, std::string_view value = {}) const;

  std::map<std::string, int, std::less<>> triggers_;  // count; present while set
  std::map<std::string, int, std::less<>> triggerCounts_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, float, std::less<>> speeds_;
  std::string current_;
  std::string default_;
  bool enabledOnce_ = false;
};

}  // namespace engine
