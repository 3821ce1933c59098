#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/Numbers.h"

namespace engine {
namespace {

// A box covering more cells than this goes on the list tested against everyone.
constexpr int64_t kMaxCellsPerBox = 16;

uint64_t Key(int64_t cx, int64_t cy) { return (static_cast<uint64_t>(cx) << 32) | static_cast<uint32_t>(cy); }

}  // namespace

void BroadPhase::Report(const std::vector<Aabb>& boxes, uint32_t i, uint32_t j) {
  if (boxes[i].Overlaps(boxes[j])) pairs_.emplace_back(std::min(i, j), std::max(i, j));
}

const std::vector<std::pair<uint32_t, uint32_t>>& BroadPhase::Find(const std::vector<Aabb>& boxes) {
  pairs_.clear();
  cells_.clear();
  large_.clear();
  if (boxes.empty()) return pairs_;

  // Cells twice the typical box size keep most boxes within one to four cells.
  double extent = 0;
  originX_ = boxes[0].min.x;
  originY_ = boxes[0].min.y;
  for (const Aabb& b : boxes) {
    extent += std::max(b.max.x - b.min.x, b.max.y - b.min.y);
    originX_ = std::min(originX_, b.min.x);
    originY_ = std::min(originY_, b.min.y);
  }
  cell_ = std::max(static_cast<float>(2.0 * extent / boxes.size()), 1e-3f);

  const float inverse = 1.0f / cell_;
  // Saturating, so a far-away box cannot overflow the cell numbers.
  auto cellOf = [inverse](float v, float origin) { return TruncToInt<int64_t>(std::floor((v - origin) * inverse)); };
  for (uint32_t i = 0; i < boxes.size(); i++) {
    const Aabb& b = boxes[i];
    if (!std::isfinite(b.min.x) || !std::isfinite(b.max.x) || !std::isfinite(b.min.y) || !std::isfinite(b.max.y)) {
      large_.push_back(i);
      continue;
    }
    int64_t x0 = cellOf(b.min.x, originX_), x1 = cellOf(b.max.x, originX_);
    int64_t y0 = cellOf(b.min.y, originY_), y1 = cellOf(b.max.y, originY_);
    if (x1 - x0 >= kMaxCellsPerBox || y1 - y0 >= kMaxCellsPerBox || (x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerBox) {
      large_.push_back(i);
      continue;
    }
    for (int64_t x = x0; x <= x1; x++)
      for (int64_t y = y0; y <= y1; y++) cells_.push_back({Key(x, y), i});
  }
  // Group the cells by hash bucket (a counting sort): each bucket holds one or a few cells.
  size_t buckets = std::bit_ceil(std::max<size_t>(16, cells_.size() * 2));
  int shift = 64 - std::countr_zero(buckets);
  auto bucketOf = [shift](uint64_t key) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift); };
  starts_.assign(buckets + 1, 0);
  for (const Cell& c : cells_) starts_[bucketOf(c.key) + 1]++;
  for (size_t b = 0; b < buckets; b++) starts_[b + 1] += starts_[b];
  bucketed_.resize(cells_.size());
  {
    std::vector<uint32_t>& fill = starts_;  // advanced while filling, restored below
    for (const Cell& c : cells_) bucketed_[fill[bucketOf(c.key)]++] = c;
    for (size_t b = buckets; b > 0; b--) fill[b] = fill[b - 1];
    fill[0] = 0;
  }

  for (size_t b = 0; b < buckets; b++) {
    for (uint32_t p = starts_[b]; p < starts_[b + 1]; p++) {
      for (uint32_t q = p + 1; q < starts_[b + 1]; q++) {
        if (bucketed_[p].key != bucketed_[q].key) continue;  // another cell in the same bucket
        uint32_t i = bucketed_[p].index, j = bucketed_[q].index;
        const Aabb& a = boxes[i];
        const Aabb& c = boxes[j];
        if (!a.Overlaps(c)) continue;
        // A pair sharing several cells is reported from the one holding the corner where
        // their overlap starts.
        uint64_t home = Key(cellOf(std::max(a.min.x, c.min.x), originX_), cellOf(std::max(a.min.y, c.min.y), originY_));
        if (home == bucketed_[p].key) pairs_.emplace_back(std::min(i, j), std::max(i, j));
      }
    }
  }

  // Large boxes against every other box, each pair once.
  for (size_t k = 0; k < large_.size(); k++) {
    uint32_t i = large_[k];
    for (uint32_t j = 0; j < boxes.size(); j++) {
      if (j == i) continue;
      bool jLarge = std::binary_search(large_.begin(), large_.end(), j);
      if (jLarge && j < i) continue;  // that pair was met from j's side
      Report(boxes, i, j);
    }
  }
  return pairs_;
}

}  // namespace engine
