#include "engine/SharedName.h"

#include <unordered_map>

namespace engine {

namespace detail {
const std::string kNoName;
}  // namespace detail

namespace {
using NameEntry = detail::SharedNameEntry;

// Keyed by a view of the entry's own text. Never freed: objects that outlive the program's
// statics still let go of their names safely.
std::unordered_map<std::string_view, NameEntry*>& NamePool() {
  static auto* pool = new std::unordered_map<std::string_view, NameEntry*>();
  return *pool;
}
}  // namespace

SharedName::SharedName(std::string_view text) {
  if (text.empty()) return;
  auto& pool = NamePool();
  if (auto it = pool.find(text); it != pool.end()) {
    entry_ = it->second;
  } else {
    entry_ = new NameEntry{std::string(text), 0};
    pool.emplace(std::string_view(entry_->text), entry_);
  }
  entry_->holders++;
}

void SharedName::Release() noexcept {
  if (!entry_ || --entry_->holders > 0) return;
  NamePool().erase(std::string_view(entry_->text));
  delete entry_;
  entry_ = nullptr;
}

size_t SharedName::Kept() { return NamePool().size(); }

}  // namespace engine
