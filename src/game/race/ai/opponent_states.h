// The behaviours on the states of a computer rider: its tricks, its falls and its drifts.
#pragma once

#include "game/race/ai/opponent_control.h"
#include "game/race/bike/racer_state.h"

namespace game {

using OpponentState = RacerState<OpponentControl>;

// Riding: the bike is on its wheels and ready for the next jump.
class AIRideBikeState : public OpponentState {
  void Enter(OpponentControl& rival) override;
};

// The take-off for a trick, by its RudozSkill id.
class AiSkillJumpStartState : public OpponentState {
 public:
  explicit AiSkillJumpStartState(int skill = RudozSkill::SKILL_01) : skill(skill) {}

 private:
  void Enter(OpponentControl& rival) override { rival.curSkill = skill; }

  int skill;
};

// Any trick. It fails if both wheels touch the ground meanwhile.
class AISkill01State : public OpponentState {
  void Enter(OpponentControl&) override { bFailSkill = false; }
  void Update(OpponentControl& rival, const StateInfo&) override;

  bool bFailSkill = false;
};

// The landing.
class AIJumpEndState : public OpponentState {
  void Enter(OpponentControl& rival) override;
};

// Pays the trick.
class AISkillSuccess : public OpponentState {
  void Enter(OpponentControl& rival) override;
  void Exit(OpponentControl& rival) override { rival.animator->ResetTrigger("SkillSuccessTrigger"); }
};

class AICrashNormalState : public OpponentState {
  void Enter(OpponentControl& rival) override { rival.Set_ActiveWheelColliders(false); }
};

template <EffectMgr::EFFECT_TYPE kDust, EffectMgr::EFFECT_TYPE kSparks>
class DriftAI : public OpponentState {
  void Enter(OpponentControl& rival) override {
    for (KeptEffect& effect : driftEffects) effect.Show(&rival.GetNode());
  }
  void Exit(OpponentControl&) override {
    for (KeptEffect& effect : driftEffects) effect.Hide();
  }

  KeptEffect driftEffects[2] = {kDust, kSparks};
};
using DriftLeftAI = DriftAI<EffectMgr::PLAYSCENE_DRIFT_LEFT_HIGHSPEED_01, EffectMgr::PLAYSCENE_DRIFT_LEFT_HIGHSPEED_02>;
using DriftRightAI =
    DriftAI<EffectMgr::PLAYSCENE_DRIFT_RIGHT_HIGHSPEED_01, EffectMgr::PLAYSCENE_DRIFT_RIGHT_HIGHSPEED_02>;

}  // namespace game
