// A second, simpler chase camera: it moves its parent to a distance behind the target that grows with speed, and rises
// in a jump. No shipped scene carries one; a scene that does binds its shots itself.
#pragma once

#include "engine/scene/node.h"

namespace game {

class LookAtCamera : public Component {
 public:
  void OnUpdate() override;

  void PlaySkillCamera() { Progress_Play("SkillCamAnimation"); }
  void StopSkillCamera();
  void PlayArrivalCamera() { Progress_Play("ArrivalCamAnimatio"); }
  // One shot for each number of human racers.
  void PlayCeremonyCamera();

  void StartJump() { jump = {.height = kJumpRise}; }
  void StartFall() { jump.isFalling = true; }
  void EndJump() { jump = {}; }
  void SetTargetSpeed(float speed);

  Handle<Node> target;
  float heightDamping = 2;
  float wantedFiedOfView = 50;

 private:
  static constexpr float kJumpRise = 0.5f;
  struct Jump {
    float height = 0;
    float progress = 0;
    bool isFalling = false;
  };

  void Progress_Play(std::string_view state);

  float fDist = 0;
  Jump jump;
};

}  // namespace game
