/*
 * Follows a computer rider's trick to its end: touching down during the trick fails it, one still
 * set at the landing earns boost, and riding again clears leftover triggers.
 */
#include "game/race/ai/opponent_states.h"

#include "game/race/cragfall_rider.h"

namespace game {

void AIRideBikeState::Enter(OpponentControl& rival) {
  if (!rival.Check_WheelColliderActive()) rival.Set_ActiveWheelColliders(true);
  rival.Progress_EndJump();
  rival.animator->ResetTrigger("FallToGroundTrigger");
  rival.animator->ResetTrigger("SkillSuccessTrigger");
}

void AISkill01State::Update(OpponentControl& rival, const StateInfo&) {
  // The exchange runs only once grounded, so one trick fails at most once.
  if (rival.Check_Ground() && !std::exchange(bFailSkill, true)) rival.Progress_FailSkill();
}

void AIJumpEndState::Enter(OpponentControl& rival) {
  if (rival.curSkill != RudozSkill::SKILL_NONE) rival.Progress_SkillSuccess();
}

void AISkillSuccess::Enter(OpponentControl& rival) {
  // Taking the skill out while paying it leaves nothing to pay twice.
  rival.Progress_AddBoostGage(
      CragfallRider::Get_SkillBoostEnergy(std::exchange(rival.curSkill, RudozSkill::SKILL_NONE)));
}

}  // namespace game
