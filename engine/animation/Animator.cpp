/*
 * Keeps named parameters and clip settings in string-keyed maps and reports requests as lines of
 * text. The parameter setters and Play store first and then go through Record, which puts the
 * object's path in front; lookups go through Read and never create an entry. Play reads the clip's
 * speed when it is called, so a speed set afterwards doesn't appear in that log line.
 */
#include "engine/animation/Animator.h"

#include "engine/EventLog.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {
template <typename Map, typename T>
T Read(const Map& map, std::string_view name, T fallback) {
  // Searches with the string_view directly, which the maps' std::less<> allows, so a lookup builds
  // no temporary string.
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}

std::string FloatText(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  // to_chars writes no terminating zero, so the string is cut at the returned end; 1.0f becomes
  // "1".
  return std::string(buf, end);
}
}  // namespace

void Animator::Record(std::string_view what, std::string_view name, std::string_view value) const {
  std::string text = Object().Path() + " " + std::string(what) + " " + std::string(name);
  if (!value.empty()) text += " " + std::string(value);
  EventLog::Record("animation", text);
}

void Animator::SetTrigger(std::string_view name) {
  triggers_[std::string(name)] = 1;
  // Setting a name twice leaves one entry in triggers_ but a count of 2; ResetTrigger removes the
  // entry and leaves the count.
  triggerCounts_[std::string(name)]++;
  Record("trigger", name);
}

void Animator::ResetTrigger(std::string_view name) {
  if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::TriggerSet(std::string_view name) const { return triggers_.find(name) != triggers_.end(); }
int Animator::TriggerCount(std::string_view name) const { return Read(triggerCounts_, name, 0); }

void Animator::SetBool(std::string_view name, bool value) {
  bools_[std::string(name)] = value;
  Record("bool", name, value ? "true" : "false");
}
bool Animator::GetBool(std::string_view name) const { return Read(bools_, name, false); }

void Animator::SetInteger(std::string_view name, int value) {
  ints_[std::string(name)] = value;
  Record("int", name, IntToText(value));
}
int Animator::GetInteger(std::string_view name) const { return Read(ints_, name, 0); }

void Animator::SetFloat(std::string_view name, float value) {
  floats_[std::string(name)] = value;
  Record("float", name, FloatText(value));
}
float Animator::GetFloat(std::string_view name) const { return Read(floats_, name, 0.0f); }

void Animator::Play(std::string_view clip) {
  current_ = std::string(clip);
  Record("play", clip, FloatText(ClipSpeed(clip)));
}

void Animator::SetClipSpeed(std::string_view clip, float speed) { speeds_[std::string(clip)] = speed; }
float Animator::ClipSpeed(std::string_view clip) const { return Read(speeds_, clip, 1.0f); }

void Animator::SetDefaultClip(std::string clip) {
  default_ = std::move(clip);
  // Before anything has played, the default becomes current without a log line; a clip already
  // current stays.
  if (current_.empty()) current_ = default_;
}

void Animator::OnEnable() {
  // The first enable only sets the flag, so parameters set before it survive.
  if (!enabledOnce_) {
    enabledOnce_ = true;
    return;
  }
  triggers_.clear();
  triggerCounts_.clear();
  bools_.clear();
  ints_.clear();
  floats_.clear();
  // Clip speeds are not cleared, so they carry over the restart.
  current_ = default_;
  Record("reset", current_.empty() ? "-" : current_);
}

const MethodTable* Animator::Methods() const {
  static const auto table = MethodTable::Of<Animator>({
      {"Play", &Animator::PlayByName},
  });
  return &table;
}

}  // namespace engine
