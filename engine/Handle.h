#pragma once
// Weak references to scene objects and components. The engine frees an object when
// it is destroyed; a Handle to it then tests empty instead of dangling.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class Tracked;

// Shared between an object and the handles to it, made when the first handle is taken and
// freed with the last one: an object no one holds a handle to costs nothing for it. Handles
// live on the main thread, as the objects do.
struct Lifeline {
  Tracked* target = nullptr;  // null once the object is freed
  uint32_t holders = 0;
};

namespace detail {
// Lifelines come from blocks of their own, and a freed one is taken again first: a scene holds
// handles to tens of thousands of objects, each lifeline is small, and a heap block of its own
// would cost it twice its size.
Lifeline* NewLifeline(Tracked* target);
void FreeLifeline(Lifeline* life) noexcept;
}  // namespace detail

// A counted hold on an object's lifeline.
class LifeRef {
 public:
  LifeRef() = default;
  explicit LifeRef(Lifeline* life) : life_(life) {
    if (life_) life_->holders++;
  }
  LifeRef(const LifeRef& other) : LifeRef(other.life_) {}
  LifeRef(LifeRef&& other) noexcept : life_(other.life_) { other.life_ = nullptr; }
  LifeRef& operator=(LifeRef other) noexcept {
    Lifeline* held = life_;
    life_ = other.life_;
    other.life_ = held;
    return *this;
  }
  ~LifeRef() { Release(); }

  // Whether the object is still there (false when nothing is held).
  bool Alive() const { return life_ && life_->target; }
  explicit operator bool() const { return life_ != nullptr; }
  void Reset() {
    Release();
    life_ = nullptr;
  }

 private:
  void Release();
  Lifeline* life_ = nullptr;
};

// Base of everything a Handle can point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() {
    if (life_) life_->target = nullptr;
  }

  // A hold on this object's lifeline, made on first use.
  LifeRef Life() const {
    if (!life_) life_ = detail::NewLifeline(const_cast<Tracked*>(this));
    return LifeRef(life_);
  }

 private:
  friend class LifeRef;
  mutable Lifeline* life_ = nullptr;
};

inline void LifeRef::Release() {
  if (!life_ || --life_->holders > 0) return;
  if (life_->target) life_->target->life_ = nullptr;
  detail::FreeLifeline(life_);
}

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), life_(target ? target->Life() : LifeRef()) {}
  Handle(T& target) : Handle(&target) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  // The target, or nullptr once it has been destroyed (or was never set).
  T* Get() const { return life_.Alive() ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  void Reset() {
    target_ = nullptr;
    life_.Reset();
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  T* target_ = nullptr;
  LifeRef life_;
};

}  // namespace engine
