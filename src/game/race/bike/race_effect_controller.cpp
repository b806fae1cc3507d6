/*
 * Makes the drift effects in advance, switched off, then shows one pair of them at a time or none.
 */
#include "game/race/bike/race_effect_controller.h"

#include "game/race/player_race_data.h"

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
      // Every pair is visited, so the old look goes off as the new one comes on: side -1 at high
      // speed leaves only [1][0] lit, and side 0 none.
      const bool on = side != 0 && fast == highSpeed && right == (side > 0);
      for (KeptEffect& effect : driftEffect[fast][right]) effect.Show(&GetNode(), on);
    }
  }
}

void RaceEffectController::Set_PlayerEffectActive(bool) {
  // Without playerData the return is skipped and the drift goes off.
  if (playerData && playerData->Check_ResultRank(ResultRank::Rank_Playing)) return;
  Set_DriftEffect(0);
}

}  // namespace game
