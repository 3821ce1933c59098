#pragma once
// Timed routines: C++20 coroutines owned by a component, written so that waiting reads
// like the design text:
//
//   engine::Routine Gate::Rise(float seconds) {
//     co_await engine::Wait(seconds);        // game seconds: time scale 0 holds it
//     StartRoutine("Shut");
//   }
//   ...
//   StartRoutine(Rise(6.0f), "Rise");        // or StartRoutine("Rise", 6.0f)
//
// A routine runs synchronously up to its first wait. It resumes in frame step 5 (after
// the per-frame callbacks), in the order routines were started; end-of-frame waits
// resume in step 6. A wait never resumes in the frame it began, except end-of-frame.
// Awaiting another Routine runs it to its end as a nested step.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct RoutineState;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;         // the scheduled routine this frame belongs to
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(h_); }
  Handle Release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

  // co_await on a Routine inside another routine.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume();

 private:
  Handle h_;
};

// What a suspended routine waits for.
enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Condition };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double until = 0;   // for the seconds waits, in Time's precise clocks
  int64_t frame = 0;  // the frame the wait began in
  std::function<bool()> condition;
};

// Waits game seconds: scaled by the time scale, held while it is 0.
struct Wait {
  explicit Wait(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits real seconds, whatever the time scale.
struct WaitReal {
  explicit WaitReal(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits for the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits for the end of this frame (after the per-frame callbacks and the other routines).
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until a condition holds; tested once per frame in step 5 (a web request
// finishing is such a wait).
struct Until {
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

}  // namespace engine
