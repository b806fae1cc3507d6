// The behaviours on the states of the runner's machine.
#pragma once

#include "game/dormant/race/runner_controll.h"
#include "game/race/bike/racer_state.h"

namespace game {

using RunnerState = RacerState<RunnerControll>;

class RunState : public RunnerState {
  void Enter(RunnerControll& runner) override;
  void Exit(RunnerControll& runner) override;

  KeptEffect runEffectObj{EffectMgr::PLAYSCENE_RUN};
};

// Paces the flight's clip by the height reached, and leaves a marker there and one on the ground below.
class RunnerJumpStart : public RunnerState {
  void Exit(RunnerControll& runner) override;
};

class RunnerJumpAirState : public RunnerState {
  void Update(RunnerControll& runner, const StateInfo&) override { runner.Progress_Landing(); }
  void Exit(RunnerControll& runner) override { runner.myAnimator->SetFloat("JumpAirSpeed", 1); }
};

class RunnerJumpEndState : public RunnerState {
  void Enter(RunnerControll& runner) override;

  KeptEffect landing{EffectMgr::PLAYSCENE_RIDE_JUMP_END};
};

// On the runner's arrival, which needs nothing of it.
class RunArrivalState : public RunnerState {};

class RunCeremonyState : public RunnerState {
  void Enter(RunnerControll& runner) override;
};

}  // namespace game
