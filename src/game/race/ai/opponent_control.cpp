/*
 * Runs a computer rider through a race, from its stats and start place to its arrival. Each frame
 * it handles the boost, the animation and a possible respawn before handing over to the
 * navigation, which sets the steering and throttle. Jumps run through the animator: a marker
 * starts the animation, its event pushes the bike up, and the landing clears the state for the
 * next marker. Init_AiData must come before OnStart, or the component switches itself off.
 */
#include "game/race/ai/opponent_control.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/racing/motorbike_controller.h"
#include "engine/racing/progress_tracker.h"
#include "game/race/ai/opponent_navigation.h"
#include "game/race/bike/race_effect_controller.h"
#include "game/race/course/markers.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/race/race_layers.h"

namespace game {
namespace {

constexpr float kTorquePerZeroToHundred = 3;
constexpr float kStartingGauge = 40, kLeastGauge = 10;
constexpr float kChargeRate = 2;
constexpr int kStandByPoseCount = 4, kSkillCount = 6;
constexpr float kRespawnVolume = 0.5f;
// The animation's "Steer" is the eased steering times this; beyond the second value the rider shows a drift.
constexpr float kSteerToAnimation = 10, kDriftingSteer = 0.4f;
constexpr float kDriftingBrake = -0.8f;

// Those of the tricks aside.
constexpr const char* kTriggers[] = {"StrateBrakeStartTrigger",
                                     "StrateBrakeEndTrigger",
                                     "DriftRightStartTrigger",
                                     "DriftRightEndTrigger",
                                     "DriftLeftStartTrigger",
                                     "DriftLeftEndTrigger",
                                     "BoosterStartTrigger",
                                     "BoosterEndTrigger",
                                     "JumpGoTrigger",
                                     "FallToGroundTrigger",
                                     "NormalJumpingTrigger",
                                     "GoalInTrigger",
                                     "WinTrigger",
                                     "LoseTrigger",
                                     "SkillSuccessTrigger"};

float DrawBoostDelay() { return GameRandom().Range(2.0f, 3.0f); }

}  // namespace

void OpponentControl::OnCreate() {
  bikeController = GetNode().Get<MotorbikeController>();
  navigation = GetNode().Get<OpponentNavigation>();
  effectController = GetNode().Get<RaceEffectController>();
  // Only the game's own riders are animated.
  if (!Check_IsRiderAI()) return;
  // Stays null for the other kinds of rider, which is why the animator calls go through the
  // null-checking helpers below.
  animator = GetNode().Get<Animator>();
  animator->OnEvent("JumpFly", *this, &OpponentControl::JumpFly);
}

void OpponentControl::Set_Trigger(std::string_view name) {
  if (animator) animator->SetTrigger(name);
}
void OpponentControl::Reset_Trigger(std::string_view name) {
  if (animator) animator->ResetTrigger(name);
}
void OpponentControl::Set_Bool(std::string_view name, bool value) {
  if (animator) animator->SetBool(name, value);
}
void OpponentControl::Set_Float(std::string_view name, float value) {
  if (animator) animator->SetFloat(name, value);
}
void OpponentControl::Play_State(std::string_view name) {
  if (animator) animator->Play(name);
}

void OpponentControl::Init_AiData(const AIData& row, Node& start) {
  aiData = &row;
  Lvdata = InGameStatData(row);
  bikeController->topSpeed = Lvdata.bikeTopSpeed;
  bikeController->engineTorque = Lvdata.ZTH * kTorquePerZeroToHundred;
  // Or it would creep down the slope before the start.
  bikeController->brakeInput = 1;
  respawnObj = start;
  bike.Set_Place(start.Position(), start.Rotation());
}

void OpponentControl::OnStart() {
  // Outside a race the rider is only a model.
  if (!aiData) return SetEnabled(false);
  // Draws one of the poses "Ready01" to "Ready04".
  Play_State(fmt::format("Ready0{}", GameRandom().Range(1, kStandByPoseCount + 1)));
  effectController->Init_Effects();
  boosterEff.Init(GetNode());
  boosterTailEff.Init(*boneHandle);
  boostGage = kStartingGauge;
  randBoostTime = DrawBoostDelay();
}

void OpponentControl::Progress_StartRacing() {
  Set_Bool("GameStart", true);
  navigation->Progress_StartRacing();
}

void OpponentControl::OnUpdate() {
  if (Check_RacePaused()) return;
  // Before the riding phase and after the arrival the velocity is zeroed on every frame, so
  // nothing can push the bike along, and no boost, respawn or steering runs.
  if (goalIn || !CragfallRider::Instance()->Check_RacingState(RacingState::Raicng_Riding)) {
    return bike.body.SetVelocity(Vec3(0));
  }
  // A new delay is drawn even if the attempt came to nothing, so a rider short of gauge waits
  // another 2 to 3 seconds before it tries again.
  if ((randBoostTime -= DeltaTime()) <= 0) {
    Progress_UseBooster();
    randBoostTime = DrawBoostDelay();
  }
  Progress_Booster();
  Refresh_Animation();
  if (stuckWatch.Check_Stuck(bike)) Progress_Respawn();
  navigation->Progress_Navigate();
  if (reportTick.Tick()) Progress_ReportRankWeight();
}

void OpponentControl::Progress_UseBooster() {
  // Below 10 no boost starts, which keeps a nearly empty gauge from giving a mere flicker. A
  // running boost may still burn down to zero.
  if (boostUp || boostGage < kLeastGauge) return;
  Set_Boosting(true);
  Set_Trigger("BoosterStartTrigger");
}

void OpponentControl::Progress_Booster() {
  // The gauge fills only between boosts. A powerCharge of 2.5 gives 2.5 * 2 = 5 units a second.
  if (!boostUp) return Progress_AddBoostGage(Lvdata.powerCharge * kChargeRate * DeltaTime());
  boostGage = std::max(0.0f, boostGage - kBoostBurnRate * DeltaTime());
  // The push has to be renewed on each frame for as long as the gauge lasts.
  if (boostGage > 0) return bikeController->PushBoost();
  Set_Boosting(false);
  Set_Trigger("BoosterEndTrigger");
}

void OpponentControl::Set_Boosting(bool on) {
  // The rider's flag and the controller's are set together here, so that gauge and engine agree on
  // whether a boost runs.
  boostUp = bikeController->usingNitro = on;
  Set_Bool("Boost", on);
  if (!Check_IsRiderAI()) return;
  boosterEff.Show(&GetNode(), on);
  boosterTailEff.Show(boneHandle.Get(), on);
}

// Caps the top end only; Progress_Booster keeps the gauge from falling below zero.
void OpponentControl::Progress_AddBoostGage(float amount) { boostGage = std::min(boostGage + amount, Lvdata.maxPower); }

void OpponentControl::Refresh_Animation() {
  if (!animator) return;
  // Closes a share of the gap equal to the frame's seconds, about a sixtieth at 60 frames a
  // second, so a brief twitch of the steering hardly shows.
  smoothSteer = Lerp(smoothSteer, bikeController->steerInput, DeltaTime());
  const float steer = smoothSteer * kSteerToAnimation;
  // The threshold applies after the scaling: an eased steering of 0.05 becomes 0.5 and counts as a
  // drift, 0.03 becomes 0.3 and does not.
  const bool inAir = bikeController->IsInAir(), drifting = std::abs(steer) > kDriftingSteer;
  Set_Float("Steer", steer);
  Set_Bool("IsAir", inAir);
  Set_Bool("Grounded", !inAir);
  Set_Float("Brake", drifting ? kDriftingBrake : 0);
  if (drifting) Set_Float("AniBrake", std::copysign(1.0f, steer));
  // The sign carries the side of the drift; zero turns the effect off, also in the air.
  effectController->Set_DriftEffect(drifting && !inAir ? steer : 0);

  // On the ground while the animator is still in "Jumping" means that the bike has just landed.
  if (inAir || !animator->IsIn("Jumping")) return;
  // Pending jump and trick triggers are cleared before the landing is set, or they could fire
  // after it. Ending the jump lets the next marker start another.
  Progress_ResetSkillTriggers();
  Reset_Trigger("JumpGoTrigger");
  Set_Trigger("FallToGroundTrigger");
  Progress_EndJump();
}

void OpponentControl::OnTriggerEnter(Collider& other) {
  if (!Check_IsRiderAI() || other.GetNode().tag != race_tag::kJumpTrigger || goalIn) return;
  // Further contacts with jump markers are ignored until the landing, so one jump gets one trick.
  if (std::exchange(isSkillState, true)) return;
  const std::string trick = aiData->Get_RandSkillName(SKILL_HEIGHT::HIGH);
  // A trick's state is its own take-off. A trigger left set beside it would start a second jump after the landing.
  trick.empty() ? Set_Trigger("JumpGoTrigger") : Play_State(trick);
}

void OpponentControl::JumpFly() {
  const float power = Lvdata.jumpPower;
  // Speed adds to the lift up to a limit: at speed 50 with power 2 it is (50 * 0.02 + 0.7 + 2) *
  // 1.5 = 5.55. The speed part stops growing at 165, where it reaches 4.
  const float lift = (std::clamp(bike.Get_Speed() * 0.02f + 0.7f, 0.0f, 4.0f) + power) * 1.5f;
  const Vec3 push = GetNode().Up() * lift + GetNode().Forward() * (power * 0.1f + 1);
  // VelocityChange ignores the mass, so the push is the same for a light and a heavy bike.
  bike.body.AddForce(push * Run::Current().timeScale, ForceMode::VelocityChange);
}

void OpponentControl::Progress_SkillSuccess() { Set_Trigger("SkillSuccessTrigger"); }

void OpponentControl::Progress_FailSkill() {
  curSkill = RudozSkill::SKILL_NONE;
  Set_Trigger("FailSkillTrigger");
  Set_ActiveWheelColliders(false);
}

void OpponentControl::Progress_ResetSkillTriggers() {
  Reset_Trigger("FailSkillTrigger");
  // Covers "Skill01Trigger" to "Skill06Trigger".
  for (int i = 1; i <= kSkillCount; ++i) Reset_Trigger(fmt::format("Skill{:02}Trigger", i));
}

void OpponentControl::OnCollision(const Collision& collision) {
  if (collision.other.GetNode().tag == race_tag::kResetPlane) Progress_Respawn();
}

void OpponentControl::Progress_Respawn() {
  // The sensor and the hull may both report one reset plane.
  const std::int64_t frame = Run::Current().Frame();
  // The frame is recorded only once the other two checks have let the respawn through, so a
  // refused call does not block a later one in the same frame.
  if (goalIn || !Check_RespawnAllowed() || std::exchange(lastRespawnFrame, frame) == frame) return;
  const bool marked = respawnObj && respawnObj->Get<GizmoObject>();
  // A respawn object counts only if it carries a GizmoObject; otherwise the bike is put at the
  // tracker's target, which lies on its lane.
  const Node& place = marked ? *respawnObj : *GetNode().Get<ProgressTracker>()->target;
  bike.Set_Place(place.Position(), place.Rotation());
  // Starts the watch afresh, so that the standstill before the respawn does not count against the
  // new place.
  stuckWatch = {};
  ++respawnCount;
  Progress_AIGetUp();
  Progress_RespawnEffect(GetNode(), kRespawnVolume);
}

void OpponentControl::Progress_AIGetUp() {
  curSkill = RudozSkill::SKILL_NONE;
  // An animator trigger stays set until it is consumed. One left from before the respawn would
  // play after the rider has got up, so all are cleared before "ResetPosTrigger" is set.
  for (const char* trigger : kTriggers) Reset_Trigger(trigger);
  Progress_ResetSkillTriggers();
  Set_Bool("Boost", false);
  Set_Trigger("ResetPosTrigger");
}

void OpponentControl::Progress_GoalIn() {
  // Only the first call counts, so the arrival is reported once.
  if (std::exchange(goalIn, true)) return;
  bike.body.frozen = FrozenAxes::All();
  // It stops dead on the line, where it would be a wall to those still to come.
  bike.hull.SetEnabled(false);
  bike.box.SetActive(false);
  bikeController->SetEnabled(false);
  navigation->Progress_Stop();
  Set_Trigger("GoalInTrigger");
  CragfallRider::Instance()->AIGoalIn(playerNum);
  PlayUIManager::Instance()->Progress_RaceGoalInUI(playerNum, aiData->iAIIndex);
  // With goalIn set, OnUpdate returns before the boost and the animation are handled, so a boost
  // or drift effect still running has to be ended here.
  Set_Boosting(false);
  effectController->Set_DriftEffect(0);
}

void OpponentControl::Progress_Win() { Set_Trigger("WinTrigger"); }

void OpponentControl::Progress_Lose() { Set_Trigger("LoseTrigger"); }

}  // namespace game
