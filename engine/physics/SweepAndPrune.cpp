/*
 * Sorts box indexes by left edge, then pairs each box with those that start before its right edge
 * and also overlap it in y. The returned list is a member buffer, overwritten by the next Find on
 * the same object.
 */
#include "engine/physics/SweepAndPrune.h"

#include <algorithm>
#include <numeric>

namespace engine {

const std::vector<std::pair<uint32_t, uint32_t>>& SweepAndPrune::Find(const std::vector<Aabb>& boxes) {
  order_.resize(boxes.size());
  std::iota(order_.begin(), order_.end(), 0u);
  std::sort(order_.begin(), order_.end(), [&boxes](uint32_t l, uint32_t r) {
    return boxes[l].min.x != boxes[r].min.x ? boxes[l].min.x < boxes[r].min.x : l < r;
  });
  pairs_.clear();
  for (size_t i = 0; i < order_.size(); ++i) {
    const Aabb& a = boxes[order_[i]];
    for (size_t j = i + 1; j < order_.size(); ++j) {
      const Aabb& b = boxes[order_[j]];
      // Later boxes start at least this far right, so none of them can reach a either.
      if (b.min.x > a.max.x) break;
      if (a.min.y <= b.max.y && b.min.y <= a.max.y) {
        pairs_.emplace_back(std::min(order_[i], order_[j]), std::max(order_[i], order_[j]));
      }
    }
  }
  return pairs_;
}

}  // namespace engine
