// Whether scenery hides the player's rider from his camera: most of the lines from the lens to his head, his back and
// his two wheels pass through a prop that is drawn solid. Exact, against the props' own triangles.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game {
class RiderControll;
}

namespace playtest {

// In the present frame, while the camera follows the rider; false during the shots, which frame him themselves.
bool IsRiderHidden(game::RiderControll& rider);

// Where those lines end in the present frame, as a picture would show him.
std::vector<engine::Vec3> SightPoints(game::RiderControll& rider);

}  // namespace playtest
