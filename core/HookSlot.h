#pragma once

#include <functional>
#include <utility>

// A call from core up into a subsystem that core cannot include (the lobby, the battle, the
// rules, ...). The higher class fills the slot when its `instance` is set and clears it when it
// goes; core calls it only when it is filled. The owner pointer keeps a leaving object from
// clearing the slot that a newer one has filled in the meantime.
template <class Signature>
class HookSlot;

template <class R, class... A>
class HookSlot<R(A...)> {
 public:
  using Function = std::function<R(A...)>;

  void Fill(const void* owner, Function function) {
    owner_ = owner;
    function_ = std::move(function);
  }
  // Clears the slot only when `owner` is the one that filled it.
  void Clear(const void* owner) {
    if (owner_ != owner) return;
    owner_ = nullptr;
    function_ = nullptr;
  }
  bool Filled() const { return static_cast<bool>(function_); }

  // Fills the slot for as long as the returned lease lives; the lease clears it when it
  // goes (only if this owner still holds it). Tests and per-scene objects keep the lease
  // as a member, so nothing is left filled when they end.
  class Lease {
   public:
    Lease() = default;
    Lease(HookSlot* slot, const void* owner) : slot_(slot), owner_(owner) {}
    Lease(Lease&& other) noexcept : slot_(std::exchange(other.slot_, nullptr)), owner_(other.owner_) {}
    Lease& operator=(Lease&& other) noexcept {
      if (this != &other) {
        Release();
        slot_ = std::exchange(other.slot_, nullptr);
        owner_ = other.owner_;
      }
      return *this;
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { Release(); }
    void Release() {
      if (slot_ != nullptr) slot_->Clear(owner_);
      slot_ = nullptr;
    }

   private:
    HookSlot* slot_ = nullptr;
    const void* owner_ = nullptr;
  };
  [[nodiscard]] Lease Hold(const void* owner, Function function) {
    Fill(owner, std::move(function));
    return Lease(this, owner);
  }

  // Calls the filled slot; an empty slot does nothing and answers `R{}`.
  R operator()(A... args) const {
    if (!function_) return R();
    return function_(std::forward<A>(args)...);
  }
  // Calls the filled slot, or answers `fallback` when it is empty.
  template <class F>
  R Or(F&& fallback, A... args) const {
    if (!function_) return std::forward<F>(fallback)(args...);
    return function_(std::forward<A>(args)...);
  }

 private:
  const void* owner_ = nullptr;
  Function function_;
};
