#pragma once
// World-space contact shapes and the exact tests the physics step and the queries run on them.
// Shapes are closed: touching edges count as overlapping, a point on an edge is inside.

#include <optional>

#include "engine/physics/Vec2.h"

namespace engine {

struct Aabb {
  Vec2 min;
  Vec2 max;
  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct RayHit2D {
  float distance = 0.0f;  // along the ray from its origin; 0 when the origin is inside
  Vec2 point;
  Vec2 normal;  // surface normal at the point, facing the ray
};

class Shape2D {
 public:
  enum class Kind { Circle, Box };

  static Shape2D Circle(Vec2 center, float radius);
  // A box of the given half sizes turned counter-clockwise by angleDegrees about its centre.
  static Shape2D Box(Vec2 center, Vec2 halfSize, float angleDegrees);

  Kind GetKind() const { return kind_; }
  Vec2 Center() const { return center_; }
  float Radius() const { return radius_; }
  Vec2 HalfSize() const { return half_; }
  Aabb Bounds() const;

  bool Contains(Vec2 p) const;
  bool Overlaps(const Shape2D& other) const;
  // First crossing of a ray (direction of length 1) within maxDistance.
  std::optional<RayHit2D> Cast(Vec2 origin, Vec2 direction, float maxDistance) const;

 private:
  Vec2 ToLocal(Vec2 p) const { return (p - center_).Rotated(cos_, -sin_); }
  Vec2 ToWorldDir(Vec2 d) const { return d.Rotated(cos_, sin_); }
  bool BoxOverlapsCircle(const Shape2D& circle) const;
  bool BoxOverlapsBox(const Shape2D& box) const;
  std::optional<RayHit2D> CastCircle(Vec2 origin, Vec2 direction, float maxDistance) const;
  std::optional<RayHit2D> CastBox(Vec2 origin, Vec2 direction, float maxDistance) const;

  Kind kind_ = Kind::Circle;
  Vec2 center_;
  float radius_ = 0.0f;
  Vec2 half_;
  float cos_ = 1.0f;
  float sin_ = 0.0f;
};

}  // namespace engine
