// The home's drop-down with the rider's three daily quests and the bonus for clearing them all.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"
#include "game/common/text_label.h"
#include "game/player/quests.h"

namespace game {

// The icon of a reward that has been collected, on its way to the counters. It hides when its tween ends.
class RewardCell : public Component {
 public:
  Handle<Sprite> rewardSprite;
  Handle<PositionTween> tweenPosition;

  void Progress_Fly(const Sprite& from);
  void Event_MoveFinish() { GetNode().SetActive(false); }
};

class QuestCell : public Component {
 public:
  Handle<TextLabel> infomationLabel, afterClearLabel;
  Handle<Label> goalInfoLabel, rewardLabel;
  Handle<Sprite> rewardSprite;
  // The collect button and the highlight while the reward is due, and the mark once it is taken.
  Handle<Node> obtainReward, rewardActivePanel, clearPanel;
  // On the mark; a layout may leave it out.
  Handle<Label> clearLabel;
  Handle<RewardCell> flyingReward;
  Color normalFontColor, canObtainFontColor, obtainedFontColor;

  void Refresh_DailyQuest(std::shared_ptr<DailyQuestGoal> goal);
  bool Check_RewardPanelActive() const;
  Color Get_QuestInfoFontColor() const;
  void Button_ObtainReward();
  // The mark alone, without paying.
  void ProgressClear();
  // Pays without a sound or a flight; the goal refuses what is not due.
  void Progress_ObtainDailyReward();
  void Refresh_GuideQuest(const GuideQuestGoal& goal) { guideQuestData = goal; }

 private:
  void Refresh_DailyInfomation();

  GuideQuestGoal guideQuestData;
  std::shared_ptr<DailyQuestGoal> dailyQuestData;
};

class QuestPanel : public Component {
 public:
  // Forward is open.
  Handle<PositionTween> dailyPanel;
  // The last is the bonus.
  std::vector<Handle<QuestCell>> dailyCells;
  Handle<Toggle> dropToggle;
  // Shown while any reward is due, since the rows may be folded away.
  Handle<Node> rewardMarker;

  void OnStart() override;
  void Toggle_DailyDrop();
  void Progress_DailyDropToggle(bool active);
  void Progress_SyncDailyQuest();
  // Draws new quests whatever the date.
  void Progress_RefreshDailyForce();
};

// Pays the bonus in a popup of its own. The panel's fourth row has taken its place, so nothing opens it.
class DailyFinishPopup : public Component {
 public:
  static constexpr int kGems = 20;

  void Init_Popup();
  void Button_Close() { GetNode().SetActive(false); }
};

}  // namespace game
