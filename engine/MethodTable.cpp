#include "engine/MethodTable.h"

#include <cstring>
#include <unordered_map>

namespace engine {

struct MethodTable::NameIndex {
  std::unordered_map<std::string_view, size_t> positions;
};

MethodTable::MethodTable() : index_(std::make_unique<NameIndex>()) {}
MethodTable::MethodTable(MethodTable&&) noexcept = default;
MethodTable& MethodTable::operator=(MethodTable&&) noexcept = default;
MethodTable::~MethodTable() = default;

void MethodTable::Add(const MethodEntry& entry) {
  // A name listed twice keeps its first line: the table lists each method once.
  if (index_->positions.count(entry.name)) return;
  index_->positions.emplace(entry.name, entries_.size());
  entries_.push_back(entry);
  entries_.back().nameLength = std::strlen(entry.name);
}

const MethodEntry* MethodTable::Find(std::string_view name) const {
  for (const MethodTable* t = this; t; t = t->base_) {
    // Small tables are scanned (cheaper than hashing the name); big ones use the index.
    if (t->entries_.size() <= kScanLimit) {
      for (auto& e : t->entries_)
        if (e.nameLength == name.size() && detail::SameBytes(e.name, name.data(), name.size())) return &e;
      continue;
    }
    auto it = t->index_->positions.find(name);
    if (it != t->index_->positions.end()) return &t->entries_[it->second];
  }
  return nullptr;
}

}  // namespace engine
