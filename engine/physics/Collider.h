#pragma once
// A contact shape on a scene object: a box or a circle, moved from the object's position by
// an offset, turned and scaled with the object. A trigger reports contacts and never blocks.
//
// Contacts (OnTriggerEnter, OnTriggerStay, OnTriggerExit, see Physics.h) need at least one
// trigger and at least one body among the two colliders. The collider's enabled flag is its
// component flag: switching it off ends its contacts at the next step; switching it on again,
// even in the same frame, makes every contact start afresh with a new enter.

#include <cstdint>

#include "engine/Component.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/Vec2.h"

namespace engine {

class RigidBody;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  // A trigger reports contacts; may be changed at any time, it counts from the next step.
  bool isTrigger = false;
  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool trigger) { isTrigger = trigger; }
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset) { offset_ = offset; }

  // The body this collider moves with: on its object or the nearest ancestor, when active.
  RigidBody* AttachedBody() const;
  // Takes part in contacts and queries: enabled, on an active object, not being destroyed.
  bool Live() const;
  // The shape where the object stands now.
  virtual Shape2D WorldShape() const = 0;

  // Creation order among colliders: contacts are delivered in this order.
  uint64_t Serial() const { return serial_; }
  // Bumped each time the collider comes on.
  uint32_t Generation() const { return generation_; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 protected:
  // The object's world position, turn about z (degrees) and scale in x and y.
  Vec2 WorldCenter() const;
  float WorldAngle() const;
  Vec2 WorldScale() const;

 private:
  Vec2 offset_;
  uint64_t serial_;
  uint32_t generation_ = 0;
  bool registered_ = false;
};

class BoxCollider : public Collider {
 public:
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  Shape2D WorldShape() const override;

 private:
  Vec2 size_{1.0f, 1.0f};
};

class CircleCollider : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  // The radius grows with the larger of the object's x and y scale.
  Shape2D WorldShape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
