#pragma once
// Checked reads of the lists the scene data sets on battle objects (templates by name, objects,
// components). An index outside the list is an error in the developer log and answers nothing,
// never a read past the end.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Handle.h"

namespace scene_list {

// Logs "Error: <list>[<index>] is outside the list (length n)".
void ReportOutside(const char* list, std::int64_t index, std::size_t length);

template <class T>
T* At(const std::vector<engine::Handle<T>>& list, std::int64_t index, const char* name) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    ReportOutside(name, index, list.size());
    return nullptr;
  }
  return list[static_cast<std::size_t>(index)].Get();
}

// A template name of a list; empty when outside.
const std::string& NameAt(const std::vector<std::string>& list, std::int64_t index, const char* name);

}  // namespace scene_list
