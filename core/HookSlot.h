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
