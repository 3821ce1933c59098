/*
 * Bounds checks for scene lists: a bad index is logged and answered with an empty name.
 */
#include "battle/SceneList.h"

#include "engine/Log.h"

namespace scene_list {

void ReportOutside(const char* list, std::int64_t index, std::size_t length) {
  engine::Log::Error(std::string(list) + "[" + std::to_string(index) + "] is outside the list (length " +
                     std::to_string(length) + ")");
}

const std::string& NameAt(const std::vector<std::string>& list, std::int64_t index, const char* name) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string none;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    ReportOutside(name, index, list.size());
    return none;
  }
  return list[static_cast<std::size_t>(index)];
}

}  // namespace scene_list
