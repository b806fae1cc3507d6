// Two rows for a result screen that the race's does not use. A screen that does brings the sprites they name.
#pragma once

#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/tables/enums.h"

namespace game {

// A racer's face, name, place and time.
class RankResult : public Component {
 public:
  void SetMyResultUI(PlayerNum num, int rank, std::string_view time, int bodyID);

  Handle<Sprite> charFaceImg, rankTagImg;
  Handle<Label> playerName, recordTime;
};

// A reward and its amount; hidden without either.
class RewardSet : public Component {
 public:
  void Progress_InitRewards(std::string_view sprite, std::string_view amount);

  Handle<Sprite> rewardSprite;
  Handle<Label> rewardLabel;
};

}  // namespace game
