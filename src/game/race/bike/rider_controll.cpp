// Set-up, the frame step and the drive of the player's bike.
#include "game/race/bike/rider_controll.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/racing/progress_tracker.h"
#include "game/common/assembly_character.h"
#include "game/player/item_db.h"
#include "game/player/player_events.h"
#include "game/race/bike/race_effect_controller.h"
#include "game/race/camera/camera_rig.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/tables/defines.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr float kTargetLookAhead = 5;
constexpr float kStartingGaugeShare = 0.2f;
constexpr float kBrakeModeGauge = 100;
constexpr float kStartDelay = 0.1f;

constexpr float kGripStiffness = 5, kDriftStiffness = 0.5f;
constexpr Vec3 kDriftCenterOfMass{0, -0.15f, 0.45f};
constexpr float kHighSpeed = 30;

constexpr float kAirborneAfter = 0.4f;
constexpr float kFastestClimb = 5;
// Euler angles here run from 0 to 360, so 330 is 30 degrees nose up.
constexpr float kSteepestNoseDown = 35, kSteepestNoseUp = 330;
constexpr float kPitchRecovery = 4;

void Progress_Dress(Node& rider, const MultyRacingClothData& outfit) {
  const std::pair<const std::string&, const std::string&> parts[] = {
      {outfit.strHelmatPath, outfit.strHelmatMatPath}, {outfit.strJerseyPath, outfit.strJerseyMatPath},
      {outfit.strPantsPath, outfit.strPantsMatPath},   {outfit.strGlovePath, outfit.strGloveMatPath},
      {outfit.strShosePath, outfit.strShoseMatPath},   {outfit.strSafePadPath, outfit.strSafePadMatPath},
      {outfit.strFramePath, outfit.strFrameMatPath},   {outfit.strSusPath, outfit.strSusMatPath},
      {outfit.strCrankPath, outfit.strCrankMatPath},   {outfit.strFrontWPath, outfit.strFrontWMatPath},
      {outfit.strRearWPath, outfit.strRearWMatPath},   {outfit.strSeatPath, outfit.strSeatMatPath}};
  for (const auto& [model, material] : parts) {
    // A part needs both its model and its material; with either path empty it is left out.
    if (!model.empty() && !material.empty()) AssemblyCharacter::Process_CharacterAssembly(rider, model, material, 0);
  }
}

}  // namespace

// An index without a row in the outfit table falls back to the rider's own equipment.
void Progress_DressPlayer(Node& rider, int multyModeClothIdx) {
  if (const MultyRacingClothData* outfit = Tables().GetMultyRacingClothData(multyModeClothIdx)) {
    return Progress_Dress(rider, *outfit);
  }
  AssemblyCharacter::Progress_WearEquip(rider, *ItemDB::Get_CharacterDB());
  AssemblyCharacter::Progress_BikeEquip(rider, *ItemDB::Get_CharacterDB());
}

void RiderControll::OnCreate() {
  effectController = GetNode().Get<RaceEffectController>();
  myAnimator = GetNode().GetInTree<Animator>();
  myAnimator->OnEvent("JumpFly", *this, &RiderControll::JumpFly);
  myAnimator->OnEvent("GoalInCeremonyAnimation", *this, &RiderControll::GoalInCeremonyAnimation);
  myAnimator->OnEvent("GrindOut", *this, &RiderControll::GrindOut);
  myAnimator->OnEvent("TrickyWayPoint", *this, &RiderControll::TrickyWayPoint);
}

// Has to run before OnStart, which disables the component when playerData is still unset.
void RiderControll::Init_PlayerParts(const Node& start, PlayerNum num, int stanbyAniIdx, int multyModeClothIdx) {
  playerNum = num;
  playerData = CragfallRider::Instance()->GetPlayerData(num);
  if (effectController) effectController->playerData = playerData;
  iStanbyAniIdx = stanbyAniIdx;
  bike.Set_Place(start.Position(), start.Rotation());
  Progress_DressPlayer(GetNode(), multyModeClothIdx);
}

// The stats passed in count only outside the multiplayer and tutorial modes, which bring fixed
// ones.
void RiderControll::Init_LvPerInGameStat(const InGameStatData& stat) {
  switch (CragfallRider::Instance()->gameMode) {
    case RIDING_GAME_MODE::MULTY_GAME: curLvPerInGameStat = kMultyGameStats; break;
    case RIDING_GAME_MODE::TUTORIAL: curLvPerInGameStat = {40, 230, 10, 4, 4, 1}; break;
    default: curLvPerInGameStat = stat;
  }
}

void RiderControll::OnStart() {
  // Outside a race the bike is only a model.
  if (!playerData) return SetEnabled(false);
  GetNode().Get<ProgressTracker>()->lookAheadDistance = kTargetLookAhead;
  bike.body.interpolate = true;

  switch (CragfallRider::Instance()->gameMode) {
    case RIDING_GAME_MODE::TUTORIAL: boostGage = 0; break;
    case RIDING_GAME_MODE::BRAKE_MODE_GAME: boostGage = kBrakeModeGauge; break;
    default: boostGage = Get_MaxBoosterGage() * kStartingGaugeShare;
  }
  myAnimator->Play(fmt::format("Ready0{}", iStanbyAniIdx));
  // The bike waits for the start on its box, with both wheel colliders off.
  Set_BikeCollider(false);
  effectController->Init_Effects();
  for (KeptEffect* effect : {&brakeEffect, &effHighSpeed, &boosterEff}) effect->Init(GetNode());
  boosterTailEff.Init(*boneHandle);

  camBasePos = CameraMgr::Instance()->GetCamBasePos(playerNum);
  if (camBasePos) camBasePos->GetNode().SetLocalRotation(GetNode().LocalRotation());
  PlayUIManager::Instance()->SetSpeedLabel(playerNum, 0);

  PlayerEvents::Get().trickMatched.Connect(*this, [this](const SkillDataInfo& trick) {
    // Matched tricks are dropped unless the rider is riding and short of the goal, and only the
    // first player's bike answers them.
    const bool riding = playerData->Check_RiderState(RideMode::RideBike) && !goalIn;
    if (riding && playerNum == PlayerNum::Player_Num1) Progress_SkillPlay(trick);
  });
}

void RiderControll::Progress_StartRacing() { CallAfter(kStartDelay, &RiderControll::Progress_StartRacingFunc); }

void RiderControll::Progress_StartRacingFunc() {
  ridingSoundNormal->Play();
  myAnimator->SetBool("GameStart", true);
  // A jumpPower of 10 gives 1 + 10 = 11, before the time scale.
  const float push = (curLvPerInGameStat.jumpPower * 0.1f + 10) * Run::Current().timeScale;
  bike.body.AddForce(GetNode().Forward() * push, ForceMode::Impulse);
}

// The early returns are in order of precedence. A pause freezes everything, the countdown holds
// the bike at zero velocity, and a bike past the goal coasts on even while the race is ending,
// because goalIn is tested first. A fallen rider gets only sound, effects and the HUD report.
void RiderControll::OnUpdate() {
  const CragfallRider& race = *CragfallRider::Instance();
  if (Check_RacePaused()) return;
  if (race.Check_RacingState(RacingState::Racing_Start)) return bike.body.SetVelocity(Vec3(0));
  if (goalIn) return Progress_Coast();
  if (race.Check_RacingState(RacingState::Racing_Ending)) return;
  if (fallBike) {
    Refresh_SoundAndEffects();
    return Progress_Report();
  }

  // Comes first because it updates airDelayTime, which Check_IsAir reads in later steps of the
  // same frame.
  Progress_AirCheck();
  Progress_SkillState();
  Progress_Invulnerability();
  Progress_Boost();
  Progress_ChargeBoost();
  Refresh_AnimationParameters();
  Refresh_SoundAndEffects();
  // A rider holding the brake may stand still without being put back, but too long off the ground
  // still counts.
  if (stuckWatch.Check_Stuck(bike, /*mayStandStill=*/brake)) Progress_Respawn();

  Progress_Drive();
  Progress_Attitude();
  Progress_Report();
}

void RiderControll::Progress_Report() {
  if (!reportTick.Tick()) return;
  PlayUIManager::Instance()->SetSpeedLabel(playerNum, static_cast<int>(Get_CurrentSpeed()));
  Progress_ReportRankWeight();
}

// A held side stays set until a 0 arrives. Left (-1.5) sets left; a following right (1.5) keeps
// it, as the value is not 0, and sets right too, which is what Check_IsWilly looks for. Releasing
// either button sends 0 and clears both. In the air fSteer becomes 0, though the two flags are
// still updated.
void RiderControll::Set_Steer(float value) {
  left = left ? value != 0 : value <= -1;
  right = right ? value != 0 : value >= 1;
  fSteer = Check_IsAir() ? 0 : value;
}

void RiderControll::Set_Brake(bool held) {
  brake = held;
  // Only letting go of a straight brake needs a trigger here, and only while its animation is
  // playing.
  if (held || fSteer != 0 || !myAnimator->IsIn("StrateBrake")) return;
  myAnimator->SetTrigger(boostUp ? "BoosterStartTrigger" : "StrateBrakeEndTrigger");
}

bool RiderControll::Check_IsAir() { return !Check_IsGround() && airDelayTime > kAirborneAfter; }

bool RiderControll::Check_IsHighSpeed() const { return Get_CurrentSpeed() >= kHighSpeed; }

// modiSpeed is a percentage: a bikeTopSpeed of 40 with a modiSpeed of 10 gives 44.
float RiderControll::Get_StatMaxSpeed() const { return curLvPerInGameStat.bikeTopSpeed * (1 + modiSpeed * 0.01f); }

int RiderControll::Get_CharacterID() const { return playerData->characterID; }

void RiderControll::Progress_AirCheck() {
  airDelayTime = Check_IsGround() ? 0 : airDelayTime + DeltaTime();
  // The jump animations count at once, without waiting for airDelayTime to pass 0.4 seconds.
  if (!Check_IsAir() && !myAnimator->IsIn("jumping") && !myAnimator->IsIn("normalJumping")) return;
  const Vec3 velocity = bike.body.Velocity();
  // Caps only the climb: a vertical speed of 8 becomes 5, while -12 stays as it is.
  bike.body.SetVelocity({velocity.x, std::min(velocity.y, kFastestClimb), velocity.z});
}

void RiderControll::Progress_Drive() {
  const float torque = curLvPerInGameStat.ZTH;
  WheelCollider& rear = bike.rearWheel;
  // Braking needs a wheel on the ground. In the air the other branch runs even with the brake
  // held, which restores the grip and the riding centre of mass and so ends a drift.
  if (brake && Check_IsGround()) {
    Progress_Brake();
  } else {
    rear.motorTorque = Check_ReachLimitSpeed() && !boostUp ? 0 : torque;
    rear.brakeTorque = 0;
    Set_RearStiffness(kGripStiffness);
    bike.body.centerOfMass = kRidingCenterOfMass;
  }
  // Adds a second share while the bike is moving below its limit. Off the brake, a ZTH of 100
  // gives 200 then, 100 from a standstill, 100 at the limit under boost and 0 there without it.
  // Both branches above assign motorTorque afresh, so the sum does not grow from frame to frame.
  if (!Check_ReachLimitSpeed() && !Check_IsStop()) rear.motorTorque += torque;
  // A button press gives fSteer 1.5, so the wheel turns to one and a half times
  // NormalMaxSteerAngle.
  bike.frontWheel.steerAngle = fSteer * Defines::RiderSteerAngle::NormalMaxSteerAngle;
}

void RiderControll::Progress_Brake() {
  WheelCollider& rear = bike.rearWheel;
  rear.motorTorque = 0;
  rear.brakeTorque = curLvPerInGameStat.ZTH;
  if (fSteer == 0) {
    // Without steering the brake scales with the speed and with the progress of the current
    // animation state, so it bites harder as that state plays on and eases as the bike slows.
    rear.brakeTorque *= Get_CurrentSpeed() * myAnimator->State().normalizedTime;
    return;
  }
  Set_RearStiffness(kDriftStiffness);
  // The centre of mass doubles as the mark of a running drift. The trigger fires only in the frame
  // that changes it, and can fire again once Progress_Drive has put the riding centre back.
  if (std::exchange(bike.body.centerOfMass, kDriftCenterOfMass) != kDriftCenterOfMass) {
    myAnimator->SetTrigger(fSteer > 0 ? "DriftRightStartTrigger" : "DriftLeftStartTrigger");
  }
  // Only the sign of fSteer matters: with fDriftAngle at 10, a steer of 1.5 gives 10 and -1.5
  // gives -10.
  bike.body.AddTorque(kUp * std::copysign(fDriftAngle, fSteer), ForceMode::Acceleration);
}

void RiderControll::Set_RearStiffness(float stiffness) {
  bike.rearWheel.forwardFriction.stiffness = bike.rearWheel.sidewaysFriction.stiffness = stiffness;
}

void RiderControll::Progress_Attitude() {
  constexpr float kMaxRoll = Defines::BikeTurnAngleNum::NormalRollAngle;
  Vec3 euler = GetNode().LocalEuler();
  // DeltaAngle turns a roll of 350 into -10; clamped as 350 it would flip to the opposite limit.
  // Without a boost the bike is held upright.
  euler.z = boostUp ? std::clamp(DeltaAngle(0, euler.z), -kMaxRoll, kMaxRoll) : 0;
  if (Check_IsAir() && euler.x > kSteepestNoseDown && euler.x < kSteepestNoseUp) {
    // Pitches between 35 and 330 are eased to the limit on their own side: 60 goes towards 35, and
    // 300 towards 330. With a frame of 0.02 seconds the step is 8 percent of the gap, so 60
    // becomes 58.
    euler.x = Lerp(euler.x, euler.x < 90 ? kSteepestNoseDown : kSteepestNoseUp, kPitchRecovery * DeltaTime());
  }
  GetNode().SetLocalEuler(euler);
}

}  // namespace game
