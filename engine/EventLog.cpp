#include "engine/EventLog.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {
namespace {
std::vector<Event> g_events;
size_t g_capacity = EventLog::kCapacity;

// Drops the oldest tenth of the capacity at once, so that a full log is not shifted at every event.
void MakeRoom() {
  if (g_events.size() < g_capacity) return;
  const size_t drop = std::min(g_events.size(), g_events.size() - g_capacity + std::max<size_t>(1, g_capacity / 10));
  g_events.erase(g_events.begin(), g_events.begin() + static_cast<std::ptrdiff_t>(drop));
}
}  // namespace

void EventLog::Record(std::string_view kind, std::string_view text) {
  MakeRoom();
  g_events.push_back(Event{Time::FrameCount(), std::string(kind), std::string(text)});
}

void EventLog::SetCapacity(size_t capacity) {
  g_capacity = std::max<size_t>(capacity, 10);
  if (g_events.size() > g_capacity)
    g_events.erase(g_events.begin(), g_events.begin() + static_cast<std::ptrdiff_t>(g_events.size() - g_capacity));
  // A log cut down lets go of the memory it held.
  g_events.shrink_to_fit();
}

size_t EventLog::Capacity() { return g_capacity; }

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
