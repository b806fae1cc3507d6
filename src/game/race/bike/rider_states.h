// The behaviours on the states of the player's rider: they tie its animation to the jump, the tricks and the falls.
#pragma once

#include <vector>

#include "game/race/bike/racer_state.h"
#include "game/race/bike/rider_controll.h"

namespace game {

using RiderState = RacerState<RiderControll>;

// The pose before the start. When it ends the bike comes onto its wheels.
class RiderStandByState : public RiderState {
  void Exit(RiderControll& rider) override { rider.Set_BikeCollider(true); }
};

class JumpReadyState : public RiderState {
  void Exit(RiderControll& rider) override { rider.myAnimator->SetBool("NotJump", true); }
};

// Opens the trick window.
class JumpStartState : public RiderState {
  void Enter(RiderControll& rider) override;
  void Exit(RiderControll& rider) override;

  KeptEffect jumpEffects[2] = {EffectMgr::PLAYSCENE_RIDE_JUMP_START_FLATLAND_01,
                               EffectMgr::PLAYSCENE_RIDE_JUMP_START_FLATLAND_02};
};

// Frees the body's axes at the top of the jump.
class JumpingState : public RiderState {
  void Enter(RiderControll&) override { bHighest = false; }
  void Update(RiderControll& rider, const StateInfo&) override;

  bool bHighest = false;
};

// The landing.
class JumpEndState : public RiderState {
  void Enter(RiderControll& rider) override;
  void Exit(RiderControll& rider) override;

  KeptEffect jumpEndEffect{EffectMgr::PLAYSCENE_RIDE_JUMP_END};
};

// One of the ten tricks, by its RudozSkill id. It fails if a wheel touches the ground meanwhile.
class RudozSkillState : public RiderState {
 public:
  explicit RudozSkillState(int skill) : skill(skill) {}

 private:
  void Enter(RiderControll& rider) override;
  void Update(RiderControll& rider, const StateInfo&) override;
  void Exit(RiderControll& rider) override;

  int skill;
  std::vector<Handle<EffectObj>> skillEffects;
};

// A trick that comes this far has succeeded.
class SkillEndState : public RiderState {
  void Enter(RiderControll& rider) override { rider.Progress_SuccessSkill(); }
};

// Pays the trick.
class SkillSuccess : public RiderState {
  void Enter(RiderControll& rider) override;
};

// The rider is down for as long as the state lasts, and then respawns.
class CrashNormalState : public RiderState {
  void Enter(RiderControll& rider) override;
  void Exit(RiderControll& rider) override;
};

// The rider is stunned, and respawns just before the state's end.
class BikeFallCritialState : public RiderState {
  void Enter(RiderControll& rider) override;
  void Update(RiderControll& rider, const StateInfo& state) override;
  void Exit(RiderControll&) override { stunEffect.Hide(); }

  KeptEffect stunEffect{EffectMgr::PLAYSCENE_RIDE_STUN};
  bool stateCrash = false;
  float stateTime = 0;
};

}  // namespace game
