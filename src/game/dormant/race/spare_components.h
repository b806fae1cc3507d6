// Small race components that no scene contains.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace game {

// On a trigger. When something solid comes in, it puts its target back where it last was free.
class CrashWallCenser : public Component, public ContactListener {
 public:
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Handle<Node> targetObject;
  bool bCrash = false;

 private:
  bool Check_IsWall(const Node& other) const;

  Vec3 vBeforePos{0};
};

// Feeds a runner's animator, and notes the save points that lie a metre along the world's z from `eventPoint`.
class RunnerAni : public Component {
 public:
  void OnUpdate() override;

  void ChangeAni(int number);
  void SetAniNumFloat(std::string_view name, float value);

  Handle<Node> playerObj, eventPoint;

 private:
  int aniNum = 0;
};

// A look target for a fly-over. It plays its own state, and is held in its place whatever that moves.
class CamTargetAniScript : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override { GetNode().SetLocalPosition(vecFixCamTargetSpotPos); }

  Vec3 vecFixCamTargetSpotPos{0};
};

// Where a camera of an older rig was to sit, and how it was to rise over jumps and falls. Nothing reads it.
class cameraPosSpot : public Component {
 public:
  float fHeight = 0, fMinDistTimer = 0;
  Vec3 vecFixCamSpotPos{0};
  float fWantedHeight = 0, fJumpTimeValue = 0;
  bool bIsFall = false;
};

// A plain camera behind a bike.
class TestSmoothCamera : public Component {
 public:
  void SetBikeInfo(Node& bikeObject) { bike = bikeObject; }
  void OnFixedUpdate() override;
  void OnLateUpdate() override;

  float distance = 6, height = 2.5f;
  float rotationDamping = 3, heightDamping = 2;

 private:
  Handle<Node> bike;
  float yAngle = 0;
};

}  // namespace game
