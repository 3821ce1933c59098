#pragma once
// Broad phase of the contact step: which bounding boxes overlap. Boxes are dropped into a
// uniform grid sized after the boxes themselves (its cells hashed into buckets, no sorting), so a step with hundreds of
// colliders tests only neighbours; a box far larger than the rest is tested against everyone instead.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Shape2D.h"

namespace engine {

class BroadPhase {
 public:
  // Pairs of indexes into `boxes` whose boxes overlap, lower index first, each pair once, in
  // no fixed order.
  const std::vector<std::pair<uint32_t, uint32_t>>& Find(const std::vector<Aabb>& boxes);

 private:
  void Report(const std::vector<Aabb>& boxes, uint32_t i, uint32_t j);

  struct Cell {
    uint64_t key;    // the grid cell
    uint32_t index;  // the box
  };
  std::vector<Cell> cells_;
  std::vector<Cell> bucketed_;  // cells_ grouped by hash bucket
  std::vector<uint32_t> starts_;
  std::vector<uint32_t> large_;
  std::vector<std::pair<uint32_t, uint32_t>> pairs_;
  float originX_ = 0, originY_ = 0, cell_ = 1;
};

}  // namespace engine
