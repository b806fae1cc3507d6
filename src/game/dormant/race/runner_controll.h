// The player on foot, with the bike on a shoulder. Every race has one, hidden; PlayerRaceData::Set_PlayerMode would
// bring it out, and nothing in the game calls that. It takes the bike's place behind the same five buttons.
#pragma once

#include "game/race/bike/kept_effect.h"
#include "game/race/racer.h"
#include "game/tables/race_rows.h"

namespace engine {
class Animator;
class AudioSource;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace game {

class PlayerRaceData;

class RunnerControll : public PlayerBike {
 public:
  void OnCreate() override;
  // Takes over the bike's save point and gauge, and starts from that save point.
  void OnShow() override;
  void OnFixedUpdate() override;

  // Dresses the runner and hides it.
  void Init_PlayerParts(const Node& start, PlayerNum num, int, int multyModeClothIdx) override;
  void Init_LvPerInGameStat(const InGameStatData& stat) override;

  void Set_Steer(float value) override { steerAmount = value; }
  void Set_Brake(bool held) override { breakAmount = held ? -1 : 0; }
  void Progress_Jump() override { RunnerJump(); }
  void Progress_StartBoost() override { BoostUP(); }
  void RunnerJump();
  // Ends the jump once the feet are down.
  void Progress_Landing();
  // Whatever the gauge holds, and for good.
  void BoostUP();
  void Set_AddBoosterEnergy(float points) override;

  bool Check_IsGround() const override;
  bool Check_IsAir() override { return bJump; }
  bool Check_IsBoost() const { return bBoostUP; }
  float Get_CurrentSpeed() const override;
  float Get_StatMaxSpeed() const { return curLvPerInGameStat.runTopSpeed; }
  bool Check_ReachLimitSpeed() const { return Get_CurrentSpeed() >= Get_StatMaxSpeed(); }
  float Get_StatBoosterChargePerSeconds() const { return curLvPerInGameStat.powerCharge; }
  float Get_MaxBoosterGage() const;
  // Unlike the bike's, out of 100 rather than out of the gauge's maximum.
  float GetBoosterGage() const { return boostGage / 100; }
  float Get_ClampBooster01() const override { return GetBoosterGage(); }
  // What the brake and the steering buttons hold.
  float RunnerBreake() const { return breakAmount; }
  float RunnerTurn() const { return steerAmount; }
  float GetSteer() const { return steerAmount; }
  bool GetGoaln() const { return goalIn; }
  PlayerNum GetPlayerNum() const { return playerNum; }
  void SetRespawnObj(Node& savePoint) { respawnObj = savePoint; }
  void SetRankWeight(int number, Node& marker) { Set_RankWeight(number, marker); }
  // Stops any rise or fall, and keeps the way along the ground.
  void InitUpVelocity();

  void Progress_Respawn() override;
  void Progress_GoalIn() override;
  void Progress_Win() override;
  void Progress_Defeat() override { Progress_Win(); }

  // These concern only a bike.
  void Progress_StartRacing() override {}
  void Progress_LeaningForTheJump() override {}
  void Progress_UseSpeedItem() override {}
  void Reset_CrashCount() override {}
  float Get_ClampHp01() const override { return 0; }

  Handle<Animator> myAnimator;
  InGameStatData curLvPerInGameStat;
  float boostGage = 0;

  // Set by the template.
  Handle<WheelCollider> forGroundCollider;
  Handle<AudioSource> runnerSound;

 private:
  Handle<PlayerRaceData> playerData;
  Handle<Rigidbody> myRigidbody;
  KeptEffect boosterEff{EffectMgr::PLAYSCENE_BOOSTER};
  Vec3 vStartPos{0};
  float steerAmount = 0, breakAmount = 0;
  bool bJump = false, bBoostUP = false;
};

}  // namespace game
