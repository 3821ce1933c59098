#pragma once

#include <functional>
#include <utility>
#include <vector>

// A call from a folder up into one it cannot include: core into the rules, the battle and the
// lobby, the battle into the lobby and the shop, and so on. A folder's slots live in its one
// `<folder>/<Folder>UpHooks.h` (core's in core/services/CoreUpHooks.h; the owners of the ad
// rewards fill the slots of `AdRewards` the same way). The higher class fills a slot with
// `Hold(this, fn)` at its creation and keeps the lease it gets back; the lease clears the slot
// when it goes. An empty slot is an owner the scene lacks: calling it does nothing and answers
// `R{}` (or the fallback given to `Or`), so a caller tests `Filled()` only where it says so. The
// owner pointer keeps a leaving object from clearing the slot that a newer one has filled in the
// meantime. Tests hold their leases as locals, so a lambda that captures a test's locals never
// outlives the test.

// The right to a filled slot, for as long as it lives: it clears the slot when it goes (or at
// Release), but only if its owner still holds the slot. One type for every slot's lease, so an
// owner keeps all its leases in one `HookLeases` list.
class HookLease {
 public:
  using ClearFn = void (*)(void* slot, const void* owner);

  HookLease() = default;
  HookLease(void* slot, const void* owner, ClearFn clear) : slot_(slot), owner_(owner), clear_(clear) {}
  HookLease(HookLease&& other) noexcept
      : slot_(std::exchange(other.slot_, nullptr)), owner_(other.owner_), clear_(other.clear_) {}
  HookLease& operator=(HookLease&& other) noexcept {
    if (this != &other) {
      Release();
      slot_ = std::exchange(other.slot_, nullptr);
      owner_ = other.owner_;
      clear_ = other.clear_;
    }
    return *this;
  }
  HookLease(const HookLease&) = delete;
  HookLease& operator=(const HookLease&) = delete;
  ~HookLease() { Release(); }

  void Release() {
    if (slot_ != nullptr) clear_(slot_, owner_);
    slot_ = nullptr;
  }

 private:
  void* slot_ = nullptr;
  const void* owner_ = nullptr;
  ClearFn clear_ = nullptr;
};

// The leases of one owner: add each with `+=`; they all go with the list, or at Release.
class HookLeases {
 public:
  HookLeases& operator+=(HookLease lease) {
    leases_.push_back(std::move(lease));
    return *this;
  }
  void Release() { leases_.clear(); }

 private:
  std::vector<HookLease> leases_;
};

template <class Signature>
class HookSlot;

template <class R, class... A>
class HookSlot<R(A...)> {
 public:
  using Function = std::function<R(A...)>;
  using Lease = HookLease;

  // Fills the slot for as long as the returned lease lives.
  [[nodiscard]] Lease Hold(const void* owner, Function function) {
    Fill(owner, std::move(function));
    return Lease(this, owner, [](void* slot, const void* by) { static_cast<HookSlot*>(slot)->Clear(by); });
  }

  // The two halves of a lease; use Hold, which cannot forget the second.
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
  explicit operator bool() const { return Filled(); }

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
