/*
 * Compares this step's touching pairs with the last step's and splits them into exits, enters and
 * stays. Both lists are sorted by ContactKey's operator<, so one merge pass is enough. Forget and
 * Drop erase without disturbing that order, which the next merge and Drop's binary search rely on.
 */
#include "engine/physics/ContactBook.h"

#include <algorithm>

namespace engine {

ContactBook::Changes ContactBook::Update(std::vector<ContactKey> touching) {
  std::sort(touching.begin(), touching.end());
  touching.erase(std::unique(touching.begin(), touching.end(),
                             [](const ContactKey& l, const ContactKey& r) { return l.SamePair(r); }),
                 touching.end());
  Changes changes;
  size_t i = 0;
  size_t j = 0;
  while (i < current_.size() || j < touching.size()) {
    // A pair found only in the old list has ended: book {1-2, 1-4} against touching {1-4} gives
    // exit 1-2, then stay 1-4.
    if (j == touching.size() ||
        (i < current_.size() && current_[i] < touching[j] && !current_[i].SamePair(touching[j]))) {
      changes.exits.push_back(current_[i++]);
    } else if (i == current_.size() || !current_[i].SamePair(touching[j])) {
      changes.enters.push_back(touching[j++]);
    } else if (current_[i] == touching[j]) {
      changes.stays.push_back(touching[j]);
      ++i;
      ++j;
    } else {
      // Same pair, but one side was switched off and on again: a fresh contact.
      changes.exits.push_back(current_[i++]);
      changes.enters.push_back(touching[j++]);
    }
  }
  current_ = std::move(touching);
  return changes;
}

void ContactBook::Forget(uint64_t serial) {
  std::erase_if(current_, [serial](const ContactKey& k) { return k.a == serial || k.b == serial; });
}

void ContactBook::Drop(const ContactKey& key) {
  auto it = std::lower_bound(current_.begin(), current_.end(), key);
  if (it != current_.end() && *it == key) current_.erase(it);
}

}  // namespace engine
