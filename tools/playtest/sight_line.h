// Whether scenery hides the player's rider from his camera: most of the lines from the lens to his head, his back and
// his two wheels pass through a prop that is drawn solid. Exact, against the props' own triangles.
#pragma once

#include <vector>

#include "game/race/course/see_through_prop.h"
#include "playtest/session.h"

namespace game {
class RiderControll;
}

namespace playtest {

class SightLine {
 public:
  // Finds the props once; they stay for the race.
  explicit SightLine(game::RiderControll& rider);

  // In the present frame, while the camera follows the rider. False during the shots, which frame him themselves.
  bool Check_RiderHidden() const;

 private:
  std::vector<Handle<game::SeeThroughProp>> props;
  std::vector<Handle<Node>> points;
};

}  // namespace playtest
