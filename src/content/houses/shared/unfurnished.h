// Keeps a house playable while its rooms, props and clips are still being made.
#pragma once

#include <string>

#include "content/houses/kit/room.h"
#include "game/home/riders/choreography.h"

namespace content {

// A rug, a plant, and all the anchors and hidden pieces that the rider's tasks in this room need.
void LeaveUnfurnished(Room& room, const Choreography& rider);
// An empty prop for each that has no template yet.
void RegisterMissingProps(const Choreography& rider);
// The clip, else Rudoz's of that name, else standing about.
std::string ClipOrStandIn(const std::string& clip);

}  // namespace content
