#pragma once
// The size of the screen the game is drawn on, in pixels (origin at the bottom left). Headless
// runs pretend to a phone held sideways unless told otherwise.

namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
  // Sizes below one pixel count as one.
  static void SetSize(int width, int height);
  static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
  static void Reset() { SetSize(kDefaultWidth, kDefaultHeight); }

  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
};

}  // namespace engine
