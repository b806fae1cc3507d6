// What answers in the house besides the rider: the car, the street door, the drone and the music.
#pragma once

#include "engine/animation/state_machine.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class SteerCarStartState : public StateBehaviour {
 public:
  void OnEnter(Animator& animator, const StateInfo& state) override;
};

// Wakes the dog.
class StreetDoorOpen : public StateBehaviour {
 public:
  void OnEnter(Animator& animator, const StateInfo& state) override;
};

class HomeSceneDronObj : public Component {
 public:
  void PlayPropellerEff();

  Handle<ParticleSystem> propellerEff, landingDustEff;
};

class HomeDroneObjState : public StateBehaviour {
 public:
  void OnEnter(Animator& animator, const StateInfo& state) override;
};

// Switches on the node of the selected rider's music.
class CharBgm : public Component {
 public:
  void OnStart() override;

  Handle<AudioSource> audioBgmST, audioBgmDE, audioBgmMA;
};

}  // namespace game
