// The camera's shots, read from assets/cameras/race.shots. They are placed by the course and the racer, so one set
// serves every course. See docs/race.md.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/state_machine.h"

namespace game {

struct Shot {
  // One uninterrupted move.
  struct Take {
    bool followsTrail = false;
    // Where on the trail its metres count from, in 0..1.
    float trailShare = 0;
    // The eye's w is the lens.
    Curve eye, look;

    float Length() const { return eye.keys.back().time; }
  };

  // An unknown name throws a StartupError.
  static const Shot& Named(const std::string& name);
  float Length() const;

  std::vector<Take> takes;
  bool loops = false;
};

// Plays a shot on the camera of a FlexibleCam for as long as its state lasts.
class ShotState : public StateBehaviour {
 public:
  explicit ShotState(const std::string& shotName) : shot(Shot::Named(shotName)) {}

  void OnEnter(Animator& animator, const StateInfo& state) override { OnUpdate(animator, state); }
  void OnUpdate(Animator& animator, const StateInfo& state) override;

 private:
  const Shot& shot;
};

// The field of view for a lens. A window narrower than 16:9 shows more above and below rather than less to the sides.
float FitLens(float degrees);
// `eye`, lifted if it is in the ground or just above it.
Vec3 ClearOfGround(Vec3 eye);

}  // namespace game
