// The riders' houses: turning dioramas of four rooms each. See docs/houses.md.
#pragma once

#include "engine/scene/node.h"

namespace content {

// Builds that rider's house with its camera, light and music, and returns the node to turn. It shows the street.
Node& AddHouse(Node& sceneRoot, int riderId);

// The figures "Prefabs/Home/Home_<Rider>_Setup" and their props.
void RegisterHouses();

// The selected rider's tune, which AddHouse includes.
void AddHomeMusic(Node& sceneRoot);

}  // namespace content
