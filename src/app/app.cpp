#include "app/app.h"

#include <malloc.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "app/content_list.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace app {

using namespace engine;

App::App(RunOptions options, std::function<void()> prepare) : options(std::move(options)), prepare(std::move(prepare)) {
  // Fresh pages are slow to touch, so the heap keeps what a save or a scene frees. Only the largest blocks, such as
  // those a course is built in, go back to the system at once.
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
  Launch();
}

void App::Launch() {
  quit = false;
  run = std::make_unique<Run>(options);
  RegisterContent();
  RunWide<Scenes>().onLoaded.Connect(*run, [](const std::string&) { DropIdleMusic(); });
  if (prepare) prepare();
  LoadScene(kFirstScene);
}

void App::Step() {
  if (quit) return;
  run->Step();
  const RunRequest request = run->Request();
  if (request != RunRequest::None) Quit();
  if (request == RunRequest::Relaunch) Relaunch();
}

void App::Quit() {
  if (!std::exchange(quit, true)) run->onEnding.Emit();
}

void App::Relaunch() {
  options.launchTime = run->Now();
  options.screenSize = run->screenSize;
  // The same seed again would replay the last run's draws.
  options.seed = run->random.Next();
  onRunDropped.Emit();
  run.reset();
  Launch();
}

void RequireWritableFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  std::string probe = path + "/.probe-XXXXXX";
  const int file = error ? -1 : mkstemp(probe.data());
  if (file < 0) {
    throw StartupError(fmt::format("cannot write in {} ({}): name another folder with --data-dir", path,
                                   error ? error.message() : std::strerror(errno)));
  }
  close(file);
  unlink(probe.c_str());
}

}  // namespace app
