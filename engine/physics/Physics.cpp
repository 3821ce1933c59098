/*
 * Runs the 2D contact world from one process-wide PhysicsState, which holds the registered
 * colliders and bodies, the contact book and the tables of the current step. Step moves the
 * bodies, then FindTouching rebuilds the tables, takes candidate pairs from the broad phase and
 * keeps those whose shapes overlap. The book turns these into exits, enters and stays, which go
 * out as component callbacks. Delivery looks colliders up by serial in the step's entries, so
 * FindTouching has to come first. Ray and point queries bypass the tables and read each live
 * collider's present shape.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/ErrorBoundary.h"
#include "engine/FrameHooks.h"
#include "engine/SceneObject.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactBook.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

constexpr Vec2 kStandardGravity{0.0f, -9.81f};

// One live collider as it stood when the step's pairs were sought. The shape is a snapshot, and
// body is null when the collider moves with no live body.
struct Entry {
  Collider* collider;
  RigidBody* body;
  Shape2D shape;
};

struct PhysicsState {
  std::vector<Collider*> colliders;  // creation order
  std::vector<RigidBody*> bodies;    // creation order
  ContactBook book;
  BroadPhase sweep;
  // Runs parallel to boxes: index i in both is the same collider, which is how the broad phase's
  // indexes lead back to an entry.
  std::vector<Entry> entries;
  std::vector<std::pair<const SceneObject*, RigidBody*>> bodyOf;  // this step's bodies by object
  std::vector<Aabb> boxes;
  Vec2 gravity = kStandardGravity;
  std::optional<float> groundY;
  float groundFriction = 5.0f;
  uint64_t steps = 0;
  bool hooked = false;
};

PhysicsState& S() {
  static PhysicsState s;
  return s;
}

// The physics hangs its step on the frame loop once, for the process, at its first collider or body.
void HookFixedStep() {
  if (S().hooked) return;
  S().hooked = true;
  FrameHooks::AddFixedStep([](float step) { Physics::Step(step); });
}

// The lowest point of a body's solid colliders, or its position without one.
float LowestPoint(RigidBody& body) {
  std::optional<float> lowest;
  for (Collider* c : body.Object().GetComponentsInChildren<Collider>()) {
    // Triggers do not hold a body up, and a collider that belongs to another body further down the
    // hierarchy counts for that one.
    if (!c->Live() || c->IsTrigger() || c->AttachedBody() != &body) continue;
    float y = c->WorldShape().Bounds().min.y;
    lowest = lowest ? std::min(*lowest, y) : y;
  }
  return lowest.value_or(body.Position().y);
}

void MoveBodies(float step) {
  auto& s = S();
  // Handles copied from the list, so a change to s.bodies during the loop cannot upset the
  // iteration; a handle that gives null is skipped.
  std::vector<Handle<RigidBody>> bodies(s.bodies.begin(), s.bodies.end());
  for (auto& h : bodies) {
    RigidBody* body = h.Get();
    if (!body || !body->Live()) continue;
    BodyMotion& m = body->Motion();
    // Without velocity, force or gravity there is nothing to integrate. A kinematic body counts as
    // free of gravity whatever its scale. A body skipped here also skips the ground test.
    if (m.velocity == Vec2{} && m.pendingForce == Vec2{} && (m.kinematic || m.gravityScale == 0.0f)) continue;
    Vec2 from = body->Position();
    Vec2 to = m.Step(from, step, s.gravity);
    // Moved before the ground test, because LowestPoint reads the colliders from the object's
    // current transform.
    if (to != from) body->MovePosition(to);
    if (s.groundY && body->UsesGround() && !m.kinematic) {
      Vec2 rested = m.RestOnGround(to, LowestPoint(*body), *s.groundY, s.groundFriction, step);
      if (rested != to) body->MovePosition(rested);
    }
  }
}

bool Reports(const Entry& a, const Entry& b) {
  if (!a.collider->IsTrigger() && !b.collider->IsTrigger()) return false;
  if (!a.body && !b.body) return false;
  // Two colliders on the same body never make a contact. If just one side has a body, the pointers
  // differ and the pair counts.
  return a.body != b.body;
}

// The live body a collider moves with (as Collider::AttachedBody), from this step's table.
RigidBody* BodyFor(const Collider& c) {
  auto& table = S().bodyOf;
  // Climbs towards the root and stops at the first object in the table. If the body there is not
  // live the answer is null, even when a higher ancestor has a live one.
  for (const SceneObject* o = &c.Object(); o; o = o->Parent()) {
    auto it = std::lower_bound(table.begin(), table.end(), o,
                               [](const auto& e, const SceneObject* k) { return e.first < k; });
    if (it != table.end() && it->first == o) return it->second->Live() ? it->second : nullptr;
  }
  return nullptr;
}

std::vector<ContactKey> FindTouching() {
  auto& s = S();
  s.bodyOf.clear();
  for (RigidBody* b : s.bodies) {
    // The first body of an object counts, as GetComponentInParent finds it.
    if (b->Object().GetComponent<RigidBody>() == b) s.bodyOf.emplace_back(&b->Object(), b);
  }
  // Sorted by object address for the binary search in BodyFor; the order of contacts does not
  // depend on it.
  std::sort(s.bodyOf.begin(), s.bodyOf.end());
  s.entries.clear();
  s.boxes.clear();
  for (Collider* c : s.colliders) {
    if (!c->Live()) continue;
    s.entries.push_back({c, BodyFor(*c), c->WorldShape()});
    s.boxes.push_back(s.entries.back().shape.Bounds());
  }
  std::vector<ContactKey> touching;
  for (auto [i, j] : s.sweep.Find(s.boxes)) {
    const Entry& a = s.entries[i];
    const Entry& b = s.entries[j];
    // Boxes can overlap where the shapes do not, as at the corner of a circle's box, so the exact
    // test decides. The cheaper Reports test goes first.
    if (!Reports(a, b) || !a.shape.Overlaps(b.shape)) continue;
    // Entries keep creation order, so i < j means a is the older collider.
    touching.push_back(
        {a.collider->Serial(), b.collider->Serial(), a.collider->Generation(), b.collider->Generation()});
  }
  return touching;
}

// This step's entry of a collider; entries are in creation order.
const Entry* EntryOf(uint64_t serial) {
  // Null means the collider was not live when FindTouching ran. A pointer returned from here holds
  // until the entries are rebuilt.
  auto& list = S().entries;
  auto it = std::lower_bound(list.begin(), list.end(), serial,
                             [](const Entry& e, uint64_t s) { return e.collider->Serial() < s; });
  return it != list.end() && it->collider->Serial() == serial ? &*it : nullptr;
}

enum class Phase { Enter, Stay, Exit };

void TellObject(SceneObject& o, Collider& other, Phase phase) {
  // Components are freed only at the end of the frame, so indexes stay valid; ones added by
  // a callback hear from the next contact on.
  size_t count = o.ComponentCount();
  for (size_t i = 0; i < count; i++) {
    Component* c = &o.ComponentAt(i);
    // Checked at each turn, so a component switched off by an earlier callback of the same contact
    // is not called.
    if (!c->Enabled() || c->IsDestroying()) continue;
    switch (phase) {
      case Phase::Enter:
        detail::Guarded(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
        break;
      case Phase::Stay:
        detail::Guarded(c, "OnTriggerStay", [&] { c->OnTriggerStay(other); });
        break;
      case Phase::Exit:
        detail::Guarded(c, "OnTriggerExit", [&] { c->OnTriggerExit(other); });
        break;
    }
  }
}

// A side is the collider's object, and its body's object when the body sits higher up.
void Tell(const Entry& self, Collider& other, Phase phase) {
  TellObject(self.collider->Object(), other, phase);
  // Compares objects so that a body on the collider's own object does not hear the contact twice.
  if (self.body && &self.body->Object() != &self.collider->Object()) TellObject(self.body->Object(), other, phase);
}

bool StillTouching(const ContactKey& key, Collider& a, Collider& b) {
  // Being live is not enough: a collider switched off and on by a callback is live again, but its
  // generation has gone from, say, 3 to 4, so the key made with 3 no longer holds.
  return a.Live() && b.Live() && a.Generation() == key.genA && b.Generation() == key.genB;
}

// A registered collider by serial, live or not.
Collider* BySerial(uint64_t serial) {
  auto& list = S().colliders;
  auto it = std::lower_bound(list.begin(), list.end(), serial, [](Collider* c, uint64_t s) { return c->Serial() < s; });
  return it != list.end() && (*it)->Serial() == serial ? *it : nullptr;
}

// An exit may concern a collider that is no longer live, so it is not among this step's entries.
bool ExitSide(uint64_t serial, Entry& out) {
  if (const Entry* e = EntryOf(serial)) {
    out = *e;
    return true;
  }
  Collider* c = BySerial(serial);
  if (!c) return false;
  // Tell reads only the collider and the body, so an empty shape will do. The body is taken
  // without a Live test, unlike in BodyFor.
  out = Entry{c, c->Object().GetComponentInParent<RigidBody>(), Shape2D{}};
  return true;
}

// No StillTouching test here, since a collider that is no longer live is one of the usual reasons
// for an exit. If either collider has left the registry, neither side is told.
void DeliverExits(const std::vector<ContactKey>& keys) {
  for (const ContactKey& key : keys) {
    Entry a{}, b{};
    if (!ExitSide(key.a, a) || !ExitSide(key.b, b)) continue;
    Tell(a, *b.collider, Phase::Exit);
    Tell(b, *a.collider, Phase::Exit);
  }
}

void Deliver(const std::vector<ContactKey>& keys, Phase phase) {
  for (const ContactKey& key : keys) {
    const Entry* a = EntryOf(key.a);
    const Entry* b = EntryOf(key.b);
    if (!a || !b || !StillTouching(key, *a->collider, *b->collider)) {
      // Update has already put the pair in the book. Left there, it could come back as a stay at
      // the next step without ever having had its enter.
      if (phase == Phase::Enter) S().book.Drop(key);
      continue;
    }
    Tell(*a, *b->collider, phase);
    // The older side's callback may have switched off or destroyed either collider. The key is not
    // dropped here, because one side has already heard the call.
    if (!StillTouching(key, *a->collider, *b->collider)) continue;
    Tell(*b, *a->collider, phase);
  }
}

std::vector<RaycastHit> Cast(Vec2 origin, Vec2 direction, float distance, int32_t mask, bool firstOnly) {
  Vec2 dir = direction.Normalized();
  std::vector<std::pair<float, RaycastHit>> hits;  // depth, hit
  for (Collider* c : S().colliders) {
    if (!c->Live() || !Physics::InLayerMask(c->Object().Layer(), mask)) continue;
    auto hit = c->WorldShape().Cast(origin, dir, distance);
    if (!hit) continue;
    hits.push_back({c->Object().Position().z, RaycastHit{c, hit->point, hit->normal, hit->distance}});
  }
  // Stable, so hits equal in distance and depth keep the list's creation order. Distances 2, 1, 1
  // with depths 0, 5, -1 come out as the third, the second, then the first.
  std::stable_sort(hits.begin(), hits.end(), [](const auto& l, const auto& r) {
    if (l.second.distance != r.second.distance) return l.second.distance < r.second.distance;
    return l.first < r.first;
  });
  std::vector<RaycastHit> out;
  for (auto& [depth, hit] : hits) {
    out.push_back(hit);
    // Cuts the list only after the sort: the nearest hit is not known until every collider has
    // been tested.
    if (firstOnly) break;
  }
  return out;
}

}  // namespace

void Physics::Step(float step) {
  auto& s = S();
  s.steps++;
  MoveBodies(step);
  // The book already holds the new contacts before a callback runs, so a Forget or Drop during
  // delivery edits this step's list, while changes stays untouched as it is walked.
  ContactBook::Changes changes = s.book.Update(FindTouching());
  DeliverExits(changes.exits);
  Deliver(changes.enters, Phase::Enter);
  Deliver(changes.stays, Phase::Stay);
}

uint64_t Physics::StepCount() { return S().steps; }
Vec2 Physics::Gravity() { return S().gravity; }
void Physics::SetGravity(Vec2 gravity) { S().gravity = gravity; }

void Physics::SetGround(float y, float friction) {
  S().groundY = y;
  S().groundFriction = std::max(friction, 0.0f);
}
void Physics::ClearGround() { S().groundY.reset(); }
std::optional<float> Physics::GroundY() { return S().groundY; }

bool Physics::InLayerMask(int layer, int32_t layerMask) {
  // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such layers
  // match no mask, not even kAllLayers. Mask 5 (binary 101) admits layers 0 and 2.
  if (layer < 0 || layer > 31) return false;
  return (static_cast<uint32_t>(layerMask) >> layer) & 1u;
}

std::optional<RaycastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, int32_t layerMask) {
  auto hits = Cast(origin, direction, distance, layerMask, true);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, int32_t layerMask) {
  return Cast(origin, direction, distance, layerMask, false);
}

Collider* Physics::OverlapPoint(Vec2 point, int32_t layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics::OverlapPointAll(Vec2 point, int32_t layerMask) {
  std::vector<Collider*> out;
  // An empty direction makes the cast a test of the point itself, so depth and then age decide the
  // order.
  for (auto& hit : Cast(point, {}, 0.0f, layerMask, false)) out.push_back(hit.collider);
  return out;
}

// Registered colliders and bodies stay, and so does hooked: clearing it would make the next
// registration add the step to the frame loop a second time.
void Physics::Reset() {
  auto& s = S();
  s.book.Clear();
  s.gravity = kStandardGravity;
  s.groundY.reset();
  s.groundFriction = 5.0f;
  s.steps = 0;
}

void Physics::Register(Collider& collider) {
  HookFixedStep();
  auto& list = S().colliders;
  // Serials grow with creation, so appending keeps the list sorted; OnCreate may come late
  // (scene building), so insert in place.
  auto it = std::lower_bound(list.begin(), list.end(), collider.Serial(),
                             [](Collider* c, uint64_t s) { return c->Serial() < s; });
  // lower_bound lands on the collider itself if it is already listed, so registering twice adds it
  // once.
  if (it == list.end() || *it != &collider) list.insert(it, &collider);
}

void Physics::Unregister(Collider& collider) {
  auto& s = S();
  std::erase(s.colliders, &collider);
  // With its keys gone, the next Update finds no contact to end and so reports no exit for this
  // collider.
  s.book.Forget(collider.Serial());
}

void Physics::Register(RigidBody& body) {
  HookFixedStep();
  auto& list = S().bodies;
  auto it = std::lower_bound(list.begin(), list.end(), body.Serial(),
                             [](RigidBody* b, uint64_t s) { return b->Serial() < s; });
  if (it == list.end() || *it != &body) list.insert(it, &body);
}

// The book knows colliders only, so there are no keys to forget; contacts that needed this body
// drop out at the next FindTouching.
void Physics::Unregister(RigidBody& body) { std::erase(S().bodies, &body); }

}  // namespace engine
