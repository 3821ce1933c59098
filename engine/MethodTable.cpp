#include "engine/MethodTable.h"

namespace engine {

void MethodTable::Add(const MethodEntry& entry) {
  // A name listed twice keeps its first line: the table lists each method once.
  if (index_.count(entry.name)) return;
  index_.emplace(entry.name, entries_.size());
  entries_.push_back(entry);
}

const MethodEntry* MethodTable::Find(std::string_view name) const {
  for (const MethodTable* t = this; t; t = t->base_) {
    auto it = t->index_.find(name);
    if (it != t->index_.end()) return &t->entries_[it->second];
  }
  return nullptr;
}

}  // namespace engine
