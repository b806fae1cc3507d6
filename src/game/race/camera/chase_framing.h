// Composes the picture while a FlexibleCam on the same node follows. The rig alone falls further behind the faster the
// racer goes and nods with every jump; this keeps the rider large, the horizon calm and the camera above the ground.
#pragma once

#include "engine/scene/node.h"

namespace game {

class CamBasePos;

class ChaseFraming : public Component {
 public:
  void OnStart() override;
  void OnLateUpdate() override;

  // The eye and the point looked at, from the racer. The start shot ends on the same two.
  float behind = 10, above = 3.6f;
  float lookAhead = 5, lookAbove = 1.1f;

 private:
  Handle<CamBasePos> rig;
  float pitch = 0;
  float shake = 0;
};

}  // namespace game
