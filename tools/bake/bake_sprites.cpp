// Renders every changed SVG file into a PNG and writes index.txt, which lists all sprites and icon glyphs.
//   bake_sprites SVG_FOLDER ICON_CSS OUTPUT_FOLDER
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;
using engine::LogError;

// Sprites up to this size get two pixels a canvas unit, so that they stay sharp when enlarged.
constexpr float kSmallSprite = 320;

// A sprite on its way from header to picture. The size is in canvas units, not pixels, and
// `slices` goes into the index just as the SVG has it.
struct Source {
  fs::path svg, png;
  float width = 0, height = 0;
  std::string slices;
};

std::string Attribute(std::string_view tag, const std::string& name) {
  for (std::size_t at = tag.find(name + '='); at != tag.npos; at = tag.find(name + '=', at + 1)) {
    const std::size_t quote = at + name.size() + 1;
    // The name must follow white space, or a search for width would stop at stroke-width. Such a
    // false match moves the search on by one character.
    if (at == 0 || !std::isspace(tag[at - 1]) || quote >= tag.size()) continue;
    // The character after the equals sign is taken as the quote, so values in single and in double
    // quotes both end at their own kind.
    return std::string(tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1));
  }
  return "";
}

// Reads only the opening tag: a full parse of every file would make the bake slow when nothing has changed.
bool ReadHeader(Source& source) {
  const std::string text = engine::ReadWholeFile(source.svg).value_or("");
  // Without an <svg tag, find gives npos, which substr would reject with an exception. The end of
  // the text gives an empty tag instead, and the file is then reported as having no size.
  const std::size_t start = std::min(text.find("<svg"), text.size());
  const std::string_view tag = std::string_view(text).substr(start, text.find('>', start) - start);
  float origin = 0;
  // The first two numbers of a viewBox are its corner and are read only to get past them: "0 0 24
  // 16" leaves a width of 24 and a height of 16.
  std::istringstream(Attribute(tag, "viewBox")) >> origin >> origin >> source.width >> source.height;
  // Read after the viewBox, so that an explicit width or height takes precedence over the
  // viewBox's.
  std::istringstream(Attribute(tag, "width")) >> source.width;
  std::istringstream(Attribute(tag, "height")) >> source.height;
  source.slices = Attribute(tag, "data-slice");
  return source.width > 0 && source.height > 0;
}

bool Render(const Source& source) {
  GError* error = nullptr;
  // The longer side decides: 100 by 40 units become 200 by 80 pixels, while 400 by 40 stay 400 by
  // 40.
  const float density = std::max(source.width, source.height) <= kSmallSprite ? 2 : 1;
  // Rounded up, so that a fractional size does not lose its last row or column: 24.3 units at
  // density 2 need 49 pixels.
  const RsvgRectangle area{0, 0, std::ceil(source.width * density), std::ceil(source.height * density)};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.width, area.height);
  cairo_t* context = cairo_create(surface);
  RsvgHandle* svg = rsvg_handle_new_from_file(source.svg.c_str(), &error);
  // Each step runs only if the one before it succeeded. The SVG library fills `error` when it
  // fails, but a failed PNG write leaves it null, hence the fallback text in the message below.
  const bool done = svg && rsvg_handle_render_document(svg, context, &area, &error) &&
                    cairo_surface_write_to_png(surface, source.png.c_str()) == CAIRO_STATUS_SUCCESS;
  if (!done) fmt::print(stderr, "{}: {}\n", source.svg.string(), error ? error->message : "cannot write its picture");
  // Both calls accept a null pointer, so the same cleanup serves success and failure at any step.
  g_clear_error(&error);
  g_clear_object(&svg);
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  return done;
}

bool RenderAll(const std::vector<Source>& sources) {
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> allDone = true;
  // hardware_concurrency may return 0 when the count is unknown; the lower bound still gives one
  // worker.
  std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  for (auto& worker : workers) {
    worker = std::jthread([&] {
      // The shared counter hands each index to exactly one worker, whichever is free. A failure is
      // only noted, so the remaining files are still rendered and all broken ones are reported in
      // one run.
      for (std::size_t i = next++; i < sources.size(); i = next++) {
        if (!Render(sources[i])) allDone = false;
      }
    });
  }
  // Destroying a jthread joins it. Without this, allDone would be read while workers are still
  // rendering.
  workers.clear();
  return allDone;
}

// The style sheet has a rule for each glyph: .mdi-close:before { content: "\F156"; }
std::string IconLines(const std::string& css) {
  std::string lines;
  for (std::size_t end = css.find(":before"); end != css.npos; end = css.find(":before", end + 1)) {
    // The name is looked for backwards and the code forwards from ":before". A code that lies
    // beyond the closing brace belongs to a later rule, so this rule is skipped. The rule above
    // gives "icon icon:close 61782": stoi reads F156 as hexadecimal and stops at the quote.
    const std::size_t name = css.rfind(".mdi-", end), code = css.find("\"\\", end);
    if (name == css.npos || code > css.find('}', end)) continue;
    lines += fmt::format("icon icon:{} {}\n", css.substr(name + 5, end - name - 5),
                         std::stoi(css.substr(code + 2, 6), nullptr, 16));
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    LogError("usage: bake_sprites SVG_FOLDER ICON_CSS OUTPUT_FOLDER");
    return 2;
  }
  const fs::path output = argv[3];
  fs::create_directories(output);

  // Sorted by name, so that the index does not depend on the order in which the file system lists
  // the folders.
  std::map<std::string, Source> sources;
  for (const auto& entry : fs::recursive_directory_iterator(argv[1])) {
    if (entry.path().extension() != ".svg") continue;
    // The folder is not part of the name, so a/star.svg and b/star.svg clash.
    const std::string name = entry.path().stem();
    Source source{entry.path(), output / (name + ".png")};
    if (!ReadHeader(source)) LogError("{} needs a viewBox, or a width and a height", source.svg.string());
    const auto [known, isNew] = sources.emplace(name, source);
    if (!isNew) LogError("{} and {} have the same name", source.svg.string(), known->second.svg.string());
  }
  // Checked only after the whole walk, so that one run names every bad file, and before any
  // picture is rendered.
  if (engine::LoggedErrorCount() > 0) return 1;

  std::string index;
  std::vector<Source> changed;
  for (const auto& [name, source] : sources) {
    index += fmt::format("sprite \"{}\" {} {} {}\n", name, source.width, source.height, source.slices);
    if (!fs::exists(source.png) || fs::last_write_time(source.png) < fs::last_write_time(source.svg)) {
      changed.push_back(source);
    }
  }
  // Leaves before the index is written, so that a failed render does not put a new index.txt
  // beside missing pictures.
  if (!RenderAll(changed)) return 1;

  index += IconLines(engine::ReadWholeFile(argv[2]).value_or(""));
  const fs::path indexFile = output / "index.txt";
  // An unchanged index is not rewritten, so it keeps its modification time.
  if (engine::ReadWholeFile(indexFile) != index && !(std::ofstream(indexFile) << index)) return 1;
}
