#pragma once
// The wall clock, injectable: the system clock when playing, a manual one in tests and
// scripts (started at a fixed moment and moved on by the frames' real time).

#include <cstdint>
#include <memory>

#include "engine/DateTime.h"

namespace engine {

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual DateTime UtcNow() = 0;
  // Seconds the local time is ahead of UTC at that moment.
  virtual int64_t UtcOffsetSeconds(DateTime utc) = 0;
  // The engine passes each frame's real seconds; a manual clock moves on by them.
  virtual void Advance(double seconds) { (void)seconds; }
  // Real seconds from an arbitrary start that only ever run forward, whatever the wall clock is
  // set to: what a span of real time is measured on.
  virtual double RealSeconds() = 0;
};

class SystemClock : public ClockSource {
 public:
  DateTime UtcNow() override;
  int64_t UtcOffsetSeconds(DateTime utc) override;
  // The system's monotonic clock, counting the time the computer was asleep.
  double RealSeconds() override;
};

class ManualClock : public ClockSource {
 public:
  explicit ManualClock(DateTime utcStart, int64_t utcOffsetSeconds = 0) : now_(utcStart), offset_(utcOffsetSeconds) {}
  DateTime UtcNow() override { return now_; }
  int64_t UtcOffsetSeconds(DateTime utc) override { return utc >= changeAt_ ? offsetAfter_ : offset_; }
  // Time moving on (the frames, an absence) moves both clocks; setting the wall clock moves only it.
  void Advance(double seconds) override {
    now_ = now_.AddSeconds(seconds);
    real_ += seconds;
  }
  double RealSeconds() override { return real_; }
  void Set(DateTime utc) { now_ = utc; }
  // From the moment `utc` on, the local time is this far ahead of UTC: a summer-time change. A
  // change the clock has passed already stands before it.
  void ChangeOffsetAt(DateTime utc, int64_t utcOffsetSeconds) {
    if (now_ >= changeAt_) offset_ = offsetAfter_;
    changeAt_ = utc;
    offsetAfter_ = utcOffsetSeconds;
  }

 private:
  DateTime now_;
  double real_ = 0;
  int64_t offset_;
  DateTime changeAt_{INT64_MAX};
  int64_t offsetAfter_ = 0;
};

// A script's clock: it starts at a moment and moves only with the frames, as a manual one does,
// while its local time follows the computer's time zone at every moment it reaches, as the
// system clock's does: a script run across a summer-time change meets the change.
class FrameClock : public ManualClock {
 public:
  explicit FrameClock(DateTime utcStart) : ManualClock(utcStart) {}
  int64_t UtcOffsetSeconds(DateTime utc) override { return zone_.UtcOffsetSeconds(utc); }

 private:
  SystemClock zone_;
};

class Clock {
 public:
  static DateTime UtcNow();
  static DateTime LocalNow();
  // The local date-time of a moment, and back. Spans are measured between UTC moments: a local
  // clock jumps an hour at each summer-time change. A local time that names two moments (the
  // hour a clock going back repeats) reads as the first of them; one that names none (the hour a
  // clock going forward skips) reads with the offset from before the change.
  static DateTime ToLocal(DateTime utc);
  static DateTime LocalToUtc(DateTime local);
  static int64_t UtcTicks() { return UtcNow().ticks; }
  // The installed clock's real seconds (ClockSource::RealSeconds).
  static double RealSeconds();
  // Installs a clock; null goes back to the system clock.
  static void SetSource(std::unique_ptr<ClockSource> source);
  static ClockSource& Source();
  // Moves a manual clock on (the absence between two sessions, in tests); the system clock ignores it.
  static void Advance(double seconds);
};

}  // namespace engine
