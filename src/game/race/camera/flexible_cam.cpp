/*
 * Switches a racer's camera between its state machine and its spot on the rig. Whether the
 * animator is enabled is the whole switch: while it is on the shots place the camera, and while it
 * is off OnLateUpdate pins the camera to the spot and sets the lens.
 */
#include "game/race/camera/flexible_cam.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/player/global_data_manager.h"
#include "game/race/camera/camera_shot.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/tables/defines.h"
#include "game/tables/ids.h"

namespace game {
namespace {
using Defines::CamDefine::boostFieldOfView1P;
using Defines::CamDefine::camFieldOfView1P;
// The share of the remaining difference closed in a second: a gap of 12 degrees shrinks by 0.4 in
// a frame of 1/60 second.
constexpr float kZoomRate = 2;
}  // namespace

void FlexibleCam::OnCreate() {
  camAnimator = GetNode().Get<Animator>();
  selfCamera = GetNode().Get<Camera>();
  fieldOfView = wantedFieldOfView = camFieldOfView1P;
}

void FlexibleCam::OnLateUpdate() {
  // This also runs during a shot, so the lens is already up to date when following begins.
  fieldOfView = Lerp(fieldOfView, wantedFieldOfView, kZoomRate * DeltaTime());
  // A shot has its own lens.
  if (!Check_IsFollowing()) return;
  GetNode().SetLocalPosition(Vec3(0));
  selfCamera->fieldOfView = FitLens(fieldOfView);
}

void FlexibleCam::SetCameraFileOfView() { wantedFieldOfView = camFieldOfView1P; }
void FlexibleCam::SetBoostCameraFiledOfView() { wantedFieldOfView = boostFieldOfView1P; }

void FlexibleCam::Progress_StartFollowing() {
  // The spot takes over the camera's offset, and OnLateUpdate then zeroes the camera's own;
  // otherwise the offset would count twice.
  parentCamPosSpot->SetLocalPosition(GetNode().LocalPosition());
  camAnimator->SetEnabled(false);
}

bool FlexibleCam::Check_IsFollowing() const { return !camAnimator->IsEnabled(); }

void FlexibleCam::Progress_Play(const char* onBike, const char* devitoOnBike, const char* onFoot) {
  const CragfallRider& race = *CragfallRider::Instance();
  const PlayerRaceData& racer = *race.GetPlayerData(playerNum);
  const int rider =
      race.Check_GameMode(RIDING_GAME_MODE::MULTY_GAME) ? racer.characterID : int{GlobalDataManager::eCharacterName()};
  const char* bikeState = rider == TYPE_KEY::CHARACTER_DEVITO ? devitoOnBike : onBike;
  // Turning the machine on also ends the following.
  camAnimator->SetEnabled(true);
  camAnimator->Play(racer.Check_RiderState(RideMode::RideBike) ? bikeState : onFoot);
}

void FlexibleCam::PlayArrivalCamera() {
  // A retired racer crosses no line, and the results are up at once.
  if (CragfallRider::Instance()->IsRetirePlayer(playerNum)) return Progress_PlayCeremonyShot();
  Progress_Play("ArrivalCamAnimation", "ArrivalCamAnimationDe", "ArrivalCamAnimRunner01");
}

void FlexibleCam::Progress_PlayCeremonyShot() {
  Progress_Play("CeremonyCamAnimation01", "CeremonyCamAnimation_De", "CeremonyCamAnimRunner01");
}

void FlexibleCam::PlayCeremonyCamera() {
  // A retired racer's ceremony shot was already started by PlayArrivalCamera, and playing it here
  // would start it again. His result is shown all the same.
  if (!CragfallRider::Instance()->IsRetirePlayer(playerNum)) Progress_PlayCeremonyShot();
  PlayUIManager::Instance()->ViewResultUIPlayer(playerNum);
}

}  // namespace game
