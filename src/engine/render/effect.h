// Particle effects as data: the emitters they are made of, and the text files that describe them (docs/effects.md).
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/data_file.h"
#include "engine/core/math.h"

namespace engine {

// How a particle lies.
enum class Facing {
  Camera,
  Ground,   // flat in the emitter's x-z plane
  Forward,  // upright in its x-y plane
  Side,     // upright in its y-z plane
  Motion,   // to the camera, with its top pointing where it flies
  Tumble,   // turning over and over, like paper
  Trail,    // all the emitter's particles are joined into one ribbon
};

// Each particle draws its own value between the two.
struct Spread {
  float low = 0;
  float high = 0;
};

// Lengths are in metres in the effect's own space, times in seconds, angles in degrees.
struct Emitter {
  // The look. Lists named for the life are spread evenly over it.
  int shape = 0;
  Facing facing = Facing::Camera;
  std::vector<Color> colors{kWhite};
  std::vector<Color> lifeColors{kWhite};
  std::vector<float> lifeAlphas{1, 1, 1, 0};
  std::vector<float> lifeSizes{1};
  Spread size{0.2f, 0.2f};
  float aspect = 1;
  float stretch = 0;
  float glow = 0;
  float front = 0;

  // When particles are born.
  float delay = 0;
  float duration = 0;
  float rate = 0;
  float perMetre = 0;
  int burst = 0;
  float burstInterval = 0;
  Spread life{1, 1};

  // Where.
  Vec3 at{0};
  Quat turn = kNoRotation;
  float scale = 1;
  bool mirrored = false;
  Vec3 box{0};
  Spread ring;
  Spread ball;

  // How they move.
  bool local = false;
  Vec3 velocity{0};
  Vec3 scatter{0};
  Spread outward;
  Spread rise;
  float inherit = 0;
  float gravity = 0;
  float drag = 0;
  float orbit = 0;
  float sway = 0;
  Spread angle;
  Spread spin;

  bool IsEndless() const { return duration == 0 && (rate > 0 || perMetre > 0 || burstInterval > 0); }
};

struct Effect {
  std::string name;
  // Drawn in this order.
  std::vector<Emitter> emitters;
};

// Lines may use the emitters and effects of earlier lines. Throws a DataError at the first fault.
std::vector<Effect> ParseEffects(std::vector<DataLine> lines);

}  // namespace engine
