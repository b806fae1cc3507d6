/*
 * Draws a rider's daily quests, lets them count and pays them out. A drawn goal is registered with
 * the rider's statistics, whose changes reach it through Set_ValueChange, and the home's panel is
 * told by signal. Registering, removing and paying all go to the selected rider, so a container
 * should be refreshed only while its own rider is selected. Old goals must leave the statistics
 * before they are dropped.
 */
#include "game/player/quests.h"

#include <algorithm>

#include "engine/scene/run.h"
#include "game/player/counting.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

using namespace E_STATISTICS_KEY;

// Pairs a quest with its text. The all-clear bonus has a row too, so the goal that the quest panel
// builds for it finds its text in the same way.
struct QuestText {
  int questID;
  int textID;
};
constexpr QuestText kQuestTexts[] = {
    {KEY_WGP_WIN, 60002333},        {KEY_RACE_1st, 60002332},      {KEY_CONSUM_USE, 60002338},
    {KEY_ENCHANT_OBTAIN, 60002183}, {KEY_ENCHANT_SPEND, 60002334}, {KEY_GOLD_OBTAIN, 60002184},
    {KEY_BOX_TOTAL_OPEN, 60002335}, {KEY_SKILL_LEAN, 60002336},    {KEY_SHOW_AD, 60002339},
    {KEY_SKILL_ENCHANT, 60002337},  {600000001, 60002328},         {600000002, 60002330},
    {600000003, 60002331},          {kAllClearQuestID, 60002383},
};

// Rows that the table may hold, but that no draw takes.
constexpr int kNeverDrawn[] = {600000001, 600000002, 600000003, KEY_SKILL_LEAN};

// The race quest is for the podium, not only for first place.
std::vector<int> Get_CountedKeys(int questID) {
  if (questID == KEY_RACE_1st) return {KEY_RACE_1st, KEY_RACE_2nd, KEY_RACE_3rd};
  return {questID};
}

void Progress_AddReciver(const std::shared_ptr<DailyQuestGoal>& goal) {
  CharacterDB* rider = ItemDB::Get_CharacterDB();
  if (!rider) return;
  for (int key : Get_CountedKeys(goal->questData.id)) rider->Add_StatisticsObserverKey(key, goal);
}

void Progress_RemoveReciver(const DailyQuestGoal& goal) {
  CharacterDB* rider = ItemDB::Get_CharacterDB();
  if (!rider) return;
  // Has to walk the same keys as Progress_AddReciver. The race goal is registered under three, and
  // would go on listening under any that was left out.
  for (int key : Get_CountedKeys(goal.questData.id)) rider->Progress_RemoveReciver(key, &goal);
}

bool Check_AnyRiderDrewToday() {
  // Compares whole days: a draw at 23:50 no longer counts ten minutes later.
  return std::ranges::any_of(ItemDB::userData().allCharacter, [](const auto& entry) {
    return entry.second->questManager.prevResetTime.Midnight() == Get_Today();
  });
}

}  // namespace

void DailyQuestGoal::Refresh_HomeSceneQuest() { PlayerEvents::Get().dailyQuestsChanged.Emit(); }

void DailyQuestGoal::Set_ValueChange(float value) {
  currentAmount += value;
  Refresh_HomeSceneQuest();
}

int DailyQuestGoal::Get_CurrentAmount() const { return ClampToInt(currentAmount); }

int DailyQuestGoal::Get_QuestKey() const {
  // The search gives the end of the table for an unknown id, which must be tested before textID is
  // read.
  const auto* found = std::ranges::find(kQuestTexts, questData.id, &QuestText::questID);
  return found == std::end(kQuestTexts) ? 0 : found->textID;
}

void DailyQuestGoal::Progress_ObtainReward() {
  CharacterDB* rider = ItemDB::Get_CharacterDB();
  // A goal that is not clear or is already paid changes nothing, so repeated calls pay once.
  if (!rider || !Check_IsClear() || obtainReward) return;
  // Paying redraws the quest panel, which may drop this goal, so nothing of it is touched afterwards.
  obtainReward = true;
  ItemDB::Progress_ObtainMoneyType(questData.rewardType, questData.rewardAmount, true);
  rider->Add_StatisticsValue(KEY_DAYIL_QUEST_COMPLETE, 1);
  // Static, so it can still be called if the goal has gone.
  Refresh_HomeSceneQuest();
  ItemDB::Progress_Save();
}

void QuestContainer::Refresh_DailyQuest() {
  if (!Check_ResetDailyQuest()) {
    for (const auto& [id, goal] : dailyQuest) Progress_AddReciver(goal);
    return;
  }
  // The all-clear bonus belongs to the account: once a day, however many riders play.
  if (!Check_AnyRiderDrewToday()) ItemDB::userData().is4StQuestObtain = false;
  // Must follow the test above. The draw sets this rider's prevResetTime to the present, so
  // testing afterwards would find a rider that drew today and the bonus would stay marked as
  // taken.
  Progress_Draw(true);
  ItemDB::Progress_Save();
}

void QuestContainer::Editor_RefreshDailyQuest() { Progress_Draw(false); }

DailyQuestList QuestContainer::Get_DailyQuestGoals() const {
  DailyQuestList goals;
  for (const auto& [id, goal] : dailyQuest) goals.push_back(goal);
  return goals;
}

bool QuestContainer::Check_AllDailyQuestFinished() const {
  // With no goals at all this is true.
  return std::ranges::all_of(dailyQuest, [](const auto& entry) { return entry.second->obtainReward; });
}

bool QuestContainer::Check_ResetDailyQuest() const {
  const DateParts last = prevResetTime.Parts();
  const DateParts now = Now().Parts();
  return last.year < now.year || last.month < now.month || last.day < now.day;
}

bool QuestContainer::Check_CanRegistDailyQuest(const DailyQuestData& row) {
  const CharacterDB* rider = ItemDB::Get_CharacterDB();
  if (!rider) return false;
  const SkillManager& skills = rider->skillManager;
  if (row.id == KEY_SKILL_LEAN) return skills.Get_ObtainSkillCount() < SkillManager::kSkillCount;
  if (row.id != KEY_SKILL_ENCHANT) return true;
  // One skill below the top tier is enough; once none is left, the enchant quest could not be
  // finished and is not offered.
  return std::ranges::any_of(Tables().dicSkillBuyPointData, [&](const SkillBuyPointData& skill) {
    return skills.Get_SkillTier(skill.iSkillID) < SkillManager::kMaxTier;
  });
}

void QuestContainer::Progress_Draw(bool withVideoQuest) {
  // Comes first, so that the old goals stop listening and the loop below starts counting from an
  // empty list.
  Progress_DailyQuestListRemove();
  std::vector<DailyQuestData> eligible = Tables().dicDailyQuestData.Rows();
  std::erase_if(eligible, [&](const DailyQuestData& row) {
    return std::ranges::count(kNeverDrawn, row.id) > 0 || (row.id == KEY_SHOW_AD && !withVideoQuest) ||
           !Check_CanRegistDailyQuest(row);
  });
  // Ends early when the rows run out: two eligible rows give two quests, not three.
  while (!eligible.empty() && std::ssize(dailyQuest) < kDailyQuestCount) {
    const auto drawn = eligible.begin() + GameRandom().Range(0, static_cast<int>(eligible.size()));
    const auto goal = std::make_shared<DailyQuestGoal>(*drawn);
    dailyQuest.Add(drawn->id, goal);
    Progress_AddReciver(goal);
    // Taking the row out keeps a quest from being drawn twice. It must come last, because erasing
    // makes the iterator invalid; the goal has its own copy of the row.
    eligible.erase(drawn);
  }
  // Set for every draw, so after Editor_RefreshDailyQuest too the next Refresh_DailyQuest on that
  // day keeps the goals.
  prevResetTime = Now();
}

void QuestContainer::Progress_DailyQuestListRemove() {
  // Needs the goals alive, since each one's id tells which keys to take it off and its address
  // which listener to remove.
  for (const auto& [id, goal] : dailyQuest) Progress_RemoveReciver(*goal);
  dailyQuest.clear();
}

}  // namespace game
