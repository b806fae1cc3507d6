/*
 * Builds the camera rig of a race: a base that stands with the racer, a spot under it, and under
 * that the node with the camera, its animator and its framing. The components are linked once they
 * exist, and the manager then lists the rig and the camera node. The animator's states play named
 * shots and have no transitions, so other code has to start them.
 */
#include "content/race/race_camera.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/race/camera/camera_rig.h"
#include "game/race/camera/camera_shot.h"
#include "game/race/camera/camera_states.h"
#include "game/race/camera/chase_framing.h"
#include "game/race/camera/flexible_cam.h"
#include "game/race/camera/occlusion_box.h"

namespace content {
namespace {

StateMachine CameraMachine() {
  StateMachine machine;
  // A state without a clip: it lasts as long as its shot, which must be known by name when the
  // machine is made. Returns the state so that more behaviours can be added.
  const auto addShot = [&machine](const char* state, const std::string& shot) -> AnimationState& {
    return machine.Add(state).Lasting(Shot::Named(shot).Length()).With<ShotState>(shot);
  };
  addShot("StandBy", "FlyOver").With<CameraStandByState>().With<StandByCamState>();
  addShot("PlayCam01", "Start").With<PlayCamState>();
  // Several states may share a shot, as the runner's do, and still be started by their own names.
  addShot("ArrivalCamAnimation", "Arrival");
  addShot("ArrivalCamAnimationDe", "ArrivalDevito");
  addShot("ArrivalCamAnimRunner01", "Arrival");
  addShot("CeremonyCamAnimation01", "Ceremony");
  addShot("CeremonyCamAnimation_De", "CeremonyDevito");
  addShot("CeremonyCamAnimRunner01", "Ceremony");
  return machine;
}

}  // namespace

void AddRaceCameras(Node& parent) {
  CamBasePos& rig = parent.AddChild("CamBasePos").Add<CamBasePos>();
  Node& spot = rig.GetNode().AddChild("CamPosSpot");
  Node& node = spot.AddChild("FlexibleCam");
  Camera& camera = node.Add<Camera>();
  // Any nearer and the depth buffer tears the stripes of a helmet and the chevrons of a sign a few metres away.
  camera.nearClip = 0.3f;
  camera.farClip = 3000;
  node.Add<Animator>(CameraMachine());

  FlexibleCam& flexible = node.Add<FlexibleCam>();
  flexible.parentCamPosSpot = spot;
  node.Add<ChaseFraming>();
  // The rig stands where its racer is.
  node.Add<CameraOcclusionBox>().targetObj = rig.GetNode();

  rig.ownFlexibleCam = flexible;
  CameraMgr& cameras = parent.AddChild("CameraMgr").Add<CameraMgr>();
  // Replaces the whole list, so this rig is the only one the manager starts with.
  cameras.allCameraList = {rig};
  cameras.flexibleCamList = {node};
}

}  // namespace content
