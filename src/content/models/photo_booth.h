// Takes the picture of a model on a clear ground, for a sprite.
#pragma once

#include "engine/core/shapes.h"
#include "engine/render/image.h"
#include "engine/scene/templates.h"

namespace content {

struct BoothShot {
  // The picture is square.
  int pixels = 256;
  // Degrees: 0 is in front of the model and 90 on its right.
  float around = 0, above = 0, roll = 0;
  // What must be in view. Left empty, the model just fills the picture.
  Bounds frame = {};
  // The width of a pale edge that sets dark things off from dark panels, in pixels.
  int outline = 3;
};

Image Photograph(const Template& model, const BoothShot& shot);

}  // namespace content
