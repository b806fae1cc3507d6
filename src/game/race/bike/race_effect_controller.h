// The dust and sparks of a drifting bike, the player's or a computer rider's.
#pragma once

#include "game/race/bike/kept_effect.h"

namespace game {

class PlayerRaceData;

class RaceEffectController : public Component {
 public:
  // Before the race.
  void Init_Effects();
  // `side` is negative in a drift to the left, positive in one to the right, and 0 without a drift.
  void Set_DriftEffect(float side, bool highSpeed = false);
  // Switches the drift off once the player's racer has its result; until then it does nothing. `active` is not read.
  void Set_PlayerEffectActive(bool active);

  // The player's racer that rides this bike, if any.
  Handle<PlayerRaceData> playerData;

 private:
  // By speed, then by side; each look is two effects.
  KeptEffect driftEffect[2][2][2] = {
      {{EffectMgr::PLAYSCENE_DRIFT_LEFT_LOWSPEED_01, EffectMgr::PLAYSCENE_DRIFT_LEFT_LOWSPEED_02},
       {EffectMgr::PLAYSCENE_DRIFT_RIGHT_LOWSPEED_01, EffectMgr::PLAYSCENE_DRIFT_RIGHT_LOWSPEED_02}},
      {{EffectMgr::PLAYSCENE_DRIFT_LEFT_HIGHSPEED_01, EffectMgr::PLAYSCENE_DRIFT_LEFT_HIGHSPEED_02},
       {EffectMgr::PLAYSCENE_DRIFT_RIGHT_HIGHSPEED_01, EffectMgr::PLAYSCENE_DRIFT_RIGHT_HIGHSPEED_02}}};
};

}  // namespace game
