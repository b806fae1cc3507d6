// The gym that every house has: six stations in the rider's colours, in the same places.
#pragma once

#include "content/houses/kit/prop.h"
#include "game/home/riders/choreography.h"

namespace content {

struct GymLook {
  Color frame, pads, weights;
};

// The stations and their anchors. The walls are left bare.
void FurnishGym(Room& room, const GymLook& look);

// Along x.
Shape Dumbbell(Color color);

void RegisterGymProps(const Choreography& rider, const GymLook& look);

}  // namespace content
