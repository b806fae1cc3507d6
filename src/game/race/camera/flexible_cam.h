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
  // The eased field of view, in degrees from bottom to top, before it is fitted to the window.
  float Get_FieldOfView() const { return fieldOfView; }

  // The start shot is over: the spot takes the camera's place and the machine stops.
  void Progress_StartFollowing();
  bool Check_IsFollowing() const;
  void PlayArrivalCamera();
  // Also has the screen manager show the racer's result.
  void PlayCeremonyCamera();

  PlayerNum playerNum = PlayerNum::Player_Num1;
  // The camera's parent.
  Handle<Node> parentCamPosSpot;

 private:
  void Progress_Play(const char* onBike, const char* devitoOnBike, const char* onFoot);
  void Progress_PlayCeremonyShot();

  Handle<Animator> camAnimator;
  Handle<Camera> selfCamera;
  float fieldOfView = 0;
  float wantedFieldOfView = 0;
};

}  // namespace game
