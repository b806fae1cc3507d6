// How the player's bike is put back on the course, and how its race ends.
#include "engine/animation/animator.h"
#include "game/race/bike/race_effect_controller.h"
#include "game/race/bike/rider_controll.h"
#include "game/race/camera/camera_rig.h"
#include "game/race/camera/flexible_cam.h"
#include "game/race/course/course_map_info.h"
#include "game/race/course/markers.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/race/hud/player_ui.h"
#include "game/services/sound_mgr.h"

namespace game {
namespace {

// A rate per second: at frames of 0.02 s a fifth of the speed goes each time, so 10 m/s becomes 8,
// then 6.4. Below kStandstillSpeed the rest is dropped, as easing alone would never quite reach 0.
constexpr float kCoastBraking = 10;
constexpr float kStandstillSpeed = 0.5f;
constexpr float kModeEndCameraDelay = 1;

// Those of the tricks aside.
constexpr const char* kTriggers[] = {"JumpReadyTrigger",
                                     "JumpGoTrigger",
                                     "FailSkillTrigger",
                                     "SkillSuccessTrigger",
                                     "WillyStartTrigger",
                                     "WillyEndTrigger",
                                     "StrateBrakeStartTrigger",
                                     "StrateBrakeEndTrigger",
                                     "DriftRightStartTrigger",
                                     "DriftRightEndTrigger",
                                     "DriftLeftStartTrigger",
                                     "DriftLeftEndTrigger",
                                     "DamageFrontTrigger",
                                     "DamageLeftTrigger",
                                     "DamageRightTrigger",
                                     "BikeFallCriticalLeftTrigger",
                                     "BikeFallCriticalRightTrigger",
                                     "BikeFallCriticalFront",
                                     "GrindAirStartTrigger",
                                     "GrindEndTrigger",
                                     "GoalInTrigger",
                                     "WinTrigger",
                                     "LoseTrigger",
                                     "BoosterStartTrigger"};

}  // namespace

// Does nothing once the racer's rank is no longer Rank_Playing, so a late fall cannot pull a
// finished bike back onto the course. Otherwise it moves the bike first, then clears what the fall
// left in the wheels, timers, collider and animator.
void RiderControll::Progress_Respawn() {
  if (!Check_RespawnAllowed() || !playerData->Check_ResultRank(ResultRank::Rank_Playing)) return;
  // The last respawn object counts only if it carries a GizmoObject; without one the bike goes to
  // a random start position.
  const bool marked = respawnObj && respawnObj->Get<GizmoObject>();
  const Node& place = marked ? *respawnObj : CourseMapInfo::Instance()->GetRandomStartPosition();
  bike.Set_Place(place.Position(), place.Rotation());
  Progress_WheelColliderParentChage();
  // CrashNormalState::Exit respawns only if this is still set, so clearing it here prevents a
  // second respawn when the fall's state ends.
  fallBike = false;
  airDelayTime = 0;
  stuckWatch = {};
  Set_BikeCollider(true);
  ++respawnCount;

  // Triggers still pending from before the fall would compete with the reset, so they are cleared
  // before ResetPosTrigger is set.
  for (const char* trigger : kTriggers) myAnimator->ResetTrigger(trigger);
  Progress_ResetSkillTriggers();
  myAnimator->SetTrigger("ResetPosTrigger");
  // A jump that is cut short never reaches the landing that would do this.
  Set_JumpCamera(false);
  Progress_RespawnEffect(GetNode(), 1);
}

// Hanging a wheel elsewhere keeps its place in the world, which leaves the difference between the
// two parents in its local rotation. This removes it, so the wheel lines up with its new parent.
void RiderControll::Progress_ResetTrasnformWheelCollider() {
  for (WheelCollider* wheel : {&bike.frontWheel, &bike.rearWheel}) wheel->GetNode().SetLocalRotation(Quat(1, 0, 0, 0));
}

void RiderControll::Progress_WheelColliderParentChage() {
  Set_WheelParents(frontWheelObjParent.Get(), backWheelObjParent.Get());
}

void RiderControll::Progress_WheelColliderReinstatement() {
  Set_WheelParents(frontWheelBoneFrameParent.Get(), backWheelBoneFrameParent.Get());
}

// Each wheel is judged alone: if its parent is null or outside the bike, it stays where it hangs
// while the other may still move. The local rotation of both is reset in either case.
void RiderControll::Set_WheelParents(Node* front, Node* back) {
  // A wheel outside the bike would belong to no body.
  const auto hang = [this](WheelCollider& wheel, Node* parent) {
    if (parent && parent->IsWithin(GetNode())) wheel.GetNode().SetParent(parent, KeepPlace::World);
  };
  hang(bike.frontWheel, front);
  hang(bike.rearWheel, back);
  Progress_ResetTrasnformWheelCollider();
}

void RiderControll::Progress_GoalIn() {
  // The first call sets the flag and goes on; later ones stop here, so the goal is reported to the
  // player data once.
  if (std::exchange(goalIn, true)) return;
  fallBike = boostUp = false;
  Progress_StopSoundAndEffects();
  // The camera's base is set down where the bike crosses the line.
  if (camBasePos) camBasePos->GetNode().SetPosition(GetNode().Position());
  Set_BikeCollider(false);
  // A respawn just before the line may have left this pending, and it would pull the rider out of
  // the goal animation.
  myAnimator->ResetTrigger("ResetPosTrigger");
  myAnimator->SetTrigger("GoalInTrigger");
  playerData->Progress_GoalIn();
  // Now that the racer has its rank, the drift can go.
  effectController->Set_PlayerEffectActive(false);
}

// A fall is left alone, or a bike that arrives in the air would hang there.
void RiderControll::Progress_Coast() {
  // Only a downward speed is split off; a climb is braked with the rest. With (6, -4, 8) and a
  // frame of 0.02 s, (6, 0, 8) eases to (4.8, 0, 6.4) and the fall of -4 is added back unchanged.
  const Vec3 velocity = bike.body.Velocity(), fall = kUp * std::min(velocity.y, 0.0f);
  const Vec3 eased = Lerp(velocity - fall, Vec3(0), kCoastBraking * DeltaTime());
  bike.body.SetVelocity(Length(eased) < kStandstillSpeed ? fall : eased + fall);
}

void RiderControll::Progress_Win() { Progress_RaceOver(true); }

void RiderControll::Progress_Defeat() { Progress_RaceOver(false); }

// The arrival is passed on first, for a win and a defeat alike, because the left side of the test
// runs in both cases. Only a win for which that call returns false goes on to the camera or the
// mode's success.
void RiderControll::Progress_RaceOver(bool won) {
  if (playerData->Progress_ArrivalAmongRivals() || !won) return;
  const RIDING_GAME_MODE mode = CragfallRider::Instance()->gameMode;
  if (flexibleCam && mode == RIDING_GAME_MODE::TUTORIAL) flexibleCam->PlayArrivalCamera();
  if (mode == RIDING_GAME_MODE::SLARUM_MODE_GAME) Progress_ModeSuccess();
}

// The tutorial counts as won whatever the rank; elsewhere only first place does.
void RiderControll::GoalInCeremonyAnimation() {
  if (flexibleCam) flexibleCam->PlayCeremonyCamera();
  const bool won = CragfallRider::Instance()->Check_GameMode(RIDING_GAME_MODE::TUTORIAL) ||
                   playerData->Check_ResultRank(ResultRank::Rank_1ST);
  if (!won) SoundMgr::Play(SoundMgr::droppedWhileRacing);
  myAnimator->SetTrigger(won ? "WinTrigger" : "LoseTrigger");
}

// While a success is recorded, further ends are ignored, so a later failure cannot turn it into a
// retirement.
void RiderControll::Progress_ModeEnd(bool success) {
  if (!bModeSuccess) StartRoutine(Progress_ModeEndRoutine(success));
}

// Rank, race state, collider, animation and HUD are settled before the wait; only the camera's
// move comes after it.
Routine RiderControll::Progress_ModeEndRoutine(bool success) {
  bModeSuccess = success;
  playerData->Set_ResultRank(success ? ResultRank::Rank_1ST : ResultRank::Rank_Retire);
  Progress_StopSoundAndEffects();
  CragfallRider::Instance()->Set_RacingStateChange(RacingState::Racing_Ending);
  Set_BikeCollider(false);
  if (!success) Set_DamageSensorActive(false);

  myAnimator->SetTrigger("GoalInTrigger");
  myAnimator->SetTrigger(success ? "WinTrigger" : "LoseTrigger");
  PlayUIManager::Instance()->Set_HighSpeedEffect(playerNum, false);
  PlayUIManager::Instance()->Get_PlayerUI(0)->Set_PlayUIActive(false);
  bike.body.SetVelocity(Vec3(0));

  co_yield Seconds(kModeEndCameraDelay);
  // Read after the delay, so that the camera is based where the bike is by then, not where it was
  // when the mode ended.
  if (camBasePos) camBasePos->GetNode().SetPosition(GetNode().Position());
  if (flexibleCam) flexibleCam->PlayArrivalCamera();
}

}  // namespace game
