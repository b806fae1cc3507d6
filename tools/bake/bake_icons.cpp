// Photographs every item icon into a folder of PNG files, so that a list of items scrolls without a hitch.
#include <filesystem>

#include "content/models/icons.h"
#include "content/models/rider_model.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/scene/run.h"

int main(int argc, char** argv) {
  using namespace engine;
  if (argc != 2) {
    LogError("usage: bake_icons OUTPUT_FOLDER");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);

  std::optional<Window> window;
  try {
    window.emplace(WindowOptions{.offscreen = true});
  } catch (const StartupError& error) {
    fmt::print("No icons are baked, so the game will photograph them itself: {}\n", error.what());
    return 0;
  }
  Run run;
  content::RegisterModels();
  for (const std::string& name : content::ItemIconNames()) {
    if (!WritePng(content::PhotographItemIcon(name), folder / (name + ".png"))) LogError("cannot write {}", name);
  }
  return LoggedErrorCount() == 0 ? 0 : 1;
}
