// The rig that trails a human racer and carries its camera, and the scene's registry of the rigs.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/tables/enums.h"

namespace game {

class FlexibleCam;
class PlayerRaceData;

// Follows only while the race is being ridden.
class CamBasePos : public Component {
 public:
  // Takes the racer's record and gives the bike its camera.
  void InitCamBasePos(PlayerNum num);
  // The rig jumps to what it is to follow.
  void SetTarget(RideMode mode);
  Node* Get_Target() const { return targetObject.Get(); }
  void SetJumpCam(bool on);
  void SetDamping(float value) { damping = value; }

  void OnLateUpdate() override;

  Handle<FlexibleCam> ownFlexibleCam;
  // The share of the gap, and of the turn, that it closes in a second.
  float damping = 5;
  float rotationDamping = 5;
  bool smoothRotation = true;

 private:
  void Progress_CutToTarget();

  Handle<PlayerRaceData> playerData;
  Handle<Node> targetObject;
  Vec3 lastTargetPosition{0};
};

class CameraMgr : public Component {
 public:
  static CameraMgr* Instance() { return InstanceSlot<CameraMgr>().Get(); }

  void OnCreate() override { InstanceSlot<CameraMgr>() = this; }

  // Null for a player without a rig.
  CamBasePos* GetCamBasePos(PlayerNum num) const;
  // Null for a player without a camera.
  Node* GetFlexibleCamera(PlayerNum num) const;
  // Shows the first `count` rigs: one on the whole screen, more in its quarters.
  void FlexibleCameraSetRect(int count);
  // Takes down the rigs and every camera the lists know, and forgets them.
  void DestroyAllCamera();

  // One for each player slot.
  std::vector<Handle<CamBasePos>> allCameraList;
  // The camera of each player slot's rig.
  std::vector<Handle<Node>> flexibleCamList;
  // Cameras beside the rigs, which go with them.
  std::vector<Handle<Node>> otherCameras;
};

}  // namespace game
