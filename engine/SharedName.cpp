#include "engine/SharedName.h"

#include <functional>
#include <unordered_set>

namespace engine {

namespace detail {
const std::string kNoName;
}  // namespace detail

namespace {
using NameEntry = detail::SharedNameEntry;

// A text looked for, with its hash: a name is hashed once, whether it is found or kept anew.
struct NameProbe {
  std::string_view text;
  size_t hash;
};

// The entries hash by their stored hash: keeping, dropping and a rehash read no text.
struct EntryHash {
  using is_transparent = void;
  size_t operator()(const NameEntry* e) const noexcept { return e->hash; }
  size_t operator()(const NameProbe& p) const noexcept { return p.hash; }
};
struct EntryEqual {
  using is_transparent = void;
  bool operator()(const NameEntry* a, const NameEntry* b) const noexcept { return a == b; }
  bool operator()(const NameProbe& p, const NameEntry* e) const noexcept {
    return e->hash == p.hash && e->text == p.text;
  }
  bool operator()(const NameEntry* e, const NameProbe& p) const noexcept { return (*this)(p, e); }
};

using NameSet = std::unordered_set<NameEntry*, EntryHash, EntryEqual>;

// Never freed: objects that outlive the program's statics still let go of their names safely.
NameSet& NamePool() {
  static auto* pool = new NameSet();
  return *pool;
}
}  // namespace

SharedName::SharedName(std::string_view text) {
  if (text.empty()) return;
  auto& pool = NamePool();
  const NameProbe probe{text, std::hash<std::string_view>{}(text)};
  if (auto it = pool.find(probe); it != pool.end()) {
    entry_ = *it;
  } else {
    entry_ = new NameEntry{std::string(text), 0, probe.hash};
    pool.insert(entry_);
  }
  entry_->holders++;
}

void SharedName::Release() noexcept {
  if (!entry_ || --entry_->holders > 0) return;
  NamePool().erase(entry_);
  delete entry_;
  entry_ = nullptr;
}

size_t SharedName::Kept() { return NamePool().size(); }

}  // namespace engine
