// What the states of a racer's camera do to bring a race from the fly-over to the start.
#pragma once

#include "engine/animation/state_machine.h"

namespace game {

// Goes on to the start shot once the fly-over has played.
class CameraStandByState : public StateBehaviour {
 public:
  void OnUpdate(Animator& animator, const StateInfo& state) override;
};

// When player 1's fly-over is left, the countdown begins, or the tutorial in its place.
class StandByCamState : public StateBehaviour {
 public:
  void OnExit(Animator& animator, const StateInfo& state) override;
};

// Hands over from the start shot to the rig.
class PlayCamState : public StateBehaviour {
 public:
  void OnUpdate(Animator& animator, const StateInfo& state) override;
};

}  // namespace game
