// How the house is seen: the camera, the light and the landscape behind it.
#pragma once

#include "content/houses/house_plan.h"

namespace content {

// Rooms are modelled in metres. In the scene they are larger, which sets how fast the riders seem to walk.
inline constexpr float kHouseScale = 2;

void AddHouseView(Node& sceneRoot, Node& house, const HousePlan& plan);
// Dims the room as it turns away, and stops drawing its furniture behind the house.
void DimWhenTurnedAway(Node& room, Node& shell);
// Shrinks the node away while the camera leans in, which would carry it behind the counters.
void HideInCloseUps(Node& node);

}  // namespace content
