#include "engine/EventLog.h"

#include "engine/Time.h"

namespace engine {
namespace {
std::vector<Event> g_events;
}

void EventLog::Record(std::string_view kind, std::string_view text) {
  if (g_events.size() >= kCapacity) g_events.erase(g_events.begin(), g_events.begin() + kCapacity / 10);
  g_events.push_back(Event{Time::FrameCount(), std::string(kind), std::string(text)});
}

const std::vector<Event>& EventLog::Events() { return g_events; }

std::vector<Event> EventLog::OfKind(std::string_view kind) {
  std::vector<Event> out;
  for (auto& e : g_events)
    if (e.kind == kind) out.push_back(e);
  return out;
}

bool EventLog::Contains(std::string_view kind, std::string_view fragment) {
  for (auto& e : g_events)
    if (e.kind == kind && e.text.find(fragment) != std::string::npos) return true;
  return false;
}

void EventLog::Clear() { g_events.clear(); }

}  // namespace engine
