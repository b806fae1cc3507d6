// Draws any of the game's content onto a contact sheet, to be looked at without playing.
#include "app/content_list.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "gallery/kind.h"

namespace gallery {
namespace {

constexpr char kEmptyScene[] = "GalleryScene";

void PrintHelp() {
  fmt::print("{}\nkinds:\n", kOptionsHelp);
  for (const Kind& kind : Kinds()) fmt::print("  {:<22}{}\n", kind.name, kind.help);
}

// The reference points into the list itself, so no kind may be added while it is in use.
const Kind& FindKind(const std::string& name) {
  for (const Kind& kind : Kinds()) {
    if (kind.name == name) return kind;
  }
  throw StartupError(fmt::format("unknown kind \"{}\"; see gallery --help", name));
}

std::vector<std::string> ChosenNames(const Kind& kind, const Options& options) {
  const std::vector<std::string> all = kind.list();
  std::vector<std::string> names;
  // Names come in the order of the patterns, and one that two patterns match is drawn twice. A
  // pattern without a match stops the program.
  for (const std::string& pattern : options.patterns) {
    const auto matches = Matching(pattern, all);
    if (matches.empty())
      throw StartupError(fmt::format("no {0} matches \"{1}\"; see gallery {0} --list", kind.name, pattern));
    names.insert(names.end(), matches.begin(), matches.end());
  }
  return names;
}

// The kind is looked up first, so a wrong one fails before a window opens. Names exist only once
// content is registered, so --list needs the window and the run as well.
void DrawSheet(const Options& options) {
  const Kind& kind = FindKind(options.kind);
  const Window window({.width = options.screen.x, .height = options.screen.y, .offscreen = true});
  Run run({.screenSize = Vec2(options.screen)});
  app::RegisterContent();
  const std::vector<std::string> names = ChosenNames(kind, options);
  if (options.listOnly) {
    for (const std::string& name : names) fmt::print("{}\n", name);
    return;
  }

  RunWide<Renderer>().quality = options.quality;
  // Registered after the names are chosen, which keeps it out of the scenes on offer.
  RegisterScene(kEmptyScene, [](Node&) {});
  Sheet sheet;
  for (const std::string& name : names) {
    LoadScene(kEmptyScene);
    run.Step();
    kind.draw(name, options, sheet);
  }
  // Twelve cells from three names give 4 to keep together. Uneven counts are averaged and rounded
  // down. There is at least one name here, as ChosenNames throws otherwise.
  const int cellsOfEach = std::max<int>(1, sheet.CellCount() / names.size());
  if (!WritePng(sheet.Compose(options.columns, cellsOfEach, options.background), options.output)) {
    throw StartupError(fmt::format("cannot write {}", options.output));
  }
  fmt::print("{}: {} pictures\n", options.output, sheet.CellCount());
}

}  // namespace
}  // namespace gallery

int main(int count, char** arguments) try {
  const gallery::Options options = gallery::ParseOptions({arguments + 1, arguments + count});
  if (options.help || options.kind.empty()) {
    gallery::PrintHelp();
    return options.help ? 0 : 1;
  }
  gallery::DrawSheet(options);
  // Errors logged along the way make the exit status 1 even though the sheet was written.
  return engine::LoggedErrorCount() == 0 ? 0 : 1;
} catch (const engine::StartupError& error) {
  fmt::print(stderr, "gallery: {}\n", error.what());
  return 1;
}
