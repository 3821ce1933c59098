#pragma once
// The lists of scene references the scene data hands to a component: the pages, tabs and covers
// of a lobby screen (one entry per state value), the battle's objects and components, templates by
// name. The owner indexes them with its state numbers: an index outside the list is an error in
// the developer log and reads as nothing (null, or an empty name), never as a stray element.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Handle.h"

namespace scene_list {

// How the developer log words an index outside a list. The battle and the lobby's screens each say
// it their own way, and tests and journeys read both lines.
enum class Wording {
  Battle,  // "Error: <list>[<index>] is outside the list (length n)"
  Lobby,   // "Error: Lobby: <list>[<index>] is out of range (length n); nothing shown"
};

// Logs an index outside a list of `length` entries.
void ReportOutside(const char* list, std::int64_t index, std::size_t length, Wording wording = Wording::Battle);

// The entry, or null when the scene left it empty or it is gone. Outside the list: logged, null.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, std::int64_t index, const char* name,
      Wording wording = Wording::Battle) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    ReportOutside(name, index, list.size(), wording);
    return nullptr;
  }
  return list[static_cast<std::size_t>(index)].Get();
}

// A template name of a list; empty when outside.
const std::string& NameAt(const std::vector<std::string>& list, std::int64_t index, const char* name);

}  // namespace scene_list

// A named list of scene references, as the lobby's screens hold them (in the lobby's wording).
template <class T>
class SceneList {
 public:
  explicit SceneList(const char* name) : name_(name) {}

  void Set(std::initializer_list<T*> items) {
    items_.clear();
    for (T* item : items) items_.emplace_back(item);
  }
  void Add(T* item) { items_.emplace_back(item); }
  void Clear() { items_.clear(); }

  std::int32_t Length() const { return static_cast<std::int32_t>(items_.size()); }
  bool Has(std::int64_t index) const { return index >= 0 && static_cast<std::size_t>(index) < items_.size(); }
  // The entry, or null when the scene left it empty or it is gone. Out of range: logged, null.
  T* At(std::int64_t index) const { return scene_list::At(items_, index, name_, scene_list::Wording::Lobby); }
  // Each live entry with its index, in order.
  template <class F>
  void Each(F&& f) const {
    for (std::size_t i = 0; i < items_.size(); i++)
      if (T* item = items_[i].Get()) f(static_cast<std::int32_t>(i), *item);
  }
  const char* Name() const { return name_; }

 private:
  const char* name_;
  std::vector<engine::Handle<T>> items_;
};
