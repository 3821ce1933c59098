#pragma once
// Where the n-th shown cell of a grid goes: cells run along a line (a row when horizontal, a
// column when vertical) and wrap after maxPerLine cells; the first cell sits at the origin,
// rows go down and columns go right, as a screen is read.

#include "engine/physics/Vec2.h"

namespace engine {

struct GridLayout {
  enum class Arrangement { Horizontal, Vertical };

  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 100.0f;
  float cellHeight = 100.0f;
  int maxPerLine = 0;  // 0: one endless line

  Vec2 CellPosition(int n) const {
    int along = maxPerLine > 0 ? n % maxPerLine : n;
    int across = maxPerLine > 0 ? n / maxPerLine : 0;
    if (arrangement == Arrangement::Horizontal) return {along * cellWidth, -across * cellHeight};
    return {across * cellWidth, -along * cellHeight};
  }
  // Width and height taken by `count` cells.
  Vec2 Extent(int count) const {
    if (count <= 0) return {};
    int lines = maxPerLine > 0 ? (count + maxPerLine - 1) / maxPerLine : 1;
    int perLine = maxPerLine > 0 && count > maxPerLine ? maxPerLine : count;
    if (arrangement == Arrangement::Horizontal) return {perLine * cellWidth, lines * cellHeight};
    return {lines * cellWidth, perLine * cellHeight};
  }
};

}  // namespace engine
