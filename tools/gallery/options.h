// The gallery's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace gallery {

using namespace engine;

// Where the camera stands, in degrees: `around` 0 is in front of the thing (on its +z side) and 90 on its right.
struct Viewpoint {
  std::string name;
  float around = 0;
  float above = 0;
};

struct Options {
  std::string kind;
  std::vector<std::string> patterns;
  std::string output = "gallery.png";
  std::vector<Viewpoint> views;
  // Seconds to let pass before each picture, counted from the start. Empty leaves the choice to the kind.
  std::vector<float> times;
  glm::ivec2 cell{320, 320};
  glm::ivec2 screen{1280, 720};
  int columns = 0;
  int quality = 1;
  float zoom = 1;
  // The node to frame, in place of the whole thing.
  std::string focus;
  // For effects: the template that carries them, and how fast it moves.
  std::string on;
  float speed = 0;
  Color background = Rgb(0x8796AD);
  bool listOnly = false;
  bool help = false;
};

extern const char kOptionsHelp[];

// Throws a StartupError that says what is wrong.
Options ParseOptions(const std::vector<std::string>& arguments);

// The names that the pattern means: the one equal to it, or else those whose path, or its end after any slash, matches
// it as a glob or starts with it.
std::vector<std::string> Matching(const std::string& pattern, const std::vector<std::string>& names);

}  // namespace gallery
