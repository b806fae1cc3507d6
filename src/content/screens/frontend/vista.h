// The mountain country behind the front end's screens, seen from a height near the origin looking along +z.
#pragma once

#include "content/models/kit/solids.h"
#include "engine/render/camera.h"

namespace content {

struct VistaMood {
  Lighting lighting;
  Color rock, snow, forest, lake, cloud, sun;
  // Of the ground at hand.
  Color grass, dirt, leaves;
};
extern const VistaMood kSunset, kMorning, kAutumn;

// The light, the sun, drifting clouds, a valley with a lake, and rings of peaks.
void AddVista(Node& parent, const VistaMood& mood);

// These stand on the origin.
Shape VistaPine(float height, Color leaves, int seed);
Shape VistaRock(float size, Color color, int seed);
// A tuft of grass, for some seeds with flowers.
Shape VistaTuft(Color grass, int seed);

// A camera whose picture keeps its place behind the canvas in every window shape: `degrees` span the canvas's height.
Camera& AddCanvasCamera(Node& parent, Vec3 position, Vec3 target, float degrees);

}  // namespace content
