#pragma once
// A colour as red, green, blue and alpha fractions 0..1.

namespace engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // A colour given in 0-255 channels, as the art team writes them.
  static constexpr Color Rgb255(int red, int green, int blue) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f};
  }
};

}  // namespace engine
