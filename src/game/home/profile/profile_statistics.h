// The profile's tab of figures: how races, boss races and tricks went, the tasks done, and the free race's record.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/home/profile/profile_popup.h"

namespace game {

class CharacterDB;

// A count and its shares as a pie. The rate is that of the first share.
struct StatisticsPie {
  struct Share {
    int key;
    // Filled up to the end of this share, and drawn below the shares before it.
    Handle<Sprite> circle;
  };

  int totalKey = 0;
  std::vector<Share> shares;
  Handle<Label> totalCount, winRate;

  void Refresh_Info(const CharacterDB& rider) const;
};

class ProfileStatistics : public ProfileTab {
 public:
  StatisticsPie statisticsRace, statisticsWGP, statisticsSkill;
  Handle<Label> officeCount, gymCount, homeCount, bestRecord;

 private:
  void Refresh_Contents() override;
};

}  // namespace game
