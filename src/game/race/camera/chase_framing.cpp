#include "game/race/camera/chase_framing.h"

#include "engine/racing/progress_tracker.h"
#include "game/race/camera/camera_rig.h"
#include "game/race/camera/camera_shot.h"
#include "game/race/camera/flexible_cam.h"
#include "game/race/racer.h"
#include "game/tables/defines.h"

namespace game {
namespace {

// The share of the rig's lag that stays, so that speed still pulls the rider away.
constexpr float kKeptLag = 0.45f;
// Of its lag in height more stays, so that a jump lifts the rider in the picture.
constexpr float kKeptHeightLag = 0.6f;
constexpr float kPitchRate = 1.6f;
constexpr float kLeastPitch = -4, kMostPitch = 20;
// The turn toward the way on is a critically damped spring of this stiffness: it starts from rest, so it does not kick
// at the hand-over from a shot, it never overshoots, and it lags a bend by about a quarter of a second.
constexpr float kWayTurnStiffness = 8;
// A stretch of lane further round than this lies behind a racer who has turned about; the shot stays with him.
constexpr float kWidestWay = 100;
constexpr float kShakeSeconds = 0.4f, kShakeDegrees = 1.4f;
// As the lens widens the eye comes in behind the rider by this power of what the rider would shrink by, so that he
// stays large while the world around him stretches and rushes past.
constexpr float kLensPull = 0.5f;

float ClosingIn(float fieldOfView) {
  const float normal = std::tan(Radians(Defines::CamDefine::camFieldOfView1P / 2));
  return std::pow(normal / std::tan(Radians(fieldOfView / 2)), kLensPull);
}

}  // namespace

void ChaseFraming::OnStart() {
  rig = GetNode().GetInParents<CamBasePos>();
  if (!rig->Get_Target()) return;
  rig->Get_Target()->Get<PlayerBike>()->onCrash.Connect(*this, [this] { shake = 1; });
}

// The rig looks where the racer was heading, which in a hairpin is the outside of the bend. The stretch of lane ahead
// says where the trail goes instead; it is measured along the lane, so a racer off its line does not skew it.
float ChaseFraming::Get_WayTurn(float heading) {
  const ProgressTracker* tracker = rig->Get_Target()->Get<ProgressTracker>();
  if (!tracker || !tracker->circuit) {
    lane.Reset_Measure();
    return 0;
  }
  lane.Progress_Follow(*tracker->circuit, rig->Get_Target()->Position());
  const float turn = DeltaAngle(heading, lane.Get_WayHeading(wayAhead));
  return std::abs(turn) < kWidestWay ? turn * wayShare : 0;
}

void ChaseFraming::OnLateUpdate() {
  const FlexibleCam& camera = *GetNode().Get<FlexibleCam>();
  const Vec3 rigAngles = rig->GetNode().Euler();
  const float rigPitch = std::clamp(DeltaAngle(0, rigAngles.x), kLeastPitch, kMostPitch);
  const bool following = camera.Check_IsFollowing() && rig->Get_Target();
  pitch = following ? Lerp(pitch, rigPitch, kPitchRate * DeltaTime()) : rigPitch;
  if (!following) {
    // A shot hands over on the rig's heading, and the turn eases in from there.
    wayTurn = wayTurnSpeed = 0;
    lane.Reset_Measure();
    return;
  }
  const float pull = DeltaAngle(wayTurn, Get_WayTurn(rigAngles.y));
  wayTurn += wayTurnSpeed * DeltaTime();
  wayTurnSpeed += (kWayTurnStiffness * kWayTurnStiffness * pull - 2 * kWayTurnStiffness * wayTurnSpeed) * DeltaTime();

  const Vec3 racer = rig->Get_Target()->Position();
  const Vec3 anchor = racer + (rig->GetNode().Position() - racer) * Vec3(kKeptLag, kKeptHeightLag, kKeptLag);
  const Vec3 forward = FromEuler({pitch, rigAngles.y + wayTurn, 0}) * kForward;
  const float near = ClosingIn(camera.Get_FieldOfView());
  camera.parentCamPosSpot->SetPosition(ClearOfGround(anchor - forward * (behind * near) + kUp * above));
  GetNode().LookAt(anchor + forward * lookAhead + kUp * lookAbove);

  shake = MoveTowards(shake, 0, DeltaTime() / kShakeSeconds);
  GetNode().Rotate(Vec3(std::sin(shake * 31), std::sin(shake * 23), std::sin(shake * 17)) * (shake * kShakeDegrees));
}

}  // namespace game
