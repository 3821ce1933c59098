/*
 * Places each child that is shown and not being destroyed at the next free cell, keeping its z;
 * the index advances only for placed children, so skipped ones leave no gap.
 */
#include "engine/ui/Grid.h"

#include "engine/MethodTable.h"
#include "engine/SceneObject.h"

namespace engine {

void Grid::Reposition() {
  int n = 0;
  for (SceneObject* child : Object().Children()) {
    if (hideInactive && !child->ActiveSelf()) continue;
    if (child->IsDestroying()) continue;
    Vec2 p = layout.CellPosition(n++);
    child->SetLocalPosition({p.x, p.y, child->LocalPosition().z});
  }
  cells_ = n;
}

const MethodTable* Grid::Methods() const {
  static const auto table = MethodTable::Of<Grid>({
      {"Reposition", &Grid::Reposition},
  });
  return &table;
}

}  // namespace engine
