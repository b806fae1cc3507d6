// Composes the picture while a FlexibleCam on the same node follows. The rig alone falls further behind the faster the
// racer goes and nods with every jump, and in a tight bend it still faces where the racer was heading, at the fence;
// this keeps the rider large, the horizon calm, the camera above the ground and the way on in view.
#pragma once

#include "engine/scene/node.h"
#include "game/race/camera/lane_measure.h"

namespace game {

class CamBasePos;

class ChaseFraming : public Component {
 public:
  void OnStart() override;
  void OnLateUpdate() override;

  // The eye and the point looked at, from the racer. The start shot ends on the same two.
  float behind = 10, above = 3.6f;
  float lookAhead = 5, lookAbove = 1.1f;
  // The shot turns about the rider toward the stretch of his lane this long ahead, by this share of the angle.
  float wayAhead = 22, wayShare = 0.85f;

 private:
  // In degrees, from the rig's heading.
  float Get_WayTurn(float heading);

  Handle<CamBasePos> rig;
  // The race re-reckons the racer's progress every second; the turn goes by the camera's own, steady measure.
  LaneMeasure lane;
  float pitch = 0;
  float wayTurn = 0, wayTurnSpeed = 0;
  float shake = 0;
};

}  // namespace game
