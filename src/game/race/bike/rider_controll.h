// The player's bike. It turns the five buttons and the rider's stats into motion (rider_controll.cpp), boosts, jumps,
// does tricks and crashes (rider_moves.cpp), tells the animation, the sounds and the effects what it is doing
// (rider_display.cpp), and is put back on the course and ends its race (rider_finish.cpp).
#pragma once

#include "game/player/skill_manager.h"
#include "game/race/bike/bike_rules.h"
#include "game/race/bike/kept_effect.h"
#include "game/race/race_clock.h"
#include "game/race/racer.h"
#include "game/tables/race_rows.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class CamBasePos;
class PlayerRaceData;
class RaceEffectController;
class RiderCrashSensor;

// In a race between players all have the same stats.
inline const InGameStatData kMultyGameStats{43.6f, 211.6f, 16, 3.51096f, 6.72f, 1.86f};

// In that outfit of the races between players, or without one in the current rider's own gear.
void Progress_DressPlayer(Node& rider, int multyModeClothIdx);

class RiderControll : public PlayerBike, public ContactListener {
 public:
  explicit RiderControll(const BikeParts& parts) : bike(parts) {}

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnCollision(const Collision& collision) override;

  void Init_PlayerParts(const Node& start, PlayerNum num, int stanbyAniIdx, int multyModeClothIdx) override;
  void Init_LvPerInGameStat(const InGameStatData& stat) override;
  void Progress_StartRacing() override;

  // -1.5 for a press of left, 1.5 for one of right, 0 for a release of either.
  void Set_Steer(float value) override;
  void Set_Brake(bool held) override;

  bool Check_IsGround() const override { return bike.Check_EitherWheelGrounded(); }
  // Only once both wheels have been off the ground for a while, so that a bump is no flight.
  bool Check_IsAir() override;
  float Get_CurrentSpeed() const override { return bike.Get_Speed(); }
  bool Check_IsHighSpeed() const;
  float Get_StatMaxSpeed() const;
  bool Check_ReachLimitSpeed() const { return Get_CurrentSpeed() >= Get_StatMaxSpeed(); }
  bool Check_IsStop() const { return bike.body.Speed() <= 1; }
  bool Check_IsDrift() const { return isDrift; }
  // Both steering buttons are held.
  bool Check_IsWilly() const { return left && right; }
  // Knocked sideways or thrown off; a blow from the front is not counted.
  bool Check_IsDamageState() const;
  void Set_BikeCollider(bool onWheels) { bike.Set_OnWheels(onWheels); }

  void Progress_StartBoost() override;
  void Set_AddBoosterEnergy(float points) override;
  // A landed trick's reward.
  void Progress_SuccessSkillGetBoostGage(float gage) { Set_AddBoosterEnergy(gage); }
  bool Check_IsBoost() const { return boostUp; }
  float Get_LeftBoosterGage() const { return boostGage; }
  float Get_BoosterPercentage() const { return boostGage * 0.01f; }
  float Get_MaxBoosterGage() const;
  float Get_ClampBooster01() const override;
  void Progress_UseSpeedItem() override;

  // The press and the release of the jump button, and the push that the jump's animation gives.
  void Progress_LeaningForTheJump() override;
  void Progress_Jump() override;
  void JumpFly();
  void Set_JumpCamera(bool on);

  void Progress_SkillPlay(const SkillDataInfo& info);
  // The trick's animation has ended in the air.
  void Progress_SuccessSkill() { skillSuccess = true; }
  // Fails a trick that is still playing on the ground; otherwise does nothing.
  void Progress_SkillFail();
  // Pays the trick that has been landed, and forgets it.
  void Progress_SkillReward();
  void Init_SkillParameter();
  void Progress_ResetSkillTriggers();

  void Progress_RiderCrash(RiderCrashSide side, bool bCrashWall);
  void Reset_CrashCount() override { iCrashCount = 0; }
  int Get_MaxHealthPoint() const;
  float Get_ClampHp01() const override;

  void Progress_Respawn() override;
  // Puts a bike that has fallen hard back on the course.
  void Check_CarryBike() { Progress_Respawn(); }
  // The wheel colliders hang under the frame's wheel parents or under the skeleton's, and sit square in either.
  void Progress_ResetTrasnformWheelCollider();
  void Progress_WheelColliderParentChage();
  void Progress_WheelColliderReinstatement();
  void Progress_GoalIn() override;
  void Progress_Win() override;
  void Progress_Defeat() override;
  void GoalInCeremonyAnimation();
  // The ends of the slalom and the brake mode.
  void Progress_ModeSuccess() { Progress_ModeEnd(true); }
  void Progress_ModeFail() { Progress_ModeEnd(false); }

  // Animation events of a grind: the end of the rail, and each of its waypoints.
  void GrindOut();
  void TrickyWayPoint();

  int Get_CharacterID() const;

  const BikeParts bike;
  Handle<Animator> myAnimator;
  Handle<PlayerRaceData> playerData;
  InGameStatData curLvPerInGameStat;
  SkillDataInfo curSkillDataInfo{.skill = RudozSkill::SKILL_NONE};
  // The rider is down, and nothing is driven until the respawn.
  bool fallBike = false;

  // Set by the template.
  std::vector<Handle<RiderCrashSensor>> crashSensors;
  Handle<Node> boneHandle, boneHead, boneFrame, boneLFoot, boneRFoot, boneSpine;
  Handle<AudioSource> ridingSoundNormal, ridingSoundFast;
  // Where the wheel colliders can hang; each must be below the bike. Without them the wheels stay where they are.
  Handle<Node> frontWheelObjParent, backWheelObjParent, frontWheelBoneFrameParent, backWheelBoneFrameParent;
  float volumSet = 0.3f;
  // How hard a drift swings the tail, in radians a second squared.
  float fDriftAngle = 10;

 private:
  void Progress_StartRacingFunc();
  // The speed and the rank weight, to the HUD.
  void Progress_Report();
  void Progress_AirCheck();
  void Progress_Drive();
  void Progress_Brake();
  void Set_RearStiffness(float stiffness);
  void Progress_Attitude();

  void Progress_SkillState();
  void Progress_Invulnerability();
  void Set_DamageSensorActive(bool active);
  void Progress_Boost();
  void Progress_ChargeBoost();
  void Set_BoostEffects(bool on);

  void Refresh_Drift();
  void Refresh_AnimationParameters();
  void Refresh_SoundAndEffects();
  void Progress_StopSoundAndEffects();

  void Progress_Coast();
  void Progress_RaceOver(bool won);
  void Progress_ModeEnd(bool success);
  void Set_WheelParents(Node* front, Node* back);
  Routine Progress_ModeEndRoutine(bool success);

  Handle<CamBasePos> camBasePos;
  Handle<RaceEffectController> effectController;
  int iStanbyAniIdx = 1;

  float fSteer = 0;
  bool left = false, right = false, brake = false;
  float airDelayTime = 0;
  bool isDrift = false;
  float driftSide = 0;
  float driftDelayTime = 0;

  bool boostUp = false;
  float boostGage = 0;
  bool skillSuccess = false;
  int iCrashCount = 0;
  bool isDamaged = false;
  float invisibleTime = 0;
  bool bModeSuccess = false;

  KeptEffect boosterEff{EffectMgr::PLAYSCENE_BOOSTER}, boosterTailEff{EffectMgr::PLAYSCENE_BOOSTER_TAIL};
  KeptEffect brakeEffect{EffectMgr::PLAYSCENE_RIDE_BRAKE_HIGH}, effHighSpeed{EffectMgr::PLAYSCENE_RIDE_HIGH_SPEED};
  StuckWatch stuckWatch;
  SeventhFrame reportTick;
};

}  // namespace game
