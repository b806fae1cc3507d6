/*
 * Moves the runner by setting a rigidbody's velocity. The setters only store steering and brake;
 * each fixed step turns them into a heading and a pace along the ground, while jumps add upward
 * speed. Init_PlayerParts must come before the runner is shown, because OnShow and OnFixedUpdate
 * do nothing without the player data it fetches. The animator's "runSpeedVal" is shared state: it
 * sets the pace as well.
 */
#include "game/dormant/race/runner_controll.h"

#include "engine/animation/animator.h"
#include "engine/physics/wheel_collider.h"
#include "game/race/bike/rider_controll.h"
#include "game/race/camera/camera_rig.h"
#include "game/race/camera/flexible_cam.h"
#include "game/race/course/markers.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/play_ui_manager.h"

namespace game {
namespace {

constexpr float fJumpVal = 5;
// Degrees a second for each unit of steering.
constexpr float TunningPerSecond = 40;
// Their ratio is the gain from a boost: 2.5 / 1.5 makes the pace about 1.67 times as high.
constexpr float kRunningStride = 1.5f, kBoostedStride = 2.5f;
constexpr float kAcceleration = 20;

}  // namespace

void RunnerControll::OnCreate() {
  myRigidbody = GetNode().Get<Rigidbody>();
  myAnimator = GetNode().Get<Animator>();
  myAnimator->SetFloat("runSpeedVal", kRunningStride);
}

void RunnerControll::Init_PlayerParts(const Node& start, PlayerNum num, int, int multyModeClothIdx) {
  playerNum = num;
  playerData = CragfallRider::Instance()->GetPlayerData(num);
  vStartPos = start.Position();
  GetNode().SetLocalPose(vStartPos, FromEuler({0, start.Euler().y, 0}));
  Progress_DressPlayer(GetNode(), multyModeClothIdx);
  GetNode().SetActive(false);
}

void RunnerControll::Init_LvPerInGameStat(const InGameStatData& stat) {
  curLvPerInGameStat = stat;
  // An average of three stats: 90, 60 and 30 give 60. In a multi game the whole row is then
  // replaced, this value included.
  curLvPerInGameStat.ZTH = (stat.maxPower + stat.powerCharge + stat.bikeTopSpeed) / 3;
  if (CragfallRider::Instance()->Check_GameMode(RIDING_GAME_MODE::MULTY_GAME)) curLvPerInGameStat = kMultyGameStats;
}

void RunnerControll::OnShow() {
  if (!playerData) return;
  const RiderControll& bike = *playerData->riderPlayer->GetNode().Get<RiderControll>();
  // Must be copied before Progress_Respawn below, which reads it to place the runner.
  respawnObj = bike.respawnObj;
  boostGage = bike.Get_LeftBoosterGage();
  // Drops whatever steering or brake was stored before the runner was shown.
  steerAmount = breakAmount = 0;
  Progress_Respawn();
}

// Legs only decide the way along the ground; rising and falling are left to the physics.
void RunnerControll::OnFixedUpdate() {
  if (!playerData) return;
  const bool running = !goalIn && CragfallRider::Instance()->Check_RacingState(RacingState::Raicng_Riding);
  if (running) GetNode().Rotate({0, steerAmount * TunningPerSecond * kFrameSeconds, 0});
  const float stride = myAnimator->GetFloat("runSpeedVal") / kRunningStride;
  // The top speed is in speedometer units, hence the division. A held brake is -1, which brings
  // the pace to 0. When not running the pace is also 0, so the runner slows at kAcceleration
  // instead of stopping dead.
  const float pace = running ? curLvPerInGameStat.runTopSpeed / kSpeedometerScale * stride * (1 + breakAmount) : 0;
  // The vertical part is set aside and added back untouched; otherwise the pull towards the level
  // pace would eat into jumps and falls.
  const Vec3 velocity = myRigidbody->Velocity(), vertical = kUp * velocity.y;
  const Vec3 level = MoveTowards(velocity - vertical, GetNode().Forward() * pace, kAcceleration * kFrameSeconds);
  myRigidbody->SetVelocity(level + vertical);
}

void RunnerControll::RunnerJump() {
  // A press during a jump does nothing, as bJump stays set until Progress_Landing. After the goal
  // the test ends early and leaves bJump as it was.
  if (goalIn || std::exchange(bJump, true)) return;
  myRigidbody->AddForce(kUp * fJumpVal, ForceMode::VelocityChange);
  myAnimator->SetBool("IsJump", true);
}

void RunnerControll::Progress_Landing() {
  if (!Check_IsGround()) return;
  bJump = false;
  myAnimator->SetBool("IsJump", false);
  InitUpVelocity();
}

// Only the vertical part goes: (3, -4, 2) becomes (3, 0, 2).
void RunnerControll::InitUpVelocity() { myRigidbody->SetVelocity(ProjectOnPlane(myRigidbody->Velocity(), kUp)); }

void RunnerControll::BoostUP() {
  if (std::exchange(bBoostUP, true)) return;
  if (flexibleCam) flexibleCam->SetBoostCameraFiledOfView();
  PlayUIManager::Instance()->Set_HighSpeedEffect(playerNum, true);
  // This is what makes the runner faster, since OnFixedUpdate reads the value back as its stride.
  myAnimator->SetFloat("runSpeedVal", kBoostedStride);
  boosterEff.Show(&GetNode());
}

void RunnerControll::Set_AddBoosterEnergy(float points) {
  boostGage = std::min(boostGage + points, Get_MaxBoosterGage());
}

float RunnerControll::Get_MaxBoosterGage() const { return curLvPerInGameStat.maxPower * (1 + modiBooster / 100); }

bool RunnerControll::Check_IsGround() const { return forGroundCollider->IsGrounded(); }

// The same scale that OnFixedUpdate divides by, so the result compares directly with runTopSpeed.
float RunnerControll::Get_CurrentSpeed() const { return myRigidbody->Speed() * kSpeedometerScale; }

void RunnerControll::Progress_Respawn() {
  Node& node = GetNode();
  myRigidbody->SetVelocity(Vec3(0));
  // Without a usable save point the runner goes back to the start. A local position of exactly
  // zero counts as unusable. Only the position is set on this path.
  if (!respawnObj || !respawnObj->Get<GizmoObject>() || respawnObj->LocalPosition() == Vec3(0)) {
    return node.SetLocalPosition(vStartPos);
  }
  // Upright, whatever the slope there.
  node.SetLocalPose(respawnObj->Position(), FromEuler({0, respawnObj->Euler().y, 0}));
  // The camera rig is carried along to the same pose, so that it does not have to travel from the
  // old place.
  if (CamBasePos* rig = CameraMgr::Instance()->GetCamBasePos(playerNum)) {
    rig->GetNode().SetPosition(node.Position());
    rig->GetNode().SetRotation(node.Rotation());
  }
}

void RunnerControll::Progress_GoalIn() {
  // Reports the arrival once, however often it is called. From then on goalIn also stops steering,
  // pace and jumps.
  if (!std::exchange(goalIn, true)) playerData->Progress_GoalIn();
}

void RunnerControll::Progress_Win() {
  boosterEff.Hide();
  myAnimator->SetBool("GoalIn", true);
  playerData->Progress_ArrivalAmongRivals();
}

}  // namespace game
