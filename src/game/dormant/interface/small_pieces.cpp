/*
 * TextPopup fills and shows its label, FlyBox steps from waypoint to waypoint, and GymLabelFollow
 * makes its node a follower's target.
 */
#include "game/dormant/interface/small_pieces.h"

namespace game {

void TextPopup::To_Show(std::string_view text) {
  popupLabel->SetText(text);
  GetNode().SetActive(true);
}

void FlyBox::InitOBJ() {
  GetNode().SetPosition({3, 1, 0});
  waypointIndex = 0;
  GetNode().SetActive(true);
}

void FlyBox::OnUpdate() {
  if (waypointIndex >= waypoints.size()) return;
  const Vec3 currPosition = GetNode().Position(), target = waypoints[waypointIndex];
  GetNode().SetPosition(MoveTowards(currPosition, target, speed));
  // Tests the position from before this frame's move, so a waypoint counts as reached one frame
  // after the box lands on it.
  if (currPosition == target && ++waypointIndex == waypoints.size()) GetNode().SetActive(false);
}

void GymLabelFollow::OnStart() {
  myFollow->target = GetNode();
  myFollow->SetEnabled(true);
}

}  // namespace game
