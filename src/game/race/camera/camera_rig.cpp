/*
 * Trails a racer with a node that closes part of the gap in each late update, and cuts straight to
 * him when he leaps. InitCamBasePos has to come first, since SetTarget picks the node to follow
 * from the record it fetches; until a target is set OnLateUpdate does nothing. The manager finds
 * rigs and cameras by player slot, shares out the screen among them and takes them down.
 */
#include "game/race/camera/camera_rig.h"

#include "engine/render/camera.h"
#include "game/race/camera/flexible_cam.h"
#include "game/race/cragfall_rider.h"
#include "game/tables/defines.h"

namespace game {
namespace {

// The largest share of the gap closed in one frame. At a damping of 5 a frame of 0.2 seconds would
// otherwise close all of it.
constexpr float kMaxBlend = 0.9f;
// No bike covers this many metres in a frame: it has been put somewhere else.
constexpr float kTeleportDistance = 3;
// The rig aims this far past the racer, so that it stays behind one that stands or bounces back.
constexpr float kAimAhead = 2;

}  // namespace

void CamBasePos::InitCamBasePos(PlayerNum num) {
  playerData = CragfallRider::Instance()->GetPlayerData(num);
  playerData->riderPlayer->flexibleCam = playerData->runnerPlayer->flexibleCam = ownFlexibleCam;
}

void CamBasePos::SetTarget(RideMode mode) {
  targetObject = (mode == RideMode::RideBike ? playerData->riderPlayer : playerData->runnerPlayer)->GetNode();
  Progress_CutToTarget();
}

void CamBasePos::Progress_CutToTarget() {
  lastTargetPosition = targetObject->Position();
  GetNode().SetPosition(lastTargetPosition);
  GetNode().SetRotation(LookRotation(targetObject->Forward()));
}

void CamBasePos::SetJumpCam(bool on) {
  using namespace Defines::CamDefine;
  if (ownFlexibleCam) ownFlexibleCam->SetWantedFiledOfView(on ? JumpFiledOfView : camFieldOfView1P);
}

void CamBasePos::OnLateUpdate() {
  const CragfallRider* race = CragfallRider::Instance();
  if (!race || !targetObject || !race->Check_RacingState(RacingState::Raicng_Riding)) return;
  const Vec3 target = targetObject->Position();
  // This measures the racer's own step since the last ridden frame, not the rig's lag, which at 30
  // metres a second and a damping of 5 is about 6 metres. The exchange stores the new position in
  // either case.
  if (Distance(target, std::exchange(lastTargetPosition, target)) > kTeleportDistance) return Progress_CutToTarget();

  Node& rig = GetNode();
  rig.SetPosition(Mix(rig.Position(), target, std::clamp(DeltaTime() * damping, 0.0f, kMaxBlend)));
  if (!smoothRotation) return;
  const Quat look = LookRotation(target + targetObject->Forward() * kAimAhead - rig.Position());
  const Vec3 turned = ToEuler(Slerp(rig.Rotation(), look, DeltaTime() * rotationDamping));
  // The roll is dropped, so the horizon stays level.
  rig.SetEuler({turned.x, turned.y, 0});
}

namespace {
template <class T>
T* AtPlayer(const std::vector<Handle<T>>& list, PlayerNum num) {
  const int index = Get_PlayerIndex(num);
  return index >= 0 && index < std::ssize(list) ? list[index].Get() : nullptr;
}
}  // namespace

CamBasePos* CameraMgr::GetCamBasePos(PlayerNum num) const { return AtPlayer(allCameraList, num); }

Node* CameraMgr::GetFlexibleCamera(PlayerNum num) const { return AtPlayer(flexibleCamList, num); }

void CameraMgr::FlexibleCameraSetRect(int count) {
  for (int i = 0; i < std::ssize(allCameraList); ++i) {
    CamBasePos& rig = *allCameraList[i];
    rig.GetNode().SetActive(i < count);
    // Slots 0 to 3 get the corners (0, 0.5), (0.5, 0.5), (0, 0) and (0.5, 0).
    const Vec2 corner(i % 2 ? 0.5f : 0, i < 2 ? 0.5f : 0);
    rig.ownFlexibleCam->GetNode().Get<Camera>()->viewport =
        count == 1 ? Rect{Vec2(0), Vec2(1)} : Rect{corner, corner + 0.5f};
  }
}

// Each list is emptied before its nodes are destroyed, so a later lookup finds null.
void CameraMgr::DestroyAllCamera() {
  // A camera may sit on a rig, and then goes with it.
  for (const Handle<Node>& camera : std::exchange(otherCameras, {})) {
    if (camera) camera->Destroy();
  }
  for (const Handle<Node>& camera : std::exchange(flexibleCamList, {})) {
    if (camera) camera->Destroy();
  }
  for (const Handle<CamBasePos>& rig : std::exchange(allCameraList, {})) {
    if (rig) rig->GetNode().Destroy();
  }
}

}  // namespace game
