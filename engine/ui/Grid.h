#pragma once
// Lays its object's children out in rows and columns (see GridLayout): on its first frame and
// whenever Reposition is called. Hidden children are skipped unless asked, so the shown cells
// close up; children keep their order.

#include "engine/Component.h"
#include "engine/ui/GridLayout.h"

namespace engine {

class Grid : public Component {
 public:
  GridLayout layout;
  bool hideInactive = true;

  void Reposition();
  // Cells laid out by the last Reposition.
  int CellCount() const { return cells_; }

  void OnFirstFrame() override { Reposition(); }
  const MethodTable* Methods() const override;

 private:
  int cells_ = 0;
};

}  // namespace engine
