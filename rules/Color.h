#pragma once
// A display colour: red, green, blue and alpha fractions, as sprites and labels take them.

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

  // A colour given in 0-255 channels, as the art team writes them.
  static constexpr Color Rgb255(int red, int green, int blue) {
    return Color(red / 255.0f, green / 255.0f, blue / 255.0f, 1);
  }

  constexpr bool operator==(const Color&) const = default;
};
