/*
 * Lists the rider's daily quests with a bonus row after them, and pays their rewards.
 * Progress_SyncDailyQuest reads the goals afresh, appends the bonus as one more goal and deals one
 * to each row, which redraws itself from it. Collecting goes the other way, from the row to its
 * goal, and the payment leads back to a refresh. Rows hold their goals by shared pointer, so a
 * goal can outlive its place in the list.
 */
#include "game/home/popups/quest_panel.h"

#include <algorithm>

#include "game/player/item_db.h"
#include "game/services/sound_mgr.h"

namespace game {
namespace {

constexpr DailyQuestData kAllClearQuest{kAllClearQuestID, kDailyQuestCount, TYPE_KEY::RESOURCE_CASH, 20};
constexpr int kTextCompleted = 60002370;

}  // namespace

void RewardCell::Progress_Fly(const Sprite& from) {
  rewardSprite->SetSprite(from.SpriteName());
  GetNode().SetActive(true);
  tweenPosition->Restart();
}

// A null goal hides the row and ends here, since the rest reads the goal.
void QuestCell::Refresh_DailyQuest(std::shared_ptr<DailyQuestGoal> goal) {
  dailyQuestData = std::move(goal);
  GetNode().SetActive(dailyQuestData != nullptr);
  if (!dailyQuestData) return;
  Refresh_DailyInfomation();
  rewardSprite->SetSprite(dailyQuestData->questData.rewardType == TYPE_KEY::RESOURCE_GOLD ? "Gold" : "Gem");
  rewardLabel->SetText(FormatText("x{0}", dailyQuestData->Get_ObtainRewardAmount()));
  obtainReward->SetActive(Check_RewardPanelActive());
  rewardActivePanel->SetActive(Check_RewardPanelActive());
  clearPanel->SetActive(dailyQuestData->obtainReward);
}

// Needs a goal to be set. Once the reward is taken, the completed text replaces both the
// description and the count, which are still filled in while hidden.
void QuestCell::Refresh_DailyInfomation() {
  const DailyQuestGoal& goal = *dailyQuestData;
  infomationLabel->GetNode().SetActive(!goal.obtainReward);
  goalInfoLabel->GetNode().SetActive(!goal.obtainReward);
  afterClearLabel->GetNode().SetActive(goal.obtainReward);
  afterClearLabel->Set_TextKey(kTextCompleted);
  infomationLabel->Set_TextFormat(goal.Get_QuestKey(), goal.Get_QuestGoal());
  goalInfoLabel->SetText(FormatText("{0}/{1}", goal.Get_CurrentAmount(), goal.Get_QuestGoal()));
  infomationLabel->color = goalInfoLabel->color = afterClearLabel->color = Get_QuestInfoFontColor();
}

bool QuestCell::Check_RewardPanelActive() const {
  return dailyQuestData && dailyQuestData->Check_IsClear() && !dailyQuestData->obtainReward;
}

// Tells three states apart: not met, met with the reward waiting, and collected. It reads the goal
// without a null check.
Color QuestCell::Get_QuestInfoFontColor() const {
  if (!dailyQuestData->Check_IsClear()) return normalFontColor;
  return dailyQuestData->obtainReward ? obtainedFontColor : canObtainFontColor;
}

void QuestCell::Button_ObtainReward() {
  SoundMgr::Play(SoundMgr::clickSound);
  if (!Check_RewardPanelActive()) return;
  // The flight copies the icon's sprite name, so it starts before the payment can redraw the row
  // with another reward.
  flyingReward->Progress_Fly(*rewardSprite);
  // Paying refreshes the panel, which gives this row another goal.
  const std::shared_ptr<DailyQuestGoal> goal = dailyQuestData;
  // Set before paying, so that the refresh the payment brings already finds the bonus taken.
  if (goal->questData.id == kAllClearQuestID) ItemDB::userData().is4StQuestObtain = true;
  goal->Progress_ObtainReward();
}

void QuestCell::ProgressClear() {
  clearPanel->SetActive(true);
  if (clearLabel) clearLabel->SetText("CLEAR");
}

void QuestCell::Progress_ObtainDailyReward() {
  // Paying refreshes the panel, which may give this row another goal.
  if (const std::shared_ptr<DailyQuestGoal> goal = dailyQuestData) goal->Progress_ObtainReward();
}

void QuestPanel::OnStart() { Progress_DailyDropToggle(ItemDB::Check_TutorialFinished_All()); }

void QuestPanel::Toggle_DailyDrop() {
  // A tap during the tutorial is undone without notifying, which keeps the toggle from calling
  // back, and the panel doesn't move.
  if (!ItemDB::Check_TutorialFinished_All()) return dropToggle->SetOnWithoutNotify(false);
  SoundMgr::Play(SoundMgr::clickSound);
  dailyPanel->Play(dropToggle->IsOn());
}

void QuestPanel::Progress_DailyDropToggle(bool active) {
  dropToggle->SetOnWithoutNotify(active);
  dailyPanel->Play(active);
}

void QuestPanel::Progress_SyncDailyQuest() {
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  DailyQuestList goals = rider.Get_DailyQuestGoals();
  // The count comes before the resize below, because a short list is padded with null pointers
  // that the count would dereference. When the rider has finished all quests, the full number
  // stands without looking at the goals.
  const auto met = rider.Check_AllDailyQuestFinish() ? kDailyQuestCount
                                                     : std::ranges::count_if(goals, &DailyQuestGoal::Check_IsClear);
  // A save file may hold any number of them.
  goals.resize(kDailyQuestCount);
  // The bonus is paid once a day for the whole account, but shows as taken only to a rider who has met all three.
  const bool bonusTaken = ItemDB::userData().is4StQuestObtain && met == kDailyQuestCount;
  // Lands right after the daily quests and uses the number met as its progress, so two finished
  // quests put it at 2 of 3. The loop below indexes this list by row, so there may be at most one
  // row more than there are daily quests.
  goals.push_back(std::make_shared<DailyQuestGoal>(kAllClearQuest, static_cast<float>(met), bonusTaken));
  for (std::size_t row = 0; row < dailyCells.size(); ++row) dailyCells[row]->Refresh_DailyQuest(goals[row]);
  rewardMarker->SetActive(
      std::ranges::any_of(dailyCells, [](const auto& cell) { return cell->Check_RewardPanelActive(); }));
}

// Clearing the flag lets the new set earn the bonus again, and it must happen before the sync that
// reads it.
void QuestPanel::Progress_RefreshDailyForce() {
  ItemDB::Get_CharacterDB()->Get_ForceDailyQuestGoals();
  ItemDB::userData().is4StQuestObtain = false;
  Progress_SyncDailyQuest();
}

// Pays on each call, with no check of its own.
void DailyFinishPopup::Init_Popup() {
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_CASH, kGems, true);
  GetNode().SetActive(true);
}

}  // namespace game
