#pragma once
// A list of scene objects, sprites or labels that the scene data hands to a lobby screen (the
// pages, tabs and covers of the lobby, one entry per state value). The screens index it with
// their state numbers: an index outside the list is an error in the developer log and reads
// as nothing, never as a stray element.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/Handle.h"

namespace lobby_detail {
void ReportIndex(const char* list, std::int64_t index, std::size_t length);
}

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
  T* At(std::int64_t index) const {
    if (!Has(index)) {
      lobby_detail::ReportIndex(name_, index, items_.size());
      return nullptr;
    }
    return items_[static_cast<std::size_t>(index)].Get();
  }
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
