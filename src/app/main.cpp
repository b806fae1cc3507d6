// Cragfall in a window.
#include <chrono>
#include <optional>
#include <thread>

#include "app/app.h"
#include "app/command_line.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/platform/app_storage.h"
#include "engine/platform/audio_device.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/debug_lines.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"

namespace app {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// Says how many game frames each picture stands for, so that the game keeps its pace on any screen.
class FramePacer {
 public:
  // Sleeps until at least one is due.
  int WaitForFrames() {
    // Starting a little early lets a 60 Hz screen get exactly one frame a picture, despite its jitter.
    std::this_thread::sleep_until(due - kFrame / 4);
    const int frames = 1 + static_cast<int>((Clock::now() - due + kFrame / 4) / kFrame);
    due += frames * kFrame;
    // After a stall (a scene being built, a suspended machine) the game goes on instead of rushing to catch up.
    return frames > kMostFramesPerPicture ? 1 : frames;
  }

 private:
  static constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / kFramesPerSecond};
  static constexpr int kMostFramesPerPicture = 12;

  Clock::time_point due = Clock::now();
};

void Loop(RunOptions options, Window& window, bool debugLines, bool logScenes) {
  App app(std::move(options), [&] {
    RunWide<DebugLines>().enabled = debugLines;
    if (!logScenes) return;
    RunWide<Scenes>().onLoaded.Connect(Run::Current(),
                                       [](const std::string& name) { fmt::print(stderr, "scene {}\n", name); });
  });
  std::optional<AudioDevice> speakers;
  const Tracked loop;
  app.onRunDropped.Connect(loop, [&] { speakers.reset(); });

  FramePacer pacer;
  while (!app.HasQuit()) {
    const int frames = pacer.WaitForFrames();
    if (!window.PumpEvents(RunWide<Input>())) app.Quit();
    if (window.IsMinimized()) continue;
    app.CurrentRun().screenSize = window.Size();
    for (int i = 0; i < frames; ++i) app.Step();
    RunWide<Renderer>().Draw();
    window.Present();
    // Opened after the first picture, which should not wait for it.
    if (!speakers) speakers.emplace(RunWide<Mixer>());
  }
}

void Play(RunOptions options, bool fullscreen, bool debugLines, bool logScenes) {
  Window window({.title = "Cragfall",
                 .width = static_cast<int>(options.screenSize.x),
                 .height = static_cast<int>(options.screenSize.y),
                 .fullscreen = fullscreen});
  // Whoever started the game from a desktop has no terminal to read why it stopped.
  try {
    if (options.dataDir.empty()) options.dataDir = UserDataFolder("cragfall");
    RequireWritableFolder(options.dataDir);
    Loop(std::move(options), window, debugLines, logScenes);
  } catch (const StartupError& error) {
    window.ShowError(error.what());
    throw;
  }
}

void Main(int count, char** arguments) {
  RunOptions options{.seed = static_cast<std::uint64_t>(DateTime::SystemNow().milliseconds),
                     .calendar = DateTime::SystemNow};
  bool fullscreen = false, debugLines = false, logScenes = false;
  auto known = RunOptionsFor(options, "~/.local/share/cragfall");
  known.push_back(Switch("--fullscreen", "fill the screen", fullscreen));
  known.push_back(Switch("--debug-lines", "draw colliders, wheels and circuits", debugLines));
  known.push_back(Switch("--log-scenes", "name each scene as it comes up", logScenes));
  const auto rest = ParseCommandLine(count, arguments, "cragfall [options]", known);
  if (!rest.empty()) throw StartupError(fmt::format("unknown option {}: --help lists them", rest.front()));

  Play(std::move(options), fullscreen, debugLines, logScenes);
}

}  // namespace
}  // namespace app

int main(int count, char** arguments) try { app::Main(count, arguments); } catch (const engine::StartupError& error) {
  fmt::print(stderr, "cragfall: {}\n", error.what());
  return 1;
}
