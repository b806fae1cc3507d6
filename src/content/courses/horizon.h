// What lies beyond the land: rings of far ridges, clouds, stars and a low sun or moon.
#pragma once

#include "content/courses/look.h"

namespace engine {
class Node;
}

namespace content {

// The child "Horizon" of `parent`, which travels with the main camera so that what it shows never comes nearer.
void AddHorizon(Node& parent, const Look& look, int seed);

}  // namespace content
