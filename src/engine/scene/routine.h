// Routines: functions that wait and go on in a later frame.
//
//   Routine Door::Progress_Open() {
//     co_yield Seconds(0.5f);
//     while (!IsClear()) co_yield NextFrame();
//     Routine swing = Progress_Swing();  // a nested routine must have a name
//     co_yield swing;
//   }
//   StartRoutine(Progress_Open());
//
// Take parameters by value, and never write a routine as a lambda that captures: both would dangle after the first
// wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/scene/task.h"

namespace engine {

// A moment to wait for: it has come when all three clocks have reached it.
struct Wait {
  std::int64_t frame = 0;
  double scaledTime = 0;
  double realTime = 0;

  bool IsOver() const;
};

// Each lasts at least until the next frame.
Wait Frames(int count);
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
inline Wait NextFrame() { return Frames(1); }

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always yield_value(Wait moment) {
      wait = moment;
      return {};
    }
    // Runs another routine to its end.
    std::suspend_always yield_value(Routine& routine) {
      nested = &routine;
      return {};
    }
    // Waits for a tween, or for a routine that was started elsewhere.
    std::suspend_always yield_value(Handle<Task> task) {
      awaited = task;
      return {};
    }

    Wait wait;
    Routine* nested = nullptr;
    Handle<Task> awaited;
  };

  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
  ~Routine();

  // Runs up to the next wait that is not over yet. Returns false once the routine has ended.
  bool Advance();

 private:
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

  std::coroutine_handle<promise_type> coroutine;
};

// A routine that ends once `condition` holds.
Routine Until(std::function<bool()> condition);

// For owners that are not components; a component has these as members. A routine runs at once up to its first wait.
Handle<Task> StartRoutine(const Tracked& owner, Routine routine);
// Calls after `delay` of scaled time, and from then on every `interval` if that is positive.
Handle<Task> StartTimer(const Tracked& owner, float delay, float interval, std::function<void()> call);

}  // namespace engine
