#pragma once
// Broad phase of the contact step: which bounding boxes overlap, found by sorting them along x
// and sweeping, so a step with hundreds of colliders tests only near neighbours.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Shape2D.h"

namespace engine {

class SweepAndPrune {
 public:
  // Pairs of indexes into `boxes` whose boxes overlap, lower index first, in no fixed order.
  const std::vector<std::pair<uint32_t, uint32_t>>& Find(const std::vector<Aabb>& boxes);

 private:
  std::vector<uint32_t> order_;
  std::vector<std::pair<uint32_t, uint32_t>> pairs_;
};

}  // namespace engine
