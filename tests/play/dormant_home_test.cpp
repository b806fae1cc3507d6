// The operations of the home that no flow of the game calls, tried in the real home.
#include "content/screens/boss_figure.h"
#include "engine/render/mesh_renderer.h"
#include "game/home/ladder/boss_character_assembly.h"
#include "game/home/popups/quest_panel.h"
#include "game/home/tasks/task_reservation_system.h"
#include "support/home_fixture.h"

namespace playtest {
namespace {

class SpareHome : public HomeTest {
 protected:
  void SetUp() override { Enter(); }

  static int Balance(int currency) {
    return currency == TYPE_KEY::RESOURCE_GOLD ? Rider().Get_FinalGold() : Rider().Get_FinalCash();
  }
  static std::string PlaceOf(const HomeTaskInfo* task) {
    return task->myBt->reservationLabel->IsShown() ? task->myBt->reservationLabel->Text() : "";
  }
};

TEST_F(SpareHome, TheQueueIsReadByPlaceAndDroppedWithThePointsThatItHolds) {
  ReachLevel(kAllTasksLevel);
  TurnTo(HOME_ROOM::OFFICE_ROOM);
  const std::vector<HomeTaskInfo*> tasks = TasksOf(HOME_ROOM::OFFICE_ROOM);
  TaskReservationSystem& queue = Home().taskReservation;
  for (int task : {0, 1, 2}) Tap(tasks[task]);
  EXPECT_EQ(queue.Get_ScheduledTask(1), tasks[1]);
  EXPECT_EQ(queue.Get_ScheduledTask(3), nullptr);
  EXPECT_EQ(queue.Get_ScheduledTask(-1), nullptr);

  queue.ReservationClear();
  EXPECT_TRUE(queue.Check_ScheduleICountIsZero());
  EXPECT_EQ(Home().actionReservationPoint, 0);
  for (int task : {1, 2}) EXPECT_EQ(PlaceOf(tasks[task]), "");
  AwaitIdle();
  EXPECT_FALSE(Home().Check_ScreenLock());

  // Taking an entry out by its place leaves the others' numbers to the renumbering.
  for (int task : {3, 4, 1}) Tap(tasks[task]);
  queue.Set_ScheduleRemoveFromList(nullptr, 1);
  queue.Set_ScheduleRemoveFromList(nullptr, 5);
  EXPECT_EQ(PlaceOf(tasks[1]), "3rd");
  queue.Progress_RefreshCount();
  EXPECT_EQ(queue.Get_ScheduledCount(), 2);
  EXPECT_EQ(PlaceOf(tasks[1]), "2nd");
}

TEST_F(SpareHome, AQuestRowPaysItsGoalOnceWithoutATapAndShowsItsMark) {
  QuestCell& row = *Home().questPanel->dailyCells[0];
  const std::shared_ptr<DailyQuestGoal> goal = Rider().Get_DailyQuestGoals()[0];
  const int currency = goal->questData.rewardType, before = Balance(currency);

  row.Progress_ObtainDailyReward();
  EXPECT_EQ(Balance(currency), before) << "not yet met";
  goal->currentAmount = static_cast<float>(goal->Get_QuestGoal());
  row.Progress_ObtainDailyReward();
  row.Progress_ObtainDailyReward();
  EXPECT_EQ(Balance(currency), before + goal->Get_ObtainRewardAmount());

  row.clearPanel->SetActive(false);
  row.ProgressClear();
  EXPECT_TRUE(row.clearPanel->IsActiveSelf());
}

TEST_F(SpareHome, AForcedRefreshDrawsNewQuestsAndReopensTheBonusAndTheOldPopupPaysIt) {
  const auto ids = [] {
    std::vector<int> drawn;
    for (const auto& goal : Rider().Get_DailyQuestGoals()) drawn.push_back(goal->questData.id);
    return drawn;
  };
  ItemDB::userData().is4StQuestObtain = true;
  const std::vector<int> before = ids();
  bool redrawn = false;
  // A draw may repeat a set; it cannot repeat it every time.
  for (int draw = 0; draw < 5 && !redrawn; ++draw) {
    Home().questPanel->Progress_RefreshDailyForce();
    redrawn = ids() != before;
  }
  EXPECT_TRUE(redrawn);
  EXPECT_FALSE(ItemDB::userData().is4StQuestObtain);

  const int gems = Rider().Get_FinalCash();
  DailyFinishPopup& popup = CreateNode("DailyFinish").Add<DailyFinishPopup>();
  popup.GetNode().SetActive(false);
  popup.Init_Popup();
  EXPECT_TRUE(popup.GetNode().IsActiveSelf());
  EXPECT_EQ(Rider().Get_FinalCash(), gems + 20);
}

TEST_F(SpareHome, ABareBossFigureDressesItselfAsItsTestKeyAndADressedOneStaysAsItIs) {
  const auto parts = [](const BossCharacterAssembly& figure) {
    return figure.GetNode().GetAllInTree<SkinnedMeshRenderer>().size();
  };
  const auto figure = [](const char* name) -> BossCharacterAssembly& {
    Node& node = CreateNode(name);
    content::AddBossFigure(node, Tables().GetAIData(kFirstRungBossId)->iBodyID);
    BossCharacterAssembly& boss = node.Add<BossCharacterAssembly>();
    boss.testKey = kFirstRungBossId;
    return boss;
  };
  BossCharacterAssembly &bare = figure("Bare"), &dressed = figure("Dressed");
  dressed.Init_BossData(kFirstRungBossId);
  const std::size_t dressedParts = parts(dressed);
  Do("wait 0.1");

  EXPECT_EQ(bare.Get_WorldBossData().iBossID, kFirstRungBossId);
  EXPECT_GT(parts(bare), 0u);
  EXPECT_EQ(parts(bare), dressedParts);
  EXPECT_EQ(parts(dressed), dressedParts);
}

}  // namespace
}  // namespace playtest
