// How the race hands over to the tutorial. In a tutorial race the controller builds the template under the race screen;
// when the fly-over ends, a component that listens here takes the place of the countdown.
#pragma once

#include "engine/core/namespaces.h"

namespace game {

inline constexpr char kRaceTutorialTemplate[] = "Prefabs/Tutorial/TutorialPlayScene";

class RaceTutorialListener {
 public:
  // `step` is a PLAYSCENE_TUTO value.
  virtual void PlayTutorial(int step) = 0;

 protected:
  ~RaceTutorialListener() = default;
};

}  // namespace game
