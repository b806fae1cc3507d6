// The sun, sky and fog of a place.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/listed.h"

namespace engine {

// The defaults are a clear day.
struct Lighting {
  // Towards the sun.
  Vec3 sunDirection{-0.45f, 0.75f, -0.5f};
  // What a white surface looks like facing the sun, and facing away from it.
  Color litTone{1.05f, 1.01f, 0.93f};
  Color shadowTone{0.58f, 0.62f, 0.80f};
  // Added along outlines; its alpha is the strength.
  Color rimTone{1.0f, 0.96f, 0.88f, 0.22f};

  // The sky runs from `horizon` up to `zenith`, and far things fade into the sky behind them.
  Color zenith = Rgb(0x3F8FE8);
  Color horizon = Rgb(0xCFEAF7);
  // Around the sun; its alpha is the strength.
  Color sunGlow = Rgb(0xFFF3CF, 0.7f);
  // In metres, at quality 0; higher qualities see further. Nothing wholly in the fog is drawn.
  float fogStart = 40;
  float fogEnd = 220;
  // Real shadows, at the best quality, reach about twice this far from the camera; 0 turns them off.
  float shadowRange = 35;
};

// A camera takes its lighting from the last shown atmosphere on a layer it sees. Without one it has the default
// light and no fog.
class Atmosphere : public Listed<Atmosphere> {
 public:
  explicit Atmosphere(Lighting lighting = {}) : lighting(lighting) {}

  Lighting lighting;
};

}  // namespace engine
