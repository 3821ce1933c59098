/*
 * Turns an index outside a list into an error line in the log; a name lookup then answers with an
 * empty name.
 */
#include "core/SceneList.h"

#include "engine/Log.h"

namespace scene_list {

// For example, index 3 in a list "EF" of three logs "EF[3] is outside the list (length 3)" in the
// battle wording.
void ReportOutside(const char* list, std::int64_t index, std::size_t length, Wording wording) {
  const std::string entry = std::string(list) + "[" + std::to_string(index) + "]";
  if (wording == Wording::Lobby)
    engine::Log::Error("Lobby: " + entry + " is out of range (length " + std::to_string(length) + "); nothing shown");
  else
    engine::Log::Error(entry + " is outside the list (length " + std::to_string(length) + ")");
}

const std::string& NameAt(const std::vector<std::string>& list, std::int64_t index, const char* name) {
  // Static, so the returned reference stays valid after the call.
  static const std::string none;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    ReportOutside(name, index, list.size());
    return none;
  }
  return list[static_cast<std::size_t>(index)];
}

}  // namespace scene_list
