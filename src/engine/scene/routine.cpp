/*
 * Runs coroutines and timers as scheduled tasks, driven through Advance. A routine stores what it
 * waits for in its promise, and Routine::Advance resumes it for as long as that wait is already
 * over, so one call may pass several waits. Time waits are absolute moments, fixed when they are
 * made.
 */
#include "engine/scene/routine.h"

#include "engine/scene/run.h"

namespace engine {
namespace {

// A wait of 0.1f is slightly more than six frames; it must not take seven.
constexpr double kRoundingSlack = 1e-5;

class RoutineTask : public Task {
 public:
  RoutineTask(const Tracked& owner, Routine routine) : Task(owner), routine(std::move(routine)) {}

 private:
  bool Advance() override { return routine.Advance(); }

  Routine routine;
};

class Timer : public Task {
 public:
  Timer(const Tracked& owner, float delay, float interval, std::function<void()> call)
      : Task(owner), due(Seconds(delay)), interval(interval), call(std::move(call)) {}

 private:
  bool Advance() override {
    if (!due.IsOver()) return true;
    // Counted from the last due time, not from now, so late calls do not add up to a drift. Each
    // Advance makes at most one call.
    due.scaledTime += interval;
    if (interval <= 0) Stop();
    call();
    return true;
  }

  Wait due;
  float interval;
  std::function<void()> call;
};

}  // namespace

bool Wait::IsOver() const {
  const Run& run = Run::Current();
  // Clocks that a wait does not use stay at 0 and so are reached already.
  return run.Frame() >= frame && run.ScaledTime() >= scaledTime && run.RealTime() >= realTime;
}

Wait Frames(int count) { return {.frame = Run::Current().Frame() + std::max(count, 1)}; }

Wait Seconds(float seconds) {
  // From time 0, Seconds(0.1f) is due just under 0.1, which frame 6 meets; Seconds(0) still waits
  // for the next frame.
  return {.frame = NextFrame().frame, .scaledTime = Run::Current().ScaledTime() + seconds - kRoundingSlack};
}

Wait RealSeconds(float seconds) {
  return {.frame = NextFrame().frame, .realTime = Run::Current().RealTime() + seconds - kRoundingSlack};
}

Routine::~Routine() {
  if (coroutine) coroutine.destroy();
}

bool Routine::Advance() {
  promise_type& state = coroutine.promise();
  while (!coroutine.done()) {
    if (state.awaited || !state.wait.IsOver() || (state.nested && state.nested->Advance())) return true;
    // Cleared before resuming, because the nested routine may be a local of the coroutine and end
    // as it goes on.
    state.nested = nullptr;
    coroutine.resume();
  }
  return false;
}

Routine Until(std::function<bool()> condition) {
  while (!condition()) co_yield NextFrame();
}

Handle<Task> StartRoutine(const Tracked& owner, Routine routine) {
  // Joins the schedule only after its first stretch, so that it cannot be resumed or dropped from inside itself.
  auto task = std::make_unique<RoutineTask>(owner, std::move(routine));
  const Handle<Task> handle = *task;
  Scheduler::AdvanceOne(*task);
  RunWide<Scheduler>().Add(std::move(task));
  return handle;
}

Handle<Task> StartTimer(const Tracked& owner, float delay, float interval, std::function<void()> call) {
  return RunWide<Scheduler>().Add(std::make_unique<Timer>(owner, delay, interval, std::move(call)));
}

}  // namespace engine
