// The game from launch to quit: one run after another, since a relaunch begins a new one. The window's loop and the
// playtest driver both play through this.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/run.h"

namespace app {

class App {
 public:
  // `prepare` is called for each new run, before its first scene loads.
  explicit App(engine::RunOptions options, std::function<void()> prepare = {});

  engine::Run& CurrentRun() const { return *run; }
  // One frame, and the relaunch or quit that the game asked for in it. Does nothing once the app has quit.
  void Step();
  bool HasQuit() const { return quit; }
  // Ends in good order, as when the window is closed.
  void Quit();
  // Drops the run as a kill would, and starts again. The calendar goes on from where it was.
  void Relaunch();

  // Raised just before a run is destroyed.
  engine::Signal<> onRunDropped;

 private:
  void Launch();

  engine::RunOptions options;
  std::function<void()> prepare;
  std::unique_ptr<engine::Run> run;
  bool quit = false;
};

// Creates the folder and proves that files can be written there; throws a StartupError otherwise.
void RequireWritableFolder(const std::string& path);

}  // namespace app
