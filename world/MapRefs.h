#pragma once
// What the world-map widgets share: a checked list of scene references, and the small steps
// every redraw repeats (show or hide an object, tint a sprite, write a label). An unset
// reference is left alone, as a widget with a part missing from its scene shows nothing there.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Widgets.h"

// References the scene data lists on a widget. An index outside the list is an error naming
// the list (the engine logs it at the callback), never a stray read.
template <class T>
class RefList {
 public:
  explicit RefList(const char* name) : name_(name) {}

  T* operator[](std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size())
      throw std::out_of_range(std::string(name_) + "[" + std::to_string(index) + "] is out of range (length " +
                              std::to_string(items_.size()) + ")");
    return items_[static_cast<std::size_t>(index)].Get();
  }
  std::int32_t Length() const { return static_cast<std::int32_t>(items_.size()); }
  void Add(T* item) { items_.emplace_back(item); }
  void Clear() { items_.clear(); }
  const char* Name() const { return name_; }

 private:
  const char* name_;
  std::vector<engine::Handle<T>> items_;
};

namespace mapui {

// The shared null-safe widget setters (Show, Text, Tint, Picture, Alpha, Enable, Bar).
using namespace engine::widgets;

inline const engine::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};

// Switches the tap area of a map button on or off; off, a tap on it says `why` after its path
// ("is locked: ..."), so a locked button names what opens it.
void TapArea(engine::Collider* area, bool on, const std::string& why);

// The click, error and success sounds of the interface, when the sound player is there.
void Click();
void ErrorSound();
void SuccessSound();

}  // namespace mapui
