// How a course looks: its light, colours, land forms, skyline and what grows on it.
#pragma once

#include <string>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/render/material.h"

namespace engine {
class DataLine;
}

namespace content {

// The slots of a look's palette, which props are painted with.
enum PaletteSlot { kLeafSlot = 1, kCapSlot, kWoodSlot, kStoneSlot, kBloomSlot, kWallSlot, kRoofSlot };

inline constexpr int kAnyZone = -1;

// Strews a prop over the land, or along the trail's verges.
struct Scatter {
  std::string prop;
  // On 1000 square metres; for a fringe, along 100 m.
  float count = 0;
  bool isFringe = false;
  // From the verge.
  Vec2 range{1, 500};
  Vec2 size{0.8f, 1.25f};
  // 0 spreads evenly, 1 leaves clearings between dense stands.
  float clump = 0.5f;
  bool onCliffs = false;
  bool onWater = false;
  int zone = kAnyZone;
};

enum class Skyline { Peaks, Hills, Mesas, Towers };

// One ring of far mountains. Heights are in degrees above the horizon.
struct Ridge {
  Skyline shape = Skyline::Peaks;
  float height = 4;
  Color color, cap;
};

// A prop on the skyline, at a heading and so many degrees tall.
struct FarProp {
  std::string prop;
  float heading, height;
};

struct Look {
  Lighting lighting{.fogStart = 50, .fogEnd = 640};

  Color ground, groundAlt, groundPatch;
  Color cliff, cliffAlt;
  Color trail, trailWorn, trailEdge;
  Color shore = Rgb(0xD9C9A0), shallows = Rgb(0x8FE3E0), deeps = Rgb(0x2A8FC4);
  float waterGlow = 0.35f;
  Palette palette;
  Color leafAlt;
  Color tape = Rgb(0xE8402F);

  // The height of the land's own hills, and the distance in which it climbs away from the trail.
  float relief = 25;
  float climb = 28;
  // The height of rock steps; 0 for none.
  float terraces = 0;

  // Nearest first.
  std::vector<Ridge> ridges;
  int clouds = 0;
  Color cloud;
  int stars = 0;
  // A sun or moon low in the sky: its heading, height and radius in degrees.
  Vec3 disc{0};
  Color discColor;
  // Northern lights, unless it is clear.
  Color aurora = kClear;
  std::vector<FarProp> farProps;
  // The effect that fills the air around the camera.
  std::string weather;

  std::vector<Scatter> scatters;
  // Zone 0 has no name.
  std::vector<std::string> zones{""};

  int ZoneNamed(const std::string& name);
  // Takes the line if it is one of a look's.
  bool Read(DataLine& line);
};

// The next word, which must name a prop.
std::string ReadPropName(DataLine& line);

}  // namespace content
