// Makes a racer look as it rides. The physics body never rolls, so this leans the model into bends on top of whatever
// clip plays, and tells the state machine how to pedal. It only reads the body: nothing here changes a race.
#pragma once

#include "engine/scene/node.h"

namespace engine {
class Animator;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

// Goes on the node of the body. Sets the numbers "Cadence", "Pace" (metres a second) and "Lean" (degrees to either
// side), and the flag "Aloft" once a flight is more than a bump.
class RiderPosture : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;

  // In degrees; above 0 to the right.
  float Get_Lean() const { return lean; }

  // Raised while the tyres roll fast. Optional.
  Handle<ParticleSystem> wheelDust;

 private:
  void Refresh_Bones();

  Handle<Animator> animator;
  Handle<Rigidbody> body;
  float lean = 0;
  float leanRate = 0;
  float secondsAloft = 0;
  bool raisesDust = false;
};

}  // namespace game
