#pragma once
// What a headless run did, in order: scene loads, objects made from templates, by-name
// calls to watched objects, sounds, animation triggers, settings writes, saves, web
// requests, URLs opened, platform-service calls and developer-log lines. Tests and the
// script runner read it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Event {
  int64_t frame = 0;  // Time::FrameCount() when it happened
  std::string kind;   // "scene", "template", "call", "sound", "setting", "log", ...
  std::string text;
};

class EventLog {
 public:
  static void Record(std::string_view kind, std::string_view text);
  static const std::vector<Event>& Events();
  // The events of one kind, oldest first.
  static std::vector<Event> OfKind(std::string_view kind);
  // Whether an event of this kind whose text contains the fragment was recorded.
  static bool Contains(std::string_view kind, std::string_view fragment);
  static void Clear();
  // The log keeps at most this many events, dropping the oldest: what tests and scripts read.
  static constexpr size_t kCapacity = 200000;
  // What a run keeps when no one reads its log (a player at the terminal): the last few events.
  static constexpr size_t kRecentOnly = 2000;
  // At most `capacity` events from now on (at least 10); the oldest beyond it go at once.
  static void SetCapacity(size_t capacity);
  static size_t Capacity();
};

}  // namespace engine
