// Every task of every rider, by tapping its button.
#include <set>

#include "engine/scene/scenes.h"
#include "game/home/home_define.h"
#include "game/home/riders/characters.h"
#include "game/tables/extension_method.h"
#include "support/home_fixture.h"

namespace playtest {
namespace {

// How much the rider has of what a task can cost or give.
int AmountOf(const CharacterDB& rider, int id) {
  // For a stat the value is the number of workouts behind it. With five workouts to a point, the
  // fifth turns 0 * 5 + 4 into 1 * 5 + 0, so each workout adds one even where the counter starts
  // again. Any id not listed is read as a stat.
  switch (id) {
    case TYPE_KEY::RESOURCE_GOLD: return rider.Get_FinalGold();
    case TYPE_KEY::RESOURCE_CASH: return rider.Get_FinalCash();
    case TYPE_KEY::RESOURCE_EXP: return rider.Get_TotalExp();
    case TYPE_KEY::RESOURCE_ACTION_POINT: return rider.Get_FinalAP();
    default: return rider.Get_StatModifier(id) * GymManager::kWorkoutsPerPoint + rider.Get_GymCount(id);
  }
}

// A walk over `count` things in which each follows each, itself included, exactly once.
std::vector<int> EveryPair(int count) {
  // For three things the walk is 0, 0 1, 0 2, 1, 1 2, 2, 0. Its neighbours make all nine pairs.
  // The lone `first` gives the pair of a thing with itself, and each `first, second` gives the way
  // there and, through the number after it, the way back. The length is count * count + 1.
  std::vector<int> walk;
  for (int first = 0; first < count; ++first) {
    walk.push_back(first);
    for (int second = first + 1; second < count; ++second) walk.insert(walk.end(), {first, second});
  }
  // Closes the walk, which supplies the last missing pair, from the last thing to the first.
  walk.push_back(0);
  return walk;
}

// One instance for each rider and room. The list must hold six tasks, since the walk below uses 0
// to 5 as indices.
class RoomTasks : public HomeTest, public testing::WithParamInterface<std::tuple<int, HOME_ROOM>> {
 protected:
  void SetUp() override {
    Enter(std::get<0>(GetParam()));
    ReachLevel(kAllTasksLevel);
    TurnTo(Room());
    tasks = TasksOf(Room());
    ASSERT_EQ(tasks.size(), 6u);
  }

  static HOME_ROOM Room() { return std::get<1>(GetParam()); }

  // Does one task from the tap to the rider's rest and requires the statistic of its kind to rise
  // by exactly one, so a tap that started nothing is noticed here.
  void Perform(const HomeTaskInfo* task) {
    const int statistic = ExtensionMethod::Get_TaskType(task->eBtType);
    const float before = Rider().Get_StatisticsData(statistic);
    Tap(task);
    AwaitIdle();
    ASSERT_EQ(Rider().Get_StatisticsData(statistic), before + 1);
    // Closes the popup of a new level.
    Do("go home");
  }

  std::vector<HomeTaskInfo*> tasks;
};

TEST_P(RoomTasks, EachCostsRewardsAndCoolsDownAsTheTableSays) {
  // A repeated icon makes the insert fail, so two tasks of a room that look alike are found.
  std::set<std::string> icons;
  for (HomeTaskInfo* task : tasks) {
    SCOPED_TRACE(task->sName);
    EXPECT_TRUE(icons.insert(task->myBt->taskIcon->SpriteName()).second);
    const CharacterTaskData& row = *task->Get_TaskRow();
    // Holds what the rider should have afterwards: the amounts before the task, less the cost,
    // plus the rewards. Where cost and reward are the same thing, both land in one entry and are
    // offset against each other.
    std::map<int, int> expected;
    for (int id : {TYPE_KEY::RESOURCE_GOLD, TYPE_KEY::RESOURCE_CASH, TYPE_KEY::RESOURCE_EXP, row.iUseResourceID,
                   row.iRewardItemIdx1}) {
      expected[id] = AmountOf(Rider(), id);
    }
    expected[row.iUseResourceID] -= row.iUseResourceVal;
    // `at` throws for a reward that was not read above, so a new kind of reward in the table
    // cannot go unchecked.
    for (const auto& [id, count] : TableManager::Get_TaskReward(row)) expected.at(id) += count;

    Perform(task);
    for (const auto& [id, amount] : expected) EXPECT_EQ(AmountOf(Rider(), id), amount) << id;
    EXPECT_EQ(task->Get_Count(), 2);
    // A cool-down of ten minutes reads 09:5x just after its start.
    EXPECT_TRUE(ShowsText(FormatText("{0:D2}:5", row.iProcessingTime - 1)));

    // Jumps to less than ten seconds before the end: 590 seconds for ten minutes. The tap must
    // still be refused, and the wait after it carries the clock over the end.
    Do(FormatText("clock +{0}s", row.iProcessingTime * 60 - 10));
    Tap(task);
    EXPECT_FALSE(Home().taskReservation.Check_IsRunning()) << "it is still cooling down";
    Do("wait 10");
    EXPECT_FALSE(IsVisible(task->sName + "/Face/Clock"));

    // The next task starts from the room's door again, with all energy back.
    Do("clock +2h");
    Swipe("left");
    Swipe("right");
  }
}

TEST_P(RoomTasks, EachCanFollowEveryOther) {
  std::set<std::pair<int, int>> pairs;
  // Below zero stands for the room's door. The first task follows no other, so 37 tasks make 36
  // pairs.
  int previous = -1;
  for (int next : EveryPair(6)) {
    SCOPED_TRACE((previous < 0 ? "the door" : tasks[previous]->sName) + ", then " + tasks[next]->sName);
    // A failed ASSERT leaves Perform but not this test. The wrapper stops the walk too, instead of
    // going on from a rider in an unknown state.
    ASSERT_NO_FATAL_FAILURE(Perform(tasks[next]));
    if (previous >= 0) pairs.emplace(previous, next);
    previous = next;
    // A new day gives back the runs and ends the cool-downs, so that each task can come up as
    // often as the walk needs it.
    Do("clock +1d\nwait 1.1");
  }
  EXPECT_EQ(pairs.size(), 36u);
}

using Furniture = HomeTest;

// The prop that stood in for it goes with the room's costume, so the house's own piece has to come back.
TEST_F(Furniture, WhatATaskPutAwayStandsInItsPlaceAfterTheRiderLeavesTheRoom) {
  // Rider 2 is the one whose office has the soup task; the other piece belongs to the gym.
  Enter(2);
  ReachLevel(kAllTasksLevel);
  for (const auto& [room, task, piece] :
       {std::tuple{HOME_ROOM::GYM_ROOM, KEY_ANIM_LIST::KEY_GYM_CYCLE, "st_gym_cycle"},
        {HOME_ROOM::OFFICE_ROOM, KEY_ANIM_LIST::KEY_DE_OFFICE_SOUP, DevitoCharacter::kSoupPot}}) {
    SCOPED_TRACE(piece);
    TurnTo(room);
    const std::vector<HomeTaskInfo*> tasks = TasksOf(room);
    Tap(*std::ranges::find(tasks, task, &HomeTaskInfo::ePlayAnim));
    AwaitIdle();
    EXPECT_EQ(FindNode(piece), nullptr) << "it is in the rider's hands until the next task";
    Do("go home");
    // Away and back again: leaving the room is what should put the piece in its place.
    Swipe("left");
    TurnTo(room);
    EXPECT_NE(FindNode(piece), nullptr);
  }
}

using CutShort = HomeTest;

// Closed windows, logouts, quit buttons and the back key's quit all end the run in one of these two ways.
void CloseTheWindow(Session& game) { game.Quit(); }
// Here the quit is asked for from within the game and one frame follows, while the function above
// ends the session from outside.
void QuitFromTheGame(Session& game) {
  Run::Current().Quit();
  game.Step();
}

// The phone call costs two action points and pays 1,400 gold.
TEST_F(CutShort, ARunThatEndsDuringATaskLeavesItPaidRewardedAndCoolingDown) {
  for (const auto& [how, quit] :
       {std::pair{"the window closed", &CloseTheWindow}, {"the game quit", &QuitFromTheGame}}) {
    SCOPED_TRACE(how);
    Enter();
    TurnTo(HOME_ROOM::OFFICE_ROOM);
    const auto tasks = TasksOf(HOME_ROOM::OFFICE_ROOM);
    const HomeTaskInfo* phone = *std::ranges::find(tasks, KEY_ANIM_LIST::KEY_ST_OFFICE_PHONE, &HomeTaskInfo::ePlayAnim);
    // Copied, because the task does not outlive the session that is about to end.
    const std::string name = phone->sName;
    const int gold = Rider().Get_FinalGold(), points = Rider().Get_FinalAP();
    Tap(phone);
    // Long enough for the rider to be at work and the energy to be taken, too short for the gold.
    // The three asserts below pin down this moment, without which the quit would prove nothing.
    Do("wait 1.2");
    ASSERT_TRUE(Home().Check_CharacterIsWorking());
    ASSERT_EQ(Rider().Get_FinalAP(), points - 2);
    ASSERT_EQ(Rider().Get_FinalGold(), gold) << "the call has not ended yet";

    quit(*session);
    ASSERT_TRUE(session->HasQuit());
    Do("relaunch\ngo home");
    EXPECT_EQ(Rider().Get_FinalAP(), points - 2);
    // The call never reached its end, so the reward must have been given on the way out and saved
    // with it.
    EXPECT_EQ(Rider().Get_FinalGold(), gold + 1400);
    TurnTo(HOME_ROOM::OFFICE_ROOM);
    EXPECT_TRUE(IsVisible(name + "/Face/Clock")) << "it cools down";
    // The cool-down of two minutes has just begun. Its start was saved at the quit and not set
    // anew at the relaunch.
    EXPECT_TRUE(ShowsText("01:5")) << "from the moment of the quit";
  }
}

// Builds names such as MarieGym. The rooms are looked up by the value of the enum, which starts at
// 1 for those with tasks, so the first entry is a filler. A further rider or room needs an entry
// here.
std::string NameOf(const testing::TestParamInfo<RoomTasks::ParamType>& test) {
  const char *riders[] = {"Rudoz", "Marie", "Devito"}, *rooms[] = {"", "Office", "Gym", "Home"};
  return std::string(riders[std::get<0>(test.param)]) + rooms[static_cast<int>(std::get<1>(test.param))];
}

// Three riders times the rooms with tasks.
INSTANTIATE_TEST_SUITE_P(Home, RoomTasks,
                         testing::Combine(testing::Range(0, 3), testing::ValuesIn(HomeDefine::kTaskRooms)), NameOf);

}  // namespace
}  // namespace playtest
