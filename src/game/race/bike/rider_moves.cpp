// Boost, jump, tricks and crashes of the player's bike.
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/racing/progress_tracker.h"
#include "engine/racing/spline_mover.h"
#include "game/player/item_db.h"
#include "game/race/bike/rider_controll.h"
#include "game/race/bike/rider_crash_sensor.h"
#include "game/race/camera/camera_rig.h"
#include "game/race/camera/flexible_cam.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/services/sound_mgr.h"
#include "game/tables/defines.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

// Needed only to start a boost, not to keep it burning. With a full gauge of 100, exactly 20 is
// refused and anything above it will do.
constexpr float kLeastGaugeShare = 0.2f;
constexpr float kChargeRate = 3, kSteeringChargeRate = 5;

constexpr int kBaseHealthPoints = 10;
constexpr float kInvulnerableSeconds = 1;
constexpr float kCrashShove = 2;
constexpr float kSpeedKeptInCrash = 0.33f;
constexpr int kCrashEffectSeconds = 2;

constexpr float kGrindOutSpeed = 20;
constexpr float kGrindOutDamping = 5;
constexpr float kGrindSpeedGain = 2;

float TimeScale() { return Run::Current().timeScale; }

// A wall has its own pair of effects whatever the side. Against anything else, a front hit shares
// the pair of the left side.
EffectMgr::EFFECT_TYPE DrawCrashEffect(RiderCrashSide side, bool bCrashWall) {
  const bool first = GameRandom().Range(1, 3) == 1;
  if (bCrashWall) return first ? EffectMgr::PLAYSCENE_RIDE_HIT_WALL_01 : EffectMgr::PLAYSCENE_RIDE_HIT_WALL_02;
  if (side == RiderCrashSide::CrashSide_Right) {
    return first ? EffectMgr::PLAYSCENE_RIDE_CRASH_R_01 : EffectMgr::PLAYSCENE_RIDE_CRASH_R_02;
  }
  return first ? EffectMgr::PLAYSCENE_RIDE_CRASH_L_01 : EffectMgr::PLAYSCENE_RIDE_CRASH_L_02;
}

}  // namespace

// The modifier is in percent: a maxPower of 100 with a modiBooster of 20 holds 120.
float RiderControll::Get_MaxBoosterGage() const { return curLvPerInGameStat.maxPower * (1 + modiBooster * 0.01f); }

float RiderControll::Get_ClampBooster01() const { return InverseLerp(0, Get_MaxBoosterGage(), boostGage); }

void RiderControll::Set_AddBoosterEnergy(float points) {
  boostGage = std::min(boostGage + points, Get_MaxBoosterGage());
}

void RiderControll::Progress_StartBoost() {
  if (boostUp || goalIn || !CragfallRider::Instance()->Check_RacingState(RacingState::Raicng_Riding)) return;
  if (boostGage <= Get_MaxBoosterGage() * kLeastGaugeShare) return;
  boostUp = true;
  PlayUIManager::Instance()->Set_HighSpeedEffect(playerNum, true);
  Set_BoostEffects(true);
}

// In the air a boost is suspended: it burns nothing, pushes nothing and does not end. On the
// ground the burn comes before the brake test, so the frame that brakes still costs energy.
void RiderControll::Progress_Boost() {
  if (!boostUp || Check_IsAir()) return;
  boostGage = std::max(0.0f, boostGage - kBoostBurnRate * DeltaTime());
  // The clamp above stores exactly 0 when the gauge runs out, so the comparison is reliable. The
  // boost's effects are hidden by the next Progress_ChargeBoost.
  if (boostGage == 0 || brake) {
    boostUp = false;
    if (flexibleCam) flexibleCam->SetCameraFileOfView();
    return;
  }
  bike.body.AddForce(GetNode().Forward() * (Defines::BoostSpeedVal::SpeedVal * TimeScale()), ForceMode::Acceleration);
  if (flexibleCam) flexibleCam->SetBoostCameraFiledOfView();
}

// Steering fills the gauge faster: with a powerCharge of 2 it gains 6 a second riding straight and
// 10 a second in a bend. Nothing is gained during a boost.
void RiderControll::Progress_ChargeBoost() {
  if (boostUp) return;
  Set_AddBoosterEnergy((fSteer != 0 ? kSteeringChargeRate : kChargeRate) * curLvPerInGameStat.powerCharge *
                       DeltaTime());
  Set_BoostEffects(false);
}

void RiderControll::Set_BoostEffects(bool on) {
  boosterEff.Show(&GetNode(), on);
  boosterTailEff.Show(boneHandle.Get(), on);
}

void RiderControll::Progress_UseSpeedItem() {
  bike.body.SetVelocity(Normalized(bike.body.Velocity()) * curLvPerInGameStat.bikeTopSpeed);
}

// Forgets the last trick and its success before the new jump, so that an old result cannot be
// rewarded on the next landing.
void RiderControll::Progress_LeaningForTheJump() {
  if (Check_IsAir()) return;
  myAnimator->SetBool("Jump", true);
  myAnimator->SetBool("NotJump", false);
  Init_SkillParameter();
}

void RiderControll::Progress_Jump() {
  myAnimator->SetBool("Jump", false);
  myAnimator->SetBool("NotJump", false);
  // Should no jump follow, nothing else would narrow the boost's view again.
  if (std::exchange(boostUp, false) && flexibleCam) flexibleCam->SetCameraFileOfView();
}

// The part that depends on speed is clamped before the jump power is added. At a speed of 20 with
// a power of 2, the lift is 0.4 + 2.1 + 2 = 4.5 and the forward push 0.6 + 1 = 1.6. The cap of 4
// is met at a speed of 95.
void RiderControll::JumpFly() {
  curSkillDataInfo.skill = RudozSkill::SKILL_NONE;
  const float power = curLvPerInGameStat.jumpPower;
  const float lift = std::clamp(Get_CurrentSpeed() * 0.02f + 2.1f, 0.0f, 4.0f) + power;
  const Vec3 push = GetNode().Up() * lift + GetNode().Forward() * (power * 0.3f + 1);
  bike.body.AddForce(push * TimeScale(), ForceMode::VelocityChange);
}

void RiderControll::Set_JumpCamera(bool on) {
  if (camBasePos) camBasePos->SetJumpCam(on);
}

void RiderControll::Progress_SkillPlay(const SkillDataInfo& info) {
  curSkillDataInfo = info;
  myAnimator->SetTrigger(info.strAniTriggerName);
}

// Clears only the skill and leaves iItemID, which Progress_SkillReward still needs to find out
// what to pay. The collider comes back on whether or not there was a trick.
void RiderControll::Progress_SkillState() {
  if (curSkillDataInfo.skill != RudozSkill::SKILL_NONE && skillSuccess && Check_IsGround()) {
    myAnimator->SetTrigger("SkillSuccessTrigger");
    curSkillDataInfo.skill = RudozSkill::SKILL_NONE;
  }
  Set_BikeCollider(true);
}

// RudozSkillState calls this on every update. Taking the skill out by exchange counts the failure
// and emits it once, though the trigger is set again on each call until the state is left.
void RiderControll::Progress_SkillFail() {
  if (!Check_IsGround() || skillSuccess) return;
  if (std::exchange(curSkillDataInfo.skill, RudozSkill::SKILL_NONE) != RudozSkill::SKILL_NONE) {
    ItemDB::Get_CharacterDB()->Add_StatisticsValue(E_STATISTICS_KEY::KEY_SKILL_FAIL, 1);
    onTrickFailed.Emit();
  }
  myAnimator->SetTrigger("FailSkillTrigger");
  Progress_ResetSkillTriggers();
}

// Takes the ID and empties the record in one step. A trick without a table row pays no energy, but
// still counts in the statistics and is still reported as landed.
void RiderControll::Progress_SkillReward() {
  const int skillID = std::exchange(curSkillDataInfo, {.skill = RudozSkill::SKILL_NONE}).iItemID;
  ItemDB::Get_CharacterDB()->Add_StatisticsValue(E_STATISTICS_KEY::KEY_SKILL_SUCCES, 1);
  if (const SkillBuyPointData* row = Tables().GetSkillBuyPointData(skillID)) {
    // At the trick's own tier, as the skill popup sells it: paying every tier the first one's would make each
    // upgrade bought there worth nothing in the race.
    const int tier = ItemDB::Get_CharacterDB()->skillManager.Get_SkillTier(skillID);
    // The clamp keeps the lookup within the tiers: a tier of 0 is paid as tier 1.
    Progress_SuccessSkillGetBoostGage(
        static_cast<float>(row->Get_SkillPower(std::clamp(tier, 1, SkillManager::kMaxTier))));
  }
  onTrickLanded.Emit(skillID);
}

void RiderControll::Init_SkillParameter() {
  curSkillDataInfo.skill = RudozSkill::SKILL_NONE;
  skillSuccess = false;
  Progress_ResetSkillTriggers();
}

// The number is padded to two digits, from RudozSkill01Trigger upwards, and must match the
// animator's names.
void RiderControll::Progress_ResetSkillTriggers() {
  for (int i = 1; i <= SkillManager::kSkillCount; ++i) {
    myAnimator->ResetTrigger(fmt::format("RudozSkill{:02}Trigger", i));
  }
}

// Multiplies before dividing, in whole numbers: a modiHP of 25 gives 10 * 125 / 100 = 12, the half
// being dropped.
int RiderControll::Get_MaxHealthPoint() const { return kBaseHealthPoints * (100 + static_cast<int>(modiHP)) / 100; }

// Health is counted in crashes: 3 of 10 leave 0.7.
float RiderControll::Get_ClampHp01() const {
  return 1 - InverseLerp(0, static_cast<float>(Get_MaxHealthPoint()), static_cast<float>(iCrashCount));
}

// A sensor that reports a crash switches them all off through Progress_RiderCrash, so one
// collision is not counted for two sides.
void RiderControll::OnCollision(const Collision& collision) {
  if (goalIn || fallBike) return;
  for (const auto& sensor : crashSensors) {
    if (sensor->IsShown()) sensor->Progress_Sense(collision);
  }
}

// isDamaged shuts out further crashes until Progress_Invulnerability clears it. The blow is
// counted and shown first, then the bike is turned and slowed, and only then is the health tested,
// so that a respawn has the last word on where it stands.
void RiderControll::Progress_RiderCrash(RiderCrashSide side, bool bCrashWall) {
  if (std::exchange(isDamaged, true)) return;
  const CragfallRider& race = *CragfallRider::Instance();
  invisibleTime = 0;
  // The tutorial counts no crashes, so crashing there does not use up health.
  if (!race.Check_GameMode(RIDING_GAME_MODE::TUTORIAL)) ++iCrashCount;
  SoundMgr::Play(SoundMgr::bikeCrashSound);
  if (side == RiderCrashSide::CrashSide_Right || side == RiderCrashSide::CrashSide_Left) {
    const bool onRight = side == RiderCrashSide::CrashSide_Right;
    bike.body.AddForce(kRight * ((onRight ? -kCrashShove : kCrashShove) * TimeScale()), ForceMode::Impulse);
    myAnimator->SetTrigger(onRight ? "DamageRightTrigger" : "DamageLeftTrigger");
  } else {
    myAnimator->SetTrigger("DamageFrontTrigger");
  }
  EffectMgr::GetInstance().FireEffectByDeadTime(DrawCrashEffect(side, bCrashWall), &GetNode(), kCrashEffectSeconds);
  Set_DamageSensorActive(false);

  // Outside the slalom the bike is turned towards the progress tracker's target, so that it leaves
  // the wall facing along the course.
  if (!race.Check_GameMode(RIDING_GAME_MODE::SLARUM_MODE_GAME)) {
    GetNode().LookAt(GetNode().Get<ProgressTracker>()->target->Position());
    // The blow's spin would turn it away again.
    bike.body.SetAngularVelocity(Vec3(0));
  }
  bike.body.SetVelocity(bike.body.Velocity() * kSpeedKeptInCrash);
  onCrash.Emit();
  // With 10 health points the tenth counted crash gets past this line; the count starts afresh and
  // the bike is put back.
  if (iCrashCount < Get_MaxHealthPoint()) return;
  iCrashCount = 0;
  Progress_Respawn();
}

// The timer runs only while isDamaged is set, as the test stops before the addition otherwise.
// Progress_RiderCrash starts it at 0.
void RiderControll::Progress_Invulnerability() {
  if (!isDamaged || (invisibleTime += DeltaTime()) < kInvulnerableSeconds) return;
  isDamaged = false;
  Set_DamageSensorActive(true);
}

void RiderControll::Set_DamageSensorActive(bool active) {
  for (const auto& sensor : crashSensors) sensor->GetNode().SetActive(active);
}

void RiderControll::GrindOut() {
  myAnimator->ResetTrigger("GrindAirStartTrigger");
  myAnimator->SetTrigger("GrindEndTrigger");
  // Must come before the push below, since a kinematic body does not respond to forces.
  bike.body.isKinematic = false;
  if (camBasePos) camBasePos->damping = kGrindOutDamping;
  bike.body.AddForce(GetNode().Forward() * (kGrindOutSpeed * TimeScale()), ForceMode::VelocityChange);
}

// Speeds up at waypoints in the second half only. The division is whole: with 9 waypoints, index 4
// gains nothing and index 5 is the first to gain.
void RiderControll::TrickyWayPoint() {
  SplineMover& mover = *GetNode().Get<SplineMover>();
  if (mover.WaypointIndex() > mover.WaypointCount() / 2) mover.speed += kGrindSpeedGain;
}

}  // namespace game
