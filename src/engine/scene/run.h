// One run of the app, from launch to quit. It owns everything that lives that long and steps the frames. Static
// accessors all over the game reach into the current run, so a new run is a clean game.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"

namespace engine {

inline constexpr int kFramesPerSecond = 60;
// The length of a frame in real time, and of a physics step in scaled time.
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

struct RunOptions {
  // The app's storage. Without one, files are kept in memory and end with the run.
  std::string dataDir;
  std::uint64_t seed = 1;
  // The calendar starts here and advances with the frames, unless `calendar` is given.
  DateTime launchTime = *DateTime::From({2027, 4, 5, 10});
  std::function<DateTime()> calendar;
  Vec2 screenSize{1280, 720};
};

// The points of a frame at which the engine's other folders do their work, in the frame's order.
enum class Phase {
  Input,          // touches and keys go to their handlers; first-start hooks follow
  PhysicsStep,    // once for each fixed step, after the components' fixed hooks
  PhysicsEvents,  // then per-frame hooks, routines, delayed calls and tweens
  Animation,      // then late hooks
  Layout,         // then destruction and scene switches; runs once more after a switch
  End,
};

enum class RunRequest { None, Quit, Relaunch };

class Run : public Tracked {
 public:
  explicit Run(RunOptions options = {});
  Run(const Run&) = delete;
  ~Run();

  static Run& Current();

  // The run's one T, made on first use. Run-wide objects outlive the scenes and end in reverse order of their making.
  template <class T>
  T& Get() {
    T* object = Find<T>();
    return object ? *object : Provide<T>(std::make_unique<T>());
  }
  template <class T>
  T* Find() const {
    const std::size_t index = TypeIndex<T>();
    return index < byType.size() ? static_cast<T*>(byType[index]) : nullptr;
  }
  // Hands the run its T, which may be of a derived type.
  template <class T>
  T& Provide(std::unique_ptr<T> object) {
    T& provided = *object;
    Adopt(TypeIndex<T>(), Owned(object.release(), [](void* owned) { delete static_cast<T*>(owned); }));
    return provided;
  }

  void Step();
  void Step(int frames);
  void StepSeconds(float seconds);
  Signal<>& On(Phase phase) { return phases[static_cast<std::size_t>(phase)]; }

  // Asks the app to end or restart once this frame is over.
  void Quit() { request = RunRequest::Quit; }
  void Relaunch() { request = RunRequest::Relaunch; }
  RunRequest Request() const { return request; }
  // Raised by the app before an orderly quit or relaunch; a killed run never hears it.
  Signal<> onEnding;

  std::int64_t Frame() const { return frame; }
  double ScaledTime() const { return scaledFrames / kFramesPerSecond; }
  double RealTime() const { return static_cast<double>(frame) / kFramesPerSecond; }
  // The scaled length of this frame.
  float DeltaTime() const { return deltaTime; }
  // How far scaled time has run past the last physics step, in 0..1 of a step.
  float StepFraction() const { return static_cast<float>(unsteppedFrames); }
  // Takes effect from the next frame.
  float timeScale = 1;

  DateTime Now() const;
  void ShiftCalendar(TimeSpan shift) { calendarShift = calendarShift + shift; }

  const RunOptions options;
  Random random;
  // In pixels.
  Vec2 screenSize;

 private:
  using Owned = std::unique_ptr<void, void (*)(void*)>;

  template <class T>
  static std::size_t TypeIndex() {
    static const std::size_t index = NextTypeIndex();
    return index;
  }
  static std::size_t NextTypeIndex();
  void Adopt(std::size_t typeIndex, Owned object);

  Run* outer;
  std::array<Signal<>, static_cast<std::size_t>(Phase::End) + 1> phases;
  std::vector<void*> byType;
  std::vector<Owned> owned;
  RunRequest request = RunRequest::None;
  std::int64_t frame = 0;
  double scaledFrames = 0;
  double unsteppedFrames = 0;
  float deltaTime = kFrameSeconds;
  TimeSpan calendarShift;
};

// Shorthands for the current run.
template <class T>
T& RunWide() {
  return Run::Current().Get<T>();
}
inline float DeltaTime() { return Run::Current().DeltaTime(); }
inline float ScaledTime() { return static_cast<float>(Run::Current().ScaledTime()); }
inline float RealTime() { return static_cast<float>(Run::Current().RealTime()); }
inline void SetTimeScale(float scale) { Run::Current().timeScale = scale; }
inline DateTime Now() { return Run::Current().Now(); }
inline Random& GameRandom() { return Run::Current().random; }
inline Vec2 ScreenSize() { return Run::Current().screenSize; }

}  // namespace engine
