// The camera rig of a race, with its state machine.
#pragma once

#include "engine/scene/node.h"

namespace content {

// Adds the registry of the cameras, with the rig of player 1.
void AddRaceCameras(Node& parent);

}  // namespace content
