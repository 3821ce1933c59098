#pragma once
// Weak references to scene objects and components. The engine frees an object when
// it is destroyed; a Handle to it then tests empty instead of dangling.

#include <memory>

namespace engine {

// Shared between an object and the handles to it; cleared when the object is freed.
struct Lifeline {
  bool alive = true;
};

// Base of everything a Handle can point at.
class Tracked {
 public:
  Tracked() : life_(std::make_shared<Lifeline>()) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { life_->alive = false; }

  const std::shared_ptr<Lifeline>& Life() const { return life_; }

 private:
  std::shared_ptr<Lifeline> life_;
};

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), life_(target ? target->Life() : nullptr) {}
  Handle(T& target) : Handle(&target) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  // The target, or nullptr once it has been destroyed (or was never set).
  T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  void Reset() {
    target_ = nullptr;
    life_.reset();
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<Lifeline> life_;
};

}  // namespace engine
