#include "engine/scene/run.h"

#include "engine/scene/input.h"
#include "engine/scene/internal/hooks.h"
#include "engine/scene/scenes.h"
#include "engine/scene/task.h"

namespace engine {
namespace {

Run* current = nullptr;

}  // namespace

Run::Run(RunOptions runOptions)
    : options(std::move(runOptions)), random(options.seed), screenSize(options.screenSize), outer(current) {
  current = this;
  // Made first so that they end last: other run-wide objects may still use them as they go.
  Get<Hooks>();
  Get<Scheduler>();
  Get<Scenes>();
}

Run::~Run() {
  Get<Scenes>().UnloadEverything();
  Get<Scheduler>().Clear();
  // In reverse order of making. Each leaves the list before it ends, and the index by type only once it has gone, so
  // that while it ends it can still reach itself and those made before it.
  while (!owned.empty()) {
    Owned last = std::move(owned.back());
    owned.pop_back();
    void* const object = last.get();
    last.reset();
    std::replace(byType.begin(), byType.end(), object, static_cast<void*>(nullptr));
  }
  current = outer;
}

Run& Run::Current() {
  if (!current) AbortOnEmptyHandle("Run::Current: there is no run");
  return *current;
}

std::size_t Run::NextTypeIndex() {
  static std::size_t count = 0;
  return count++;
}

void Run::Adopt(std::size_t typeIndex, Owned object) {
  if (byType.size() <= typeIndex) byType.resize(typeIndex + 1);
  byType[typeIndex] = object.get();
  owned.push_back(std::move(object));
}

void Run::Step() {
  ++frame;
  deltaTime = timeScale * kFrameSeconds;
  scaledFrames += timeScale;
  unsteppedFrames += timeScale;
  Hooks& hooks = Get<Hooks>();

  Get<Input>().BeginFrame();
  On(Phase::Input).Emit();
  hooks.RunStarts();

  for (; unsteppedFrames >= 1; unsteppedFrames -= 1) {
    hooks.RunFixedUpdates();
    On(Phase::PhysicsStep).Emit();
  }
  On(Phase::PhysicsEvents).Emit();

  hooks.RunUpdates();
  Get<Scheduler>().Step();
  On(Phase::Animation).Emit();
  hooks.RunLateUpdates();

  // Whatever appeared during the frame starts now, so that no picture shows it before its set-up.
  hooks.RunStarts();
  On(Phase::Layout).Emit();
  hooks.DestroyDoomed();
  if (Get<Scenes>().ApplyLoads()) {
    hooks.RunStarts();
    On(Phase::Layout).Emit();
  }
  On(Phase::End).Emit();
}

void Run::Step(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Run::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

DateTime Run::Now() const {
  const TimeSpan sinceLaunch{frame * 1000 / kFramesPerSecond};
  return (options.calendar ? options.calendar() : options.launchTime + sinceLaunch) + calendarShift;
}

}  // namespace engine
