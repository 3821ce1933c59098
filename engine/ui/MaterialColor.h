#pragma once
// The colour properties of an object's material ("_TintColor", "_Color", ...), by material
// slot. Effects set them every frame, so they are kept, not logged: read them back, or the
// number of changes.

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class MaterialColor : public Component {
 public:
  void SetColor(std::string_view property, Color color, int slot = 0);
  // White when never set.
  Color GetColor(std::string_view property, int slot = 0) const;
  bool HasColor(std::string_view property, int slot = 0) const;
  int Changes() const { return changes_; }

 private:
  std::map<std::pair<int, std::string>, Color> colors_;
  int changes_ = 0;
};

}  // namespace engine
