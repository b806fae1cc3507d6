// A computer rider: it boosts at random, jumps and does tricks at the jump markers, is put back when it is stuck, and
// arrives. Its OpponentNavigation steers.
#pragma once

#include "game/race/bike/bike_rules.h"
#include "game/race/bike/kept_effect.h"
#include "game/race/race_clock.h"
#include "game/race/racer.h"
#include "game/tables/race_rows.h"

namespace engine {
class Animator;
class MotorbikeController;
}  // namespace engine

namespace game {

class OpponentNavigation;
class RaceEffectController;

class OpponentControl : public Rival, public ContactListener {
 public:
  // Only the game's own kind is animated, boosts with effects and does tricks; the racing kit's kind just drives.
  enum class AIType { NONE, CRAGFALL_RIDER_AI, KIT_RIDER_AI };

  explicit OpponentControl(const BikeParts& parts) : bike(parts) {}

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollision(const Collision& collision) override;

  void Init_AiData(const AIData& row, Node& start) override;
  void Progress_StartRacing() override;
  void Progress_Respawn() override;
  void Progress_GoalIn() override;
  void Progress_Win() override;
  void Progress_Lose() override;

  // Both wheels.
  bool Check_Ground() const { return bike.frontWheel.IsGrounded() && bike.rearWheel.IsGrounded(); }
  void Set_ActiveWheelColliders(bool on) { bike.Set_OnWheels(on); }
  bool Check_WheelColliderActive() const { return bike.Check_OnWheels(); }
  // The push into the air, at an event of the jump's animation.
  void JumpFly();
  void Progress_SkillSuccess();
  void Progress_FailSkill();
  // Its jump is over, however it ended.
  void Progress_EndJump() { isSkillState = false; }
  void Progress_AddBoostGage(float amount);
  float Get_BoostGage() const { return boostGage; }
  bool Check_IsBoost() const { return boostUp; }

  const BikeParts bike;
  Handle<Animator> animator;
  // Set by the template.
  Handle<Node> boneHandle;
  AIType _aiType = AIType::NONE;
  bool Check_IsRiderAI() const { return _aiType == AIType::CRAGFALL_RIDER_AI; }
  // The RudozSkill that it is performing; the animation's states set it.
  int curSkill = RudozSkill::SKILL_NONE;

 private:
  void Progress_UseBooster();
  void Progress_Booster();
  void Set_Boosting(bool on);
  void Refresh_Animation();
  void Progress_ResetSkillTriggers();
  void Progress_AIGetUp();
  // The animator's, for a rider that has one.
  void Set_Trigger(std::string_view name);
  void Reset_Trigger(std::string_view name);
  void Set_Bool(std::string_view name, bool value);
  void Set_Float(std::string_view name, float value);
  void Play_State(std::string_view name);

  Handle<MotorbikeController> bikeController;
  Handle<OpponentNavigation> navigation;
  Handle<RaceEffectController> effectController;
  const AIData* aiData = nullptr;
  InGameStatData Lvdata;

  float randBoostTime = 0;
  float boostGage = 0;
  bool boostUp = false;
  // From a jump marker to the landing.
  bool isSkillState = false;
  float smoothSteer = 0;
  std::int64_t lastRespawnFrame = -1;
  KeptEffect boosterEff{EffectMgr::PLAYSCENE_BOOSTER}, boosterTailEff{EffectMgr::PLAYSCENE_BOOSTER_TAIL};
  StuckWatch stuckWatch;
  SeventhFrame reportTick;
};

}  // namespace game
