#include "engine/SceneObject.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <stdexcept>

#include "engine/ErrorBoundary.h"
#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/World.h"

namespace engine {
namespace {

// Splits "Name#3" into "Name" and 3; a plain name is occurrence 1.
std::pair<std::string_view, int> SplitOccurrence(std::string_view segment) {
  size_t hash = segment.rfind('#');
  if (hash == std::string_view::npos || hash + 1 >= segment.size()) return {segment, 1};
  int k = 0;
  auto tail = segment.substr(hash + 1);
  auto [end, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), k);
  if (ec != std::errc() || end != tail.data() + tail.size() || k < 1) return {segment, 1};
  return {segment.substr(0, hash), k};
}

template <typename List>
SceneObject* FindAmong(const List& list, std::string_view segment) {
  for (auto& o : list)
    if (o->Name() == segment) return o.get();
  auto [name, k] = SplitOccurrence(segment);
  for (auto& o : list)
    if (o->Name() == name && --k == 0) return o.get();
  return nullptr;
}

template <typename List>
SceneObject* FindPathIn(const List& list, std::string_view path) {
  size_t slash = path.find('/');
  SceneObject* first = FindAmong(list, path.substr(0, slash));
  if (!first || slash == std::string_view::npos) return first;
  return first->Find(path.substr(slash + 1));
}

template <typename List>
std::string Segment(const List& siblings, const SceneObject& o) {
  int k = 0, mine = 0;
  for (auto& s : siblings) {
    if (s->Name() != o.Name()) continue;
    k++;
    if (s.get() == &o) mine = k;
  }
  return mine > 1 ? o.Name() + "#" + std::to_string(mine) : o.Name();
}

// Kept out of line so the call path stays small.
[[gnu::noinline]] void ReportWrongKind(SceneObject& o, Component& c, std::string_view method, ArgKind expected,
                                       const Arg& arg) {
  Log::Error("By-name call " + c.TypeName() + "." + std::string(method) + " on " + o.Path() + " takes " +
             ArgKindName(expected) + ", not " + ArgKindName(arg.Kind()));
}

// A name the added component binds that a component of the object binds already: said with both
// owners (the object's by-name calls reach the first).
[[gnu::noinline]] void ReportBoundTwice(const SceneObject& object, const Component& earlier, const Component& added,
                                        const char* name) {
  Log::Error("SceneObject " + object.Path() + ": \"" + name + "\" is bound by both " + earlier.TypeName() + " and " +
             added.TypeName() + "; the second is refused");
}

[[gnu::noinline]] void ReportNoReceiver(const char* what, std::string_view method, const std::string& where) {
  Log::Error(std::string(what) + " " + std::string(method) + " has no receiver " + where);
}

[[gnu::noinline]] void RecordCall(SceneObject& o, std::string_view method, const Arg& arg) {
  EventLog::Record("call", o.Path() + "." + std::string(method) + "(" + arg.ToText() + ")");
}

[[gnu::always_inline]] inline void Invoke(Component& c, const MethodEntry& entry, std::string_view method,
                                          const Arg& arg) {
  try {
    entry.call(c, arg, nullptr);
  } catch (...) {
    detail::ReportException(&c, method, std::current_exception());
  }
}

inline bool SameName(const std::string& a, std::string_view b) {
  return a.size() == b.size() && detail::SameBytes(a.data(), b.data(), b.size());
}

// Calls one receiver, checking the argument kind.
[[gnu::always_inline]] inline void CallReceiver(SceneObject& o, Component& c, const MethodEntry& entry,
                                                std::string_view method, const Arg& arg) {
  if (entry.kind != ArgKind::None && entry.kind != arg.Kind()) [[unlikely]] {
    ReportWrongKind(o, c, method, entry.kind, arg);
    return;
  }
  Invoke(c, entry, method, arg);
}

}  // namespace

struct SceneObject::MessageCache {
  struct Hit {
    size_t index;
    const MethodEntry* entry;
  };
  static constexpr size_t kMaxHits = 4;
  std::string name;
  bool valid = false;
  size_t count = 0;
  Hit hits[kMaxHits];
};

namespace {
// The tag of an object no one tagged, shared by all of them.
const SharedName& Untagged() {
  static const SharedName* untagged = new SharedName("Untagged");
  return *untagged;
}
}  // namespace

SceneObject::SceneObject(std::string name) : name_(name), tag_(Untagged()) {}

// The transform sits at the same place in every object, and nowhere else: its constructor is
// this class's alone. offsetof is only conditionally supported for a class that is not of
// standard layout (this one has virtual functions); GCC and Clang give the member's place all
// the same, for a class without virtual bases. A back pointer would cost every object 16 bytes
// of heap, and a scene holds tens of thousands.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
SceneObject& SceneObject::OfTransform(const Transform& transform) {
  constexpr size_t kAt = offsetof(SceneObject, transform_);
  return *reinterpret_cast<SceneObject*>(reinterpret_cast<char*>(const_cast<Transform*>(&transform)) - kAt);
}
#pragma GCC diagnostic pop
SceneObject::~SceneObject() = default;

void SceneObject::ComponentsChanged() {
  if (messageCache_) messageCache_->valid = false;
}

namespace detail {
void ComponentList::Clear() {
  Component** d = data();
  for (uint32_t i = 0; i < size_; i++) delete d[i];
  if (capacity_ > kInline) delete[] heap_;
  size_ = 0;
  capacity_ = kInline;
}
}  // namespace detail

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
  SceneObject& o = *owned;
  if (parent) {
    o.parent_ = parent;
    o.activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(owned));
  } else {
    detail::World::Get().roots.push_back(std::move(owned));
  }
  return o;
}

void SceneObject::RecomputeActive() {
  std::vector<SceneObject*> stack{this};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    bool parentActive = o->parent_ ? o->parent_->activeInHierarchy_ : true;
    o->activeInHierarchy_ = o->activeSelf_ && parentActive;
    for (auto& c : o->children_) stack.push_back(c.get());
  }
  detail::World::Get().RefreshTree(*this);
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RecomputeActive();
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == this) {
      Log::Error("SetParent: " + Path() + " cannot go under its own descendant");
      return;
    }
  Vector3 world = Position();
  auto& from = parent_ ? parent_->children_ : detail::World::Get().roots;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
  if (it == from.end()) return;
  std::unique_ptr<SceneObject> owned = std::move(*it);
  from.erase(it);
  parent_ = parent;
  if (parent) {
    persistent_ = false;  // the tree's root decides
    parent->children_.push_back(std::move(owned));
  } else {
    detail::World::Get().roots.push_back(std::move(owned));
  }
  if (keepWorldPosition) SetPosition(world);
  RecomputeActive();
}

SceneObject& SceneObject::Child(size_t index) const {
  if (index >= children_.size())
    throw std::out_of_range("child " + std::to_string(index) + " of " + Path() + " (has " +
                            std::to_string(children_.size()) + ")");
  return *children_[index];
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  return FindPathIn(children_, path);
}

std::string SceneObject::Path() const {
  std::string seg = parent_ ? Segment(parent_->children_, *this) : Segment(detail::World::Get().roots, *this);
  return parent_ ? parent_->Path() + "/" + seg : seg;
}

SceneObject& SceneObject::Root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

Component& SceneObject::ComponentAt(size_t index) const {
  if (index >= components_.size()) throw std::out_of_range("component " + std::to_string(index) + " of " + Path());
  return *components_[index];
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  // One row binding a name on one object: the added component's names against the other
  // components' tables. Components that answer a name with the same row (two sprites of a cell, a
  // class and one derived from it) are one binding; another row of the name is a second one.
  if (const MethodTable* added = component->Methods(); added && !components_.empty()) {
    for (const MethodTable* t = added; t; t = t->Base())
      for (const MethodEntry& e : t->Entries()) {
        const std::string_view name(e.name, e.nameLength);
        if (added->Find(name) != &e) continue;  // a base's row the class lists again
        for (Component* other : components_) {
          const MethodTable* theirs = other->Methods();
          const MethodEntry* bound = theirs ? theirs->Find(name) : nullptr;
          if (bound && bound != &e) {
            ReportBoundTwice(*this, *other, *component, e.name);
            break;
          }
        }
      }
  }
  component->object_ = this;
  ComponentsChanged();
  detail::World::Get().Register(*component);
  components_.push_back(std::move(component));
}

void SceneObject::Activate(Component& component) { detail::World::Get().Activate(component); }

void SceneObject::CollectActive(std::vector<SceneObject*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  out.push_back(const_cast<SceneObject*>(this));
  for (auto& c : children_) c->CollectActive(out, includeInactive);
}

bool SceneObject::SendMessage(std::string_view method, const Arg& arg, Receiver receiver) {
  if (watched_) [[unlikely]]
    RecordCall(*this, method, arg);
  if (!activeInHierarchy_) {
    // A hidden object takes no call: its receivers are not asked, so say why none answered.
    if (receiver == Receiver::Required) ReportNoReceiver("SendMessage", method, "on " + Path() + ", which is hidden");
    return false;
  }
  // The receivers first, then the calls: a called method may add components or send
  // other messages to this object.
  MessageCache::Hit hits[MessageCache::kMaxHits];
  size_t count = 0;
  MessageCache* cache = messageCache_.get();
  if (cache && cache->valid && SameName(cache->name, method)) {
    if (cache->count == 1) {
      // The usual case: one receiver, taken by value before the call can refill the cache.
      MessageCache::Hit hit = cache->hits[0];
      CallReceiver(*this, *components_[hit.index], *hit.entry, method, arg);
      return true;
    }
    count = cache->count;
    for (size_t k = 0; k < count; k++) hits[k] = cache->hits[k];
  } else {
    std::vector<MessageCache::Hit> found;
    // The first row that binds the name answers, on every component that has it; another row of
    // the name was refused when its component was added.
    const MethodEntry* binder = nullptr;
    for (size_t i = 0; i < components_.size(); i++) {
      const MethodTable* table = components_[i]->Methods();
      const MethodEntry* entry = table ? table->Find(method) : nullptr;
      if (!entry || (binder && entry != binder)) continue;
      binder = entry;
      found.push_back({i, entry});
    }
    if (found.size() > MessageCache::kMaxHits) {
      // Rare: many receivers on one object. Not cached.
      for (auto& h : found) CallReceiver(*this, *components_[h.index], *h.entry, method, arg);
      return true;
    }
    if (!messageCache_) messageCache_ = std::make_unique<MessageCache>();
    cache = messageCache_.get();
    cache->name.assign(method);
    cache->valid = true;
    cache->count = found.size();
    std::copy(found.begin(), found.end(), cache->hits);
    count = found.size();
    std::copy(found.begin(), found.end(), hits);
  }
  for (size_t k = 0; k < count; k++) CallReceiver(*this, *components_[hits[k].index], *hits[k].entry, method, arg);
  if (count == 0 && receiver == Receiver::Required) [[unlikely]]
    ReportNoReceiver("SendMessage", method, "on " + Path());
  return count > 0;
}

bool SceneObject::BroadcastMessage(std::string_view method, const Arg& arg, Receiver receiver) {
  std::vector<SceneObject*> objects;
  CollectActive(objects, false);
  std::vector<Handle<SceneObject>> handles(objects.begin(), objects.end());
  bool answered = false;
  for (auto& h : handles)
    if (h) answered |= h->SendMessage(method, arg, Receiver::Optional);
  if (!answered && receiver == Receiver::Required)
    Log::Error("BroadcastMessage " + std::string(method) + " has no receiver under " + Path());
  return answered;
}

void Destroy(SceneObject* object, float delaySeconds) {
  if (object) detail::World::Get().QueueDestroy(*object, delaySeconds);
}
void Destroy(SceneObject& object, float delaySeconds) { detail::World::Get().QueueDestroy(object, delaySeconds); }
void Destroy(Component* component, float delaySeconds) {
  if (component) detail::World::Get().QueueDestroy(*component, delaySeconds);
}
void Destroy(Component& component, float delaySeconds) { detail::World::Get().QueueDestroy(component, delaySeconds); }

void DontDestroyOnLoad(SceneObject& object) { object.Root().persistent_ = true; }

SceneObject* FindObject(std::string_view path) {
  if (path.empty()) return nullptr;
  return FindPathIn(detail::World::Get().roots, path);
}

SceneObject* FindWithTag(std::string_view tag) {
  for (auto& r : detail::World::Get().roots) {
    std::vector<SceneObject*> stack{r.get()};
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      if (!o->ActiveInHierarchy()) continue;
      if (o->CompareTag(tag)) return o;
      auto kids = o->Children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
  }
  return nullptr;
}

}  // namespace engine
