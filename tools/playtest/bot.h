// A rider for the driver. It looks at the trail and at its bike, as a player does, and only ever answers with the
// buttons to hold.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class WaypointCircuit;
}
namespace game {
class RiderControll;
}

namespace playtest {

using namespace game;

struct Buttons {
  // -1 for left, 1 for right.
  int steer = 0;
  bool brake = false, jump = false, boost = false;
};

class Bot {
 public:
  // The novice only steers, and reacts late.
  enum class Skill { Novice, Expert };

  Bot(Skill skill, RiderControll& rider);

  // Once a frame.
  Buttons Decide();

 private:
  // How fast the bike should turn to come onto its line, and how fast it does; in radians a second.
  struct Glance {
    float wantedTurn = 0;
    float turn = 0;
  };

  void FindSelf();
  Glance Look() const;
  // How far to the right of its line the expert rides, to get past a rival on it.
  float PassingOffset() const;
  int Steer(const Glance& glance);
  bool WantsDrift(const Glance& glance) const;
  bool IsTooFast() const;
  bool WantsBoost() const;
  bool WantsJumpHeld() const;
  int NextTrickKey();
  std::string ChooseTrick();
  float SecondsToLanding() const;
  // The tightest radius of the line between here and that far ahead.
  float TightestBend(float reach) const;

  Skill skill;
  RiderControll& rider;
  const WaypointCircuit* line;
  // Distances along the line.
  std::vector<float> lips;
  float distance = 0;
  Vec3 position{0};

  std::deque<Glance> glances;
  Buttons held;
  int framesOnSteer = 0;
  int framesInWindow = 0;
  std::string trickKeys;
  int tricksTried = 0;
};

}  // namespace playtest
