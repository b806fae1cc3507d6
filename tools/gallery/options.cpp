/*
 * Turns the command line into Options, and patterns into the names they mean. ParseOptions walks
 * the words once and passes each option that has a value to ApplyOption, which reads numbers and
 * lists through a DataLine. Defaults for patterns and views are filled in after the walk. Matching
 * is called separately, later, because it needs the list of names that a kind supplies.
 */
#include "gallery/options.h"

#include <fnmatch.h>

#include "engine/core/data_file.h"

namespace gallery {
namespace {

constexpr int kLargestSide = 4096;

const Viewpoint kNamedViews[] = {{"quarter", 38, 16}, {"front", 0, 4},    {"side", 90, 4},  {"left", 270, 4},
                                 {"back", 180, 4},    {"chase", 160, 18}, {"top", 180, 89}, {"room", 215, 35}};

// The pieces of "a,b" or "640x480", to be read like a line of a data file.
DataLine Pieces(const std::string& option, std::string value, char separator) {
  // With spaces for separators, "640x480" reads as two words.
  std::replace(value.begin(), value.end(), separator, ' ');
  return DataLine(option, 1, value);
}

// Named views go first; any other word must be two angles, so "200:30" stands at 200 around and 30
// above.
Viewpoint ParseView(const std::string& word) {
  for (const Viewpoint& view : kNamedViews) {
    if (view.name == word) return view;
  }
  DataLine angles = Pieces("--views", word, ':');
  // Braces evaluate from left to right, so the first number is surely `around`. The arguments of
  // an ordinary call would not promise that order.
  return {word, angles.Number(), angles.Number()};
}

glm::ivec2 ParseSize(const std::string& option, const std::string& value) {
  DataLine sides = Pieces(option, value, 'x');
  // A single number makes a square: "256" is 256x256. The width must be read before AtEnd is
  // asked.
  const int width = sides.Integer(), height = sides.AtEnd() ? width : sides.Integer();
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) sides.Fail("not a usable size");
  return {width, height};
}

// Repeated --views and --times add to the earlier ones; for the other options the last one wins.
void ApplyOption(const std::string& option, const std::string& value, Options& options) {
  DataLine list = Pieces(option, value, ',');
  if (option == "-o") {
    // Paths and node names use the raw value, since the list has lost its commas.
    options.output = value;
  } else if (option == "--views") {
    while (!list.AtEnd()) options.views.push_back(ParseView(list.Word()));
  } else if (option == "--times") {
    while (!list.AtEnd()) options.times.push_back(list.Number());
    // The run only moves forward, so the pictures must be taken in order of time: "1.2,0.3" draws
    // 0.3 first.
    std::sort(options.times.begin(), options.times.end());
  } else if (option == "--cell") {
    options.cell = ParseSize(option, value);
  } else if (option == "--size") {
    options.screen = ParseSize(option, value);
  } else if (option == "--columns") {
    options.columns = list.Integer();
  } else if (option == "--quality") {
    options.quality = list.Integer();
  } else if (option == "--zoom") {
    options.zoom = list.Number();
  } else if (option == "--focus") {
    options.focus = value;
  } else if (option == "--on") {
    options.on = value;
  } else if (option == "--speed") {
    options.speed = list.Number();
  } else if (option == "--background") {
    options.background = list.HexColor();
  } else {
    throw StartupError(fmt::format("unknown option {}; see gallery --help", option));
  }
}

}  // namespace

const char kOptionsHelp[] = R"(usage: gallery KIND [NAME...] [options]
Draws things onto one labelled sheet. A NAME may be a prefix or a glob, with or without its folders; none means all.

  -o FILE.png           where to write the sheet (gallery.png)
  --list                print the matching names and draw nothing
  --views A,B           quarter, front, side, left, back, chase, top, room, or AROUND:ABOVE in degrees
  --times 0.1,0.5       seconds after the start at which to draw
  --cell 320x320        the size of one picture
  --columns N
  --zoom 1.5
  --focus NODE          frame this node instead of the whole
  --on TEMPLATE         put effects on this, or on its --focus node
  --speed 18            move effects along at so many metres a second
  --background RRGGBB
  --quality 0|1|2
  --size 1280x720       the screen, for kinds that show all of it
)";

Options ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  for (auto word = arguments.begin(); word != arguments.end(); ++word) {
    if (*word == "--help") {
      options.help = true;
    } else if (*word == "--list") {
      options.listOnly = true;
    } else if (word->starts_with('-')) {
      // The next word is taken as the value whatever it looks like, even if it starts with a dash.
      if (word + 1 == arguments.end()) throw StartupError(fmt::format("{} needs a value; see gallery --help", *word));
      ApplyOption(*word, word[1], options);
      ++word;
    } else if (options.kind.empty()) {
      // The first bare word is the kind and later ones are patterns, wherever options stand
      // between them.
      options.kind = *word;
    } else {
      options.patterns.push_back(*word);
    }
  }
  if (options.patterns.empty()) options.patterns = {"*"};
  // Filled in only now because --views appends: a default set earlier would stay beside the views
  // asked for.
  if (options.views.empty()) options.views = {kNamedViews[0]};
  return options;
}

std::vector<std::string> Matching(const std::string& pattern, const std::vector<std::string>& names) {
  // An exact name stands alone, so asking for it does not bring in longer names that start with
  // it.
  if (std::find(names.begin(), names.end(), pattern) != names.end()) return {pattern};

  const std::string glob = "*/" + pattern + (pattern.find('*') == pattern.npos ? "*" : "");
  std::vector<std::string> matches;
  for (const std::string& name : names) {
    if (fnmatch(glob.c_str(), ("/" + name).c_str(), 0) == 0) matches.push_back(name);
  }
  return matches;
}

}  // namespace gallery
