#pragma once
// Bookkeeping of which collider pairs touch, step to step.
//
// A pair is keyed by the serial numbers of its two colliders (lower first) together with the
// "enable generation" each had when the pair was found. A collider bumps its generation each
// time it is switched on, so a collider switched off and on again between two steps no longer
// matches its old records: the old contact ends and a fresh one starts, for every collider
// still inside it. That is how a repeating hit area strikes everyone it covers again.

#include <cstdint>
#include <vector>

namespace engine {

struct ContactKey {
  uint64_t a = 0;  // serial of the lower collider
  uint64_t b = 0;  // serial of the higher collider
  uint32_t genA = 0;
  uint32_t genB = 0;

  bool SamePair(const ContactKey& o) const { return a == o.a && b == o.b; }
  bool operator==(const ContactKey&) const = default;
  // Pair order first, then generations: the order contacts are delivered in.
  bool operator<(const ContactKey& o) const {
    if (a != o.a) return a < o.a;
    if (b != o.b) return b < o.b;
    if (genA != o.genA) return genA < o.genA;
    return genB < o.genB;
  }
};

class ContactBook {
 public:
  struct Changes {
    std::vector<ContactKey> exits;   // old contacts that ended, in pair order
    std::vector<ContactKey> enters;  // new contacts, in pair order
    std::vector<ContactKey> stays;   // contacts that go on, in pair order
  };

  // Replaces the book with this step's touching pairs (any order; a pair given twice counts once) and tells
  // what changed since the last step.
  Changes Update(std::vector<ContactKey> touching);

  // A collider went away for good: its contacts end without a report.
  void Forget(uint64_t serial);
  // A contact whose start was never delivered is dropped, so it can start afresh later.
  void Drop(const ContactKey& key);

  const std::vector<ContactKey>& Current() const { return current_; }
  void Clear() { current_.clear(); }

 private:
  std::vector<ContactKey> current_;  // sorted
};

}  // namespace engine
