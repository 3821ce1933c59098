/*
 * Builds circles and boxes in world space and answers bounds, containment, overlap and ray
 * questions about them. A box keeps its turn as a cosine and sine, so its tests either carry the
 * point or ray into the box's own frame, where it is centred and upright, or project both boxes
 * onto their edge directions. Overlaps and Cast choose the routine by kind. Cast settles an origin
 * inside the shape first, and the two ray routines rely on that.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Shape2D Shape2D::Circle(Vec2 center, float radius) {
  Shape2D s;
  s.kind_ = Kind::Circle;
  s.center_ = center;
  s.radius_ = std::fabs(radius);
  return s;
}

Shape2D Shape2D::Box(Vec2 center, Vec2 halfSize, float angleDegrees) {
  Shape2D s;
  s.kind_ = Kind::Box;
  s.center_ = center;
  // A mirrored, negative half size gives the same box. The sizes must not be negative, since
  // std::clamp in BoxOverlapsCircle needs its lower bound at or below the upper one.
  s.half_ = {std::fabs(halfSize.x), std::fabs(halfSize.y)};
  // Quarter turns are common (flipped actors); keep them exact so boxes stay axis-aligned.
  float turns = angleDegrees / 90.0f;
  if (turns == std::floor(turns)) {
    // fmod brings the count near zero before the cast, so a large angle still fits an int, and
    // adding 4 lifts negative turns. For -90 degrees: turns -1, q 3, cosine 0, sine -1.
    int q = ((static_cast<int>(std::fmod(turns, 4.0f)) % 4) + 4) % 4;
    static constexpr float kCos[4] = {1, 0, -1, 0};
    static constexpr float kSin[4] = {0, 1, 0, -1};
    s.cos_ = kCos[q];
    s.sin_ = kSin[q];
  } else {
    double rad = static_cast<double>(angleDegrees) * std::numbers::pi / 180.0;
    s.cos_ = static_cast<float>(std::cos(rad));
    s.sin_ = static_cast<float>(std::sin(rad));
  }
  return s;
}

Aabb Shape2D::Bounds() const {
  if (kind_ == Kind::Circle) return {center_ - Vec2{radius_, radius_}, center_ + Vec2{radius_, radius_}};
  // Each half size adds its share along the world axis. Half sizes 2 and 1 at 90 degrees give ex 1
  // and ey 2.
  float ex = std::fabs(cos_) * half_.x + std::fabs(sin_) * half_.y;
  float ey = std::fabs(sin_) * half_.x + std::fabs(cos_) * half_.y;
  return {center_ - Vec2{ex, ey}, center_ + Vec2{ex, ey}};
}

bool Shape2D::Contains(Vec2 p) const {
  if (kind_ == Kind::Circle) return (p - center_).LengthSquared() <= radius_ * radius_;
  Vec2 local = ToLocal(p);
  return std::fabs(local.x) <= half_.x && std::fabs(local.y) <= half_.y;
}

bool Shape2D::Overlaps(const Shape2D& other) const {
  if (kind_ == Kind::Circle && other.kind_ == Kind::Circle) {
    float r = radius_ + other.radius_;
    return (other.center_ - center_).LengthSquared() <= r * r;
  }
  if (kind_ == Kind::Box && other.kind_ == Kind::Box) return BoxOverlapsBox(other);
  // In a mixed pair the box has to be the one called, whichever side it stands on.
  return kind_ == Kind::Box ? BoxOverlapsCircle(other) : other.BoxOverlapsCircle(*this);
}

bool Shape2D::BoxOverlapsCircle(const Shape2D& circle) const {
  Vec2 local = ToLocal(circle.center_);
  // Clamping gives the box point nearest to the circle's centre. A centre inside the box clamps to
  // itself, so the distance is 0 and the shapes overlap.
  Vec2 nearest{std::clamp(local.x, -half_.x, half_.x), std::clamp(local.y, -half_.y, half_.y)};
  return (local - nearest).LengthSquared() <= circle.radius_ * circle.radius_;
}

// Separating axes: the two edge normals of each box.
bool Shape2D::BoxOverlapsBox(const Shape2D& o) const {
  const Vec2 axes[4] = {{cos_, sin_}, {-sin_, cos_}, {o.cos_, o.sin_}, {-o.sin_, o.cos_}};
  Vec2 d = o.center_ - center_;
  for (const Vec2& axis : axes) {
    float ra = half_.x * std::fabs(axis.Dot({cos_, sin_})) + half_.y * std::fabs(axis.Dot({-sin_, cos_}));
    float rb = o.half_.x * std::fabs(axis.Dot({o.cos_, o.sin_})) + o.half_.y * std::fabs(axis.Dot({-o.sin_, o.cos_}));
    // A gap along one axis is enough to prove the boxes apart; ra and rb are their half lengths
    // projected onto it.
    if (std::fabs(d.Dot(axis)) > ra + rb) return false;
  }
  return true;
}

std::optional<RayHit2D> Shape2D::Cast(Vec2 origin, Vec2 direction, float maxDistance) const {
  if (Contains(origin)) return RayHit2D{0.0f, origin, -direction};
  if (direction.LengthSquared() == 0.0f) return std::nullopt;
  return kind_ == Kind::Circle ? CastCircle(origin, direction, maxDistance) : CastBox(origin, direction, maxDistance);
}

std::optional<RayHit2D> Shape2D::CastCircle(Vec2 origin, Vec2 direction, float maxDistance) const {
  Vec2 m = origin - center_;
  float b = m.Dot(direction);
  float c = m.LengthSquared() - radius_ * radius_;
  // With a direction of length 1, the hit solves t*t + 2*b*t + c = 0. From 5 units left of the
  // centre towards it with radius 2: b -5, c 21, disc 4, so t is 3.
  float disc = b * b - c;
  // The origin is outside here, so a positive b means the ray is moving away from the circle.
  if (b > 0.0f || disc < 0.0f) return std::nullopt;
  float t = -b - std::sqrt(disc);
  if (t > maxDistance) return std::nullopt;
  Vec2 point = origin + direction * t;
  return RayHit2D{t, point, (point - center_).Normalized()};
}

// Slab test in the box's own frame.
std::optional<RayHit2D> Shape2D::CastBox(Vec2 origin, Vec2 direction, float maxDistance) const {
  Vec2 o = ToLocal(origin);
  Vec2 d = direction.Rotated(cos_, -sin_);
  float tEnter = 0.0f;
  float tExit = maxDistance;
  Vec2 normal;
  const float oc[2] = {o.x, o.y};
  const float dc[2] = {d.x, d.y};
  const float hc[2] = {half_.x, half_.y};
  for (int axis = 0; axis < 2; ++axis) {
    // A ray parallel to this pair of sides never crosses them: it misses when it runs outside
    // them, and otherwise the other axis decides. This also avoids dividing by zero.
    if (dc[axis] == 0.0f) {
      if (std::fabs(oc[axis]) > hc[axis]) return std::nullopt;
      continue;
    }
    float t1 = (-hc[axis] - oc[axis]) / dc[axis];
    float t2 = (hc[axis] - oc[axis]) / dc[axis];
    float sign = -1.0f;
    // Moving towards negative coordinates, the ray meets the positive side first, so the normal
    // flips with the swap.
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.0f;
    }
    // The ray is inside the box only once it has entered both slabs, so the later entry gives the
    // distance and the normal.
    if (t1 > tEnter) {
      tEnter = t1;
      normal = axis == 0 ? Vec2{sign, 0.0f} : Vec2{0.0f, sign};
    }
    tExit = std::min(tExit, t2);
    if (tEnter > tExit) return std::nullopt;
  }
  // Turning keeps lengths, so the distance found in the box's frame holds along the world ray.
  return RayHit2D{tEnter, origin + direction * tEnter, ToWorldDir(normal)};
}

}  // namespace engine
