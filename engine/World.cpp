#include "engine/World.h"

#include <algorithm>
#include <limits>
#include <typeinfo>
#include <utility>

#include "engine/Application.h"
#include "engine/ErrorBoundary.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine::detail {
namespace {
constexpr uint32_t kNoSlot = static_cast<uint32_t>(-1);

// Its object or an ancestor goes at the end of this frame.
bool ObjectGoesThisFrame(const SceneObject* o) {
  for (; o; o = o->Parent())
    if (o->IsDestroying()) return true;
  return false;
}

}  // namespace

// Walks of a whole tree, as often as a subtree is shown or hidden: straight through the lists,
// without the checked access a caller outside gets.
size_t World::CountComponents(const SceneObject& o) {
  size_t n = o.components_.size();
  for (const auto& child : o.children_) n += CountComponents(*child);
  return n;
}

size_t World::CountTree(const SceneObject& o) {
  size_t n = 1;
  for (const auto& child : o.children_) n += CountTree(*child);
  return n;
}

// The components of an object and its descendants, depth first, each object's in order.
void World::CollectComponents(SceneObject& o, std::vector<Component*>& out) {
  for (Component* c : o.components_) out.push_back(c);
  for (auto& child : o.children_) CollectComponents(*child, out);
}

World& World::Get() {
  static World world;
  return world;
}

void World::Register(Component& c) {
  c.order_ = nextOrder_++;
  c.index_ = static_cast<uint32_t>(components_.size());
  components_.push_back(&c);
  if (framelessTypes_.contains(typeid(c))) return;
  c.frameIndex_ = static_cast<uint32_t>(framed_.size());
  framed_.push_back(&c);
}

void World::Unregister(Component& c) {
  // A component that goes before its first frame (made in a frame whose end loads another
  // scene) must not be left in the queue.
  if (c.firstQueued_) {
    std::erase(firstFrame_, &c);
    c.firstQueued_ = false;
  }
  if (c.frameIndex_ != kNoSlot && c.frameIndex_ < framed_.size() && framed_[c.frameIndex_] == &c) {
    framed_[c.frameIndex_] = nullptr;
    framedDead_++;
  }
  c.frameIndex_ = kNoSlot;
  if (c.index_ == kNoSlot || c.index_ >= components_.size() || components_[c.index_] != &c) return;
  components_[c.index_] = nullptr;
  c.index_ = kNoSlot;
  dead_++;
}

void World::Activate(Component& c) {
  if (Building()) {
    buildQueue_.push_back(&c);
    return;
  }
  c.created_ = true;
  Guarded(&c, "OnCreate", [&] { c.OnCreate(); });
  Refresh(c);
}

void World::EndBuild() {
  if (--buildDepth_ > 0) return;
  ComponentWalk built(std::exchange(buildQueue_, {}));
  // Every creation first, then every enable: a component's OnEnable may use what
  // another object of the same build set up in its OnCreate.
  for (size_t i = 0; i < built.Size(); i++)
    if (Component* c = built.At(i); c && !c->created_) {
      c->created_ = true;
      Guarded(c, "OnCreate", [&] { c->OnCreate(); });
    }
  for (size_t i = 0; i < built.Size(); i++)
    if (Component* c = built.At(i)) Refresh(*c);
}

void World::Refresh(Component& c) {
  if (!c.created_ || c.destroying_) return;
  bool want = c.ActiveAndEnabled();
  if (want && !c.live_) {
    c.live_ = true;
    if (!c.started_ && !c.firstQueued_) {
      c.firstQueued_ = true;
      firstFrame_.push_back(&c);
    }
    Guarded(&c, "OnEnable", [&] { c.OnEnable(); });
  } else if (!want && c.live_) {
    c.live_ = false;
    RoutineScheduler::StopAll(c);
    Guarded(&c, "OnDisable", [&] { c.OnDisable(); });
  }
}

void World::RefreshTree(SceneObject& o) {
  // Plain pointers: nothing is freed while callbacks run, only at the frame's destruction step
  // and at a scene load. Should a callback free something all the same, the walk starts over
  // from a fresh list; Refresh does nothing twice, so what already ran is not repeated.
  Handle<SceneObject> root(&o);
  std::vector<Component*> parts;
  for (bool again = true; again && root;) {
    again = false;
    parts.clear();
    parts.reserve(CountComponents(*root));  // a whole scene's list is large: no room to spare
    CollectComponents(*root, parts);
    const uint64_t frees = frees_;
    for (Component* c : parts) {
      Refresh(*c);
      if (frees_ != frees) {
        again = true;
        break;
      }
    }
  }
}

void World::QueueDestroy(SceneObject& o, float delay) {
  if (o.destroying_) return;
  if (delay > 0) {
    destroy_.push_back({Time::SinceStartPrecise() + delay, &o, nullptr});
    return;
  }
  if (o.destroyQueued_) return;
  o.destroyQueued_ = true;
  destroy_.push_back({-std::numeric_limits<double>::infinity(), &o, nullptr});
}

void World::QueueDestroy(Component& c, float delay) {
  if (c.destroying_) return;
  if (delay > 0) {
    destroy_.push_back({Time::SinceStartPrecise() + delay, nullptr, &c});
    return;
  }
  if (c.destroyQueued_) return;
  c.destroyQueued_ = true;
  destroy_.push_back({-std::numeric_limits<double>::infinity(), nullptr, &c});
}

void World::RunFirstFrames() {
  ComponentWalk due(std::exchange(firstFrame_, {}));
  std::sort(due.List().begin(), due.List().end(),
            [](const Component* a, const Component* b) { return a->order_ < b->order_; });
  for (size_t i = 0; i < due.Size(); ++i) {
    Component* c = due.At(i);
    if (!c) continue;
    if (Application::Failed()) {
      // The run stopped: the rest wait (they never run), queued as they were.
      for (; i < due.Size(); ++i)
        if (Component* rest = due.At(i)) firstFrame_.push_back(rest);
      return;
    }
    c->firstQueued_ = false;
    if (c->started_ || !c->live_) continue;  // hidden again before its first frame: it waits
    // Closed before it ever ran (a popup shut in the frame it came up): its first frame would
    // only set up, or take back, what its close already undid.
    if (c->destroyQueued_ || ObjectGoesThisFrame(c->object_)) continue;
    c->started_ = true;
    Guarded(c, "OnFirstFrame", [&] { c->OnFirstFrame(); });
  }
}

void World::RunFrames() {
  iterating_++;
  const size_t count = framed_.size();
  for (size_t i = 0; i < count; i++) {
    Component* c = framed_[i];
    if (!c || !c->live_ || !c->started_) continue;
    Guarded(c, "OnFrame", [c] { c->OnFrame(); });
    // Still in its slot (not destroyed by its own step) and without a step of its own: its
    // class leaves the walk after it, with every component of it (DropFrameless).
    if (framed_[i] == c && c->frameless_) {
      framelessTypes_.insert(typeid(*c));
      framelessFound_ = true;
    }
  }
  iterating_--;
  DropFrameless();
  CompactFramed();
}

void World::DropFrameless() {
  if (!framelessFound_ || iterating_ > 0) return;
  framelessFound_ = false;
  for (Component*& c : framed_) {
    if (c && framelessTypes_.contains(typeid(*c))) {
      c->frameIndex_ = kNoSlot;
      c = nullptr;
      framedDead_++;
    }
  }
}

void World::RunDestruction() {
  // Margin as for timed waits: summed frame times round.
  const double now = Time::SinceStartPrecise() + 1e-7;
  for (bool more = true; more;) {
    more = false;
    std::vector<PendingDestroy> due;
    for (auto it = destroy_.begin(); it != destroy_.end();) {
      if (it->at <= now) {
        due.push_back(std::move(*it));
        it = destroy_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& d : due) {
      if (SceneObject* o = d.object.Get()) Teardown(*o), more = true;
      if (Component* c = d.component.Get()) Teardown(*c), more = true;
    }
  }
  std::erase_if(destroy_, [](const PendingDestroy& d) { return !d.object && !d.component; });
  Compact();
}

void World::Teardown(SceneObject& o) {
  if (o.destroying_) return;
  Handle<SceneObject> root(&o);
  const auto mark = [](const auto& self, SceneObject& x) -> void {
    x.destroying_ = true;
    for (auto& child : x.children_) self(self, *child);
  };
  mark(mark, o);
  // As in RefreshTree: plain pointers, and a fresh list should a callback free anything. The
  // flags make every step run once.
  std::vector<Component*> parts;
  for (bool again = true; again && root;) {
    again = false;
    parts.clear();
    parts.reserve(CountComponents(*root));  // a whole scene's list is large: no room to spare
    CollectComponents(*root, parts);
    const uint64_t frees = frees_;
    for (Component* c : parts) {
      if (c->live_) {
        c->live_ = false;
        RoutineScheduler::StopAll(*c);
        Guarded(c, "OnDisable", [&] { c->OnDisable(); });
      }
      if (frees_ != frees) {
        again = true;
        break;
      }
    }
  }
  for (bool again = true; again && root;) {
    again = false;
    parts.clear();
    parts.reserve(CountComponents(*root));  // a whole scene's list is large: no room to spare
    CollectComponents(*root, parts);
    const uint64_t frees = frees_;
    for (Component* c : parts) {
      if (!c->destroying_) {
        c->destroying_ = true;
        RoutineScheduler::StopAll(*c);
        if (c->created_) Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
      }
      if (frees_ != frees) {
        again = true;
        break;
      }
    }
  }
  if (root) FreeObject(o);
}

void World::Teardown(Component& c) {
  if (c.destroying_) return;
  if (c.live_) {
    c.live_ = false;
    RoutineScheduler::StopAll(c);
    Guarded(&c, "OnDisable", [&] { c.OnDisable(); });
  }
  c.destroying_ = true;
  RoutineScheduler::StopAll(c);
  if (c.created_) Guarded(&c, "OnDestroy", [&] { c.OnDestroy(); });
  auto& list = c.object_->components_;
  auto it = std::find(list.begin(), list.end(), &c);
  if (it != list.end()) {
    c.object_->ComponentsChanged();
    frees_++;
    list.Take(static_cast<size_t>(it - list.begin()));
  }
}

void World::FreeObject(SceneObject& o) {
  auto& list = o.parent_ ? o.parent_->children_ : roots;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &o; });
  if (it == list.end()) return;
  std::unique_ptr<SceneObject> owned = std::move(*it);
  list.erase(it);
  frees_++;
  owned.reset();
}

void World::UnloadScene() {
  std::vector<Handle<SceneObject>> doomed;
  for (auto& r : roots)
    if (!r->persistent_) doomed.emplace_back(r.get());
  for (auto& h : doomed)
    if (h) Teardown(*h);
  Compact();
}

void World::Clear() {
  for (int pass = 0; pass < 4 && !roots.empty(); pass++) {
    std::vector<Handle<SceneObject>> all;
    for (auto& r : roots) all.emplace_back(r.get());
    for (auto& h : all)
      if (h) Teardown(*h);
  }
  roots.clear();
  destroy_.clear();
  firstFrame_.clear();
  buildQueue_.clear();
  buildDepth_ = 0;
  Compact();
  nextOrder_ = 1;
  clears_++;
}

void World::Compact() {
  // Slots are reused only when a quarter of them are empty, so a frame's few
  // destructions cost nothing; never while the list is being walked.
  if (iterating_ > 0) return;
  CompactFramed();
  if (dead_ == 0) return;
  if (dead_ * 4 < components_.size() && dead_ != components_.size()) return;
  size_t out = 0;
  for (size_t i = 0; i < components_.size(); i++) {
    Component* c = components_[i];
    if (!c) continue;
    c->index_ = static_cast<uint32_t>(out);
    components_[out++] = c;
  }
  components_.resize(out);
  dead_ = 0;
}

void World::CompactFramed() {
  if (iterating_ > 0 || framedDead_ == 0) return;
  if (framedDead_ * 4 < framed_.size() && framedDead_ != framed_.size()) return;
  size_t out = 0;
  for (Component* c : framed_) {
    if (!c) continue;
    c->frameIndex_ = static_cast<uint32_t>(out);
    framed_[out++] = c;
  }
  framed_.resize(out);
  framedDead_ = 0;
}

size_t World::LiveObjects() const {
  size_t n = 0;
  for (auto& r : roots) n += CountTree(*r);
  return n;
}

ComponentWalk::ComponentWalk(std::vector<Component*> list)
    : list_(std::move(list)),
      frees_(World::Get().frees_),
      clears_(World::Get().clears_),
      before_(World::Get().nextOrder_) {}

void ComponentWalk::Recheck() {
  World& world = World::Get();
  if (world.clears_ != clears_) {
    std::fill(list_.begin(), list_.end(), nullptr);
  } else {
    std::unordered_set<const Component*> live;
    live.reserve(world.components_.size());
    for (const Component* c : world.components_)
      if (c) live.insert(c);
    for (Component*& c : list_)
      if (c && (!live.contains(c) || c->CreationOrder() >= before_)) c = nullptr;
  }
  frees_ = world.frees_;
  clears_ = world.clears_;
}

std::vector<Component*> AllComponents(bool includeInactive) {
  const auto& all = World::Get().Components();
  const auto wanted = [includeInactive](const Component* c) { return c && (includeInactive || c->ActiveAndEnabled()); };
  // Counted first: most of a scene's components are on pages not shown, and the walk at the
  // closing save should not hold a slot for each of them.
  std::vector<Component*> out;
  out.reserve(static_cast<size_t>(std::count_if(all.begin(), all.end(), wanted)));
  for (auto* c : all)
    if (wanted(c)) out.push_back(c);
  return out;
}

}  // namespace engine::detail
