#include "engine/MethodTable.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "engine/Log.h"

namespace engine {

struct MethodTable::NameIndex {
  std::unordered_map<std::string_view, size_t> positions;
};

MethodTable::MethodTable() : index_(std::make_unique<NameIndex>()) {}
MethodTable::MethodTable(MethodTable&&) noexcept = default;
MethodTable& MethodTable::operator=(MethodTable&&) noexcept = default;
MethodTable::~MethodTable() = default;

std::string MethodTable::OwnerName(const MethodEntry& entry) {
  if (!entry.owner) return "an unnamed class";
  const char* mangled = entry.owner->name();
  int status = 0;
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && plain ? plain : mangled;
  std::free(plain);
  return name;
}

void MethodTable::Add(const MethodEntry& entry) {
  // Each name is bound once: a second row of a name would be dropped unseen or answer in the
  // first one's place, so it is refused and said, with both owners.
  if (auto it = index_->positions.find(entry.name); it != index_->positions.end()) {
    Log::Error(std::string("MethodTable: \"") + entry.name + "\" is bound twice, by " +
               OwnerName(entries_[it->second]) + " and by " + OwnerName(entry) + "; the second is refused");
    return;
  }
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
