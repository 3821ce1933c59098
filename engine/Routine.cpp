/*
 * Runs coroutines as scheduled routines, each with a heap-held state in one list kept in start
 * order. Start runs a routine to its first wait; the wait's await_suspend records what it waits
 * for in the state, and RunDue or RunEndOfFrame later resumes the innermost coroutine. Stopping
 * and finishing only mark a state as finished, and Compact removes it once no resume or pass is
 * under way. Each owner carries a count of its unfinished routines, which start, stop and finish
 * must keep in step.
 */
#include "engine/Routine.h"

#include "engine/Component.h"
#include "engine/ErrorBoundary.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {
namespace {

std::vector<std::unique_ptr<RoutineState>> g_routines;
// Counts from 1, since Start returns 0 for a routine it did not start.
uint64_t g_nextId = 1;
int g_running = 0;  // nested resumes in progress: compaction waits for them
bool g_dirty = false;

// Seconds waits resume once their time has come; the margin absorbs the rounding of
// summed frame times (60 frames of 1/60 s are one second).
constexpr double kMargin = 1e-7;

// A coroutine that was never scheduled has no state, and its wait is not recorded.
void SetWait(Routine::Handle h, RoutineWait wait) {
  RoutineState* s = h.promise().state;
  if (!s) return;
  wait.frame = Time::FrameCount();
  s->wait = std::move(wait);
}

// The finished mark is set before the frame is destroyed, so a destructor in that frame that stops
// routines passes over this one. Destroying the top frame also destroys nested routines held in
// it.
void Finish(RoutineState& s) {
  if (s.finished) return;
  s.finished = true;
  g_dirty = true;
  if (s.top) {
    s.top.destroy();
    s.top = nullptr;
  }
  if (s.ownerLife.Alive() && s.owner) RoutineScheduler::OwnerCount(*s.owner)--;
}

void Resume(RoutineState& s) {
  s.running = true;
  // Cleared before the step, because the step records its next wait here; clearing afterwards
  // would lose it.
  s.wait = RoutineWait{};
  g_running++;
  s.current.resume();
  g_running--;
  s.running = false;
  if (s.finished) {
    // Stopped while it ran: the frame could only go now.
    s.finished = false;
    Finish(s);
    return;
  }
  // Only the top coroutine decides the end. An error in a nested one is rethrown into its parent
  // by await_resume, so it is reported here only if no level caught it.
  if (s.top.done()) {
    if (auto error = s.top.promise().error) detail::ReportException(s.owner, "routine " + s.name, error);
    Finish(s);
  }
}

void StopState(RoutineState& s) {
  if (s.finished) return;
  // A coroutine may not be destroyed while it is executing, so a routine that stops itself is only
  // marked, and Resume destroys the frame when the step returns.
  if (s.running) {
    // Finished after the step returns; mark it so nothing resumes it again.
    s.finished = true;
    g_dirty = true;
    if (s.ownerLife.Alive() && s.owner) RoutineScheduler::OwnerCount(*s.owner)--;
    // Resume calls Finish later; without an owner there, the count is not lowered a second time.
    s.owner = nullptr;
    return;
  }
  Finish(s);
}

void Compact() {
  // Erasing during a pass would shift the indexes it walks by and could free the state being
  // resumed.
  if (g_running > 0 || !g_dirty) return;
  std::erase_if(g_routines, [](const std::unique_ptr<RoutineState>& s) { return s->finished && !s->running; });
  g_dirty = false;
}

bool Due(RoutineState& s, int64_t frame) {
  const RoutineWait& w = s.wait;
  // A wait begun in frame 10 is first considered in frame 11, even one of zero seconds.
  if (w.frame >= frame) return false;
  switch (w.kind) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::GameSeconds:
      return Time::SinceStartPrecise() + kMargin >= w.until;
    case WaitKind::RealSeconds:
      return Time::RealSinceStartPrecise() + kMargin >= w.until;
    case WaitKind::Condition: {
      bool met = false;
      // A condition that fails under the guard stops its routine, so it is not tested again.
      bool ok = detail::Guarded(s.owner, "routine " + s.name + " condition", [&] { met = w.condition(); });
      if (!ok) {
        StopState(s);
        return false;
      }
      return met;
    }
    // End-of-frame waits come here and are left for RunEndOfFrame.
    default:
      return false;
  }
}

}  // namespace

// ---- Routine ----

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

// The child shares the parent's state and becomes current, so a wait inside it is recorded for the
// whole routine and the scheduler resumes the child directly. Returning its handle starts it at
// once.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& p = h_.promise();
  p.state = parent.promise().state;
  p.continuation = parent;
  if (p.state) p.state->current = h_;
  return h_;
}

void Routine::await_resume() {
  if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

// A nested routine hands control back to its parent. A top one returns to Resume, still suspended
// at its end, so that done() can be asked and the frame destroyed there.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    if (p.state) p.state->current = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

void Wait::await_suspend(Routine::Handle h) const {
  SetWait(h, RoutineWait{WaitKind::GameSeconds, Time::SinceStartPrecise() + seconds, 0, {}});
}
void WaitReal::await_suspend(Routine::Handle h) const {
  SetWait(h, RoutineWait{WaitKind::RealSeconds, Time::RealSinceStartPrecise() + seconds, 0, {}});
}
void NextFrame::await_suspend(Routine::Handle h) const { SetWait(h, RoutineWait{WaitKind::NextFrame, 0, 0, {}}); }
void EndOfFrame::await_suspend(Routine::Handle h) const { SetWait(h, RoutineWait{WaitKind::EndOfFrame, 0, 0, {}}); }
void Until::await_suspend(Routine::Handle h) {
  SetWait(h, RoutineWait{WaitKind::Condition, 0, 0, std::move(condition)});
}

// ---- scheduler ----

uint64_t RoutineScheduler::Start(Component& owner, Routine routine, std::string name) {
  if (!routine.Valid()) return 0;
  if (!owner.ActiveAndEnabled() || owner.IsDestroying()) {
    Log::Error("Routine " + (name.empty() ? std::string("(unnamed)") : name) + " of " + owner.TypeName() + " on " +
               owner.Object().Path() + " not started: its object is inactive or disabled");
    return 0;
  }
  auto state = std::make_unique<RoutineState>();
  RoutineState& s = *state;
  s.id = g_nextId++;
  s.top = routine.Release();
  s.top.promise().state = &s;
  s.current = s.top;
  s.owner = &owner;
  s.ownerLife = owner.Life();
  s.name = std::move(name);
  OwnerCount(owner)++;
  // Listed before its first step, so that the step can already find, count or stop its own
  // routine.
  g_routines.push_back(std::move(state));
  uint64_t id = s.id;
  Resume(s);
  return id;
}

void RoutineScheduler::StopNamed(Component& owner, std::string_view name) {
  // The count spares an owner without routines the walk over everybody's list.
  if (owner.routines_ == 0) return;
  for (auto& s : g_routines)
    if (!s->finished && s->owner == &owner && s->name == name) StopState(*s);
  Compact();
}

void RoutineScheduler::StopAll(Component& owner) {
  if (owner.routines_ == 0) return;
  for (auto& s : g_routines)
    if (!s->finished && s->owner == &owner) StopState(*s);
  Compact();
}

void RoutineScheduler::Stop(Component& owner, uint64_t id) {
  for (auto& s : g_routines)
    if (!s->finished && s->owner == &owner && s->id == id) StopState(*s);
  Compact();
}

size_t RoutineScheduler::CountOf(const Component& owner, std::string_view name) {
  if (owner.routines_ == 0) return 0;
  size_t n = 0;
  for (auto& s : g_routines)
    if (!s->finished && s->owner == &owner && (name.empty() || s->name == name)) n++;
  return n;
}

void RoutineScheduler::RunDue() {
  int64_t frame = Time::FrameCount();
  g_running++;  // nothing is compacted while this pass walks the list
  // Routines started during this pass have already run to their first wait.
  size_t count = g_routines.size();
  for (size_t i = 0; i < count; i++) {
    RoutineState& s = *g_routines[i];
    if (s.finished || s.running) continue;
    // Checked before Due, so the condition of a routine whose owner is gone is not called.
    if (!s.ownerLife.Alive()) {
      Finish(s);
      continue;
    }
    // A condition may stop its own routine and still return true, hence the second look at
    // finished.
    if (Due(s, frame) && !s.finished) Resume(s);
  }
  g_running--;
  Compact();
}

void RoutineScheduler::RunEndOfFrame() {
  // The ids are gathered first, so a routine that waits for the end of frame again during this
  // pass is not resumed twice.
  std::vector<uint64_t> waiting;
  for (auto& s : g_routines)
    if (!s->finished && !s->running && s->wait.kind == WaitKind::EndOfFrame) waiting.push_back(s->id);
  if (waiting.empty()) return;
  size_t next = 0;
  size_t count = g_routines.size();
  g_running++;
  for (size_t i = 0; i < count && next < waiting.size(); i++) {
    RoutineState& s = *g_routines[i];
    // List and ids are both in start order, so one walk matches them: for ids 3 and 7 in a list of
    // 1, 3, 5, 7, it stops at 3, then at 7.
    if (s.id != waiting[next]) continue;
    next++;
    if (s.finished || s.wait.kind != WaitKind::EndOfFrame) continue;
    if (!s.ownerLife.Alive()) {
      Finish(s);
      continue;
    }
    Resume(s);
  }
  g_running--;
  Compact();
}

int& RoutineScheduler::OwnerCount(Component& owner) { return owner.routines_; }

size_t RoutineScheduler::Count() {
  size_t n = 0;
  for (auto& s : g_routines)
    if (!s->finished) n++;
  return n;
}

void RoutineScheduler::Clear() {
  for (auto& s : g_routines) {
    // A coroutine handle does not own its frame, so each one is destroyed by hand before the list
    // is emptied.
    if (s->top) s->top.destroy();
    s->top = nullptr;
    s->finished = true;
  }
  g_routines.clear();
  g_dirty = false;
}

}  // namespace engine
