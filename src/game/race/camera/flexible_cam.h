// A racer's camera. Its state machine plays the fly-over, the start, the arrival and the ceremony; in between the
// machine is off and the camera rides on its spot of the rig.
#pragma once

#include "engine/scene/node.h"
#include "game/tables/enums.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace game {

class FlexibleCam : public Component {
 public:
  void OnCreate() override;
  void OnLateUpdate() override;

  void SetCameraFileOfView();
  void SetBoostCameraFiledOfView();
  void SetWantedFiledOfView(float degrees) { wantedFieldOfView = degrees; }

  // The start shot is over: the spot takes the camera's place and the machine stops.
  void Progress_StartFollowing();
  bool Check_IsFollowing() const;
  void PlayArrivalCamera();
  // Also has the screen manager show the racer's result.
  void PlayCeremonyCamera();

  PlayerNum playerNum = PlayerNum::Player_Num1;
  // The camera's parent.
  Handle<Node> parentCamPosSpot;
  // The lens: the degrees that the picture spans at the normal and at the widest field of view.
  float normalLens = 25, wideLens = 45;

 private:
  void Progress_Play(const char* onBike, const char* devitoOnBike, const char* onFoot);
  void Progress_PlayCeremonyShot();

  Handle<Animator> camAnimator;
  Handle<Camera> selfCamera;
  float fieldOfView = 0;
  float wantedFieldOfView = 0;
};

}  // namespace game
