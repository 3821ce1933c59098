#pragma once
// The 2D physics world: every collider and body of the live scenes, stepped by the frame loop
// at 0.02 game seconds (none while the time scale is 0), plus ray and point queries.
//
// One step:
//   1. bodies move, in creation order (see RigidBody.h), and dynamic ones rest on the ground;
//   2. touching pairs are found among live colliders: at least one a trigger, at least one
//      with a body, not both on the same body;
//   3. contacts are delivered in a fixed order, so a run repeats exactly:
//        all exits, then all enters, then all stays;
//        within each group pairs go by the creation order of their colliders (the pair's
//        older collider first, then its younger one);
//        within a pair the older collider's side hears first, then the younger's.
//      A side is the collider's object, and also its body's object when the body sits on an
//      ancestor; its enabled components are called in their order, each inside the engine's
//      error boundary. An enter or stay is skipped when either collider stopped being live
//      during the delivery (a non-piercing hit area that removed itself strikes no one else);
//      a skipped enter is forgotten so the contact can start later.
// A collider that is destroyed ends its contacts without an exit.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Shape2D.h"
#include "engine/physics/Vec2.h"

namespace engine {

class Collider;
class RigidBody;

struct RaycastHit {
  Collider* collider = nullptr;  // valid until the end of the frame at least
  Vec2 point;
  Vec2 normal;
  float distance = 0.0f;
};

class Physics {
 public:
  static constexpr int32_t kAllLayers = -1;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // One fixed step (the frame loop calls it; tests may too).
  static void Step(float step);
  static uint64_t StepCount();

  static Vec2 Gravity();
  static void SetGravity(Vec2 gravity);
  // A floor for falling things: dynamic bodies whose lowest solid collider (or, without one,
  // whose position) goes below y are put back on it, stop falling and slow by friction along
  // it (the fraction of their sideways speed lost per second, at most all of it).
  static void SetGround(float y, float friction = 5.0f);
  static void ClearGround();
  static std::optional<float> GroundY();

  // Queries see live colliders, triggers included, whose object's layer is in the mask.
  // A ray with no length of direction (a tap straight into the screen) tests its origin.
  // Hits go nearest first; at equal distance the collider nearer the viewer (lower z) first,
  // then the older one.
  static std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                           int32_t layerMask = kAllLayers);
  static std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                            int32_t layerMask = kAllLayers);
  // Colliders covering a point: the one nearest the viewer (lower z) first, then the older.
  static Collider* OverlapPoint(Vec2 point, int32_t layerMask = kAllLayers);
  static std::vector<Collider*> OverlapPointAll(Vec2 point, int32_t layerMask = kAllLayers);
  static bool InLayerMask(int layer, int32_t layerMask);

  // Back to no ground, standard gravity and no contacts (tests, engine restarts).
  static void Reset();

  // Collider and body use.
  static void Register(Collider& collider);
  static void Unregister(Collider& collider);
  static void Register(RigidBody& body);
  static void Unregister(RigidBody& body);
};

}  // namespace engine
