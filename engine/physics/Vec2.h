#pragma once
// A point or direction in the 2D world (x right, y up), single precision like the game's floats.

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
  constexpr float LengthSquared() const { return x * x + y * y; }
  float Length() const { return std::sqrt(LengthSquared()); }
  // The zero vector stays zero rather than turning into NaN.
  Vec2 Normalized() const {
    float len = Length();
    return len > 0.0f ? Vec2{x / len, y / len} : Vec2{};
  }
  // Turned counter-clockwise by an angle given as its cosine and sine.
  constexpr Vec2 Rotated(float c, float s) const { return {x * c - y * s, x * s + y * c}; }
};

}  // namespace engine
