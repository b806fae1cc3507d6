#include "game/race/bike/race_effect_controller.h"

namespace game {

void RaceEffectController::Init_Effects() {
  for (auto& ofSpeed : driftEffect) {
    for (auto& ofSide : ofSpeed) {
      for (KeptEffect& effect : ofSide) effect.Init(GetNode());
    }
  }
}

void RaceEffectController::Set_DriftEffect(float side, bool highSpeed) {
  for (bool fast : {false, true}) {
    for (bool right : {false, true}) {
      const bool on = side != 0 && fast == highSpeed && right == (side > 0);
      for (KeptEffect& effect : driftEffect[fast][right]) effect.Show(&GetNode(), on);
    }
  }
}

}  // namespace game
