// The profile's tab of achievements: for each, its tier, the way to the tier's goal, and the reward.
#pragma once

#include <array>

#include "engine/ui/bar.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/common/text_label.h"
#include "game/home/profile/profile_popup.h"

namespace game {

class AchievementCell : public Component {
 public:
  explicit AchievementCell(int achievementKey) : achievementKey(achievementKey) {}

  // An E_STATISTICS_KEY with a row in the achievement table.
  int achievementKey;
  std::array<Color, 3> rankTierColors;
  Handle<TextLabel> titleLabel;
  Handle<Label> contentsLabel, progressLabel, achievementRewardLabel;
  Handle<Bar> progressSlider;
  // The stars.
  std::vector<Handle<Sprite>> achievementTier;
  Handle<Sprite> achievementBackSprite;
  // Over the take button while no reward is due.
  Handle<Node> blockPanel;
  // Shown once the last tier is paid.
  Handle<Node> finishedMark;

  void Refresh_CellInfo();
  bool Check_RewardIsDue() const;
  void Button_GetReward();
};

class ProfileAchievement : public ProfileTab {
 public:
  std::vector<Handle<AchievementCell>> achievementCells;
  Handle<Grid> grid;
  Handle<ScrollView> scrollView;

  // Marks the achievements as seen and redraws every cell.
  void Refresh_AchievementCells();

 private:
  void Refresh_Contents() override { Refresh_AchievementCells(); }
};

}  // namespace game
