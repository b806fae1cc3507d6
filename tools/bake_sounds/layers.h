// Synthesizes tones, noise and wordless voices.
#pragma once

#include "engine/core/random.h"
#include "recipe.h"

namespace bake {

// Adds the layer to `mix`, which grows as needed.
void AddLayer(const Layer& layer, engine::Random& random, Stereo& mix);

}  // namespace bake
