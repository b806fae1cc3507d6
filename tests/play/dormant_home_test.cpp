// The operations of the home that no flow of the game calls, tried in the real home.
#include "content/screens/boss_figure.h"
#include "engine/render/mesh_renderer.h"
#include "game/home/ladder/boss_character_assembly.h"
#include "game/home/popups/quest_panel.h"
#include "game/home/tasks/task_reservation_system.h"
#include "game/tables/home_keys.h"
#include "support/home_fixture.h"

namespace playtest {
namespace {

// Tests begin inside the home, because SetUp enters it. The two helpers read results from where
// the player would see them: the rider's purse and the place label on a task's button.
class SpareHome : public HomeTest {
 protected:
  void SetUp() override { Enter(); }

  // Whatever is not gold is read as cash, so only a gold or a cash reward type gives a meaningful
  // balance here.
  static int Balance(int currency) {
    return currency == TYPE_KEY::RESOURCE_GOLD ? Rider().Get_FinalGold() : Rider().Get_FinalCash();
  }
  // A hidden label counts as no place even if it still carries old text, so an empty result means
  // that the button shows no number.
  static std::string PlaceOf(const HomeTaskInfo* task) {
    return task->myBt->reservationLabel->IsShown() ? task->myBt->reservationLabel->Text() : "";
  }
};

TEST_F(SpareHome, TheQueueIsReadByPlaceAndDroppedWithThePointsThatItHolds) {
  ReachLevel(kAllTasksLevel);
  TurnTo(HOME_ROOM::OFFICE_ROOM);
  const std::vector<HomeTaskInfo*> tasks = TasksOf(HOME_ROOM::OFFICE_ROOM);
  TaskReservationSystem& queue = Home().taskReservation;
  // Three taps fill places 0 to 2. Place 1 must therefore give tasks[1], while 3, one past the
  // end, and -1 must give null instead of reading outside the list.
  for (int task : {0, 1, 2}) Tap(tasks[task]);
  EXPECT_EQ(queue.Get_ScheduledTask(1), tasks[1]);
  EXPECT_EQ(queue.Get_ScheduledTask(3), nullptr);
  EXPECT_EQ(queue.Get_ScheduledTask(-1), nullptr);

  // Clearing has to undo three things together: the entries, the action points held for them and
  // the place labels on the buttons. Points left behind would stay reserved for tasks that are no
  // longer queued.
  queue.ReservationClear();
  EXPECT_TRUE(queue.Check_ScheduleICountIsZero());
  EXPECT_EQ(Home().actionReservationPoint, 0);
  for (int task : {1, 2}) EXPECT_EQ(PlaceOf(tasks[task]), "");
  // The screen lock is read only once the home is idle, since a task already under way may still
  // hold it when the queue is emptied.
  AwaitIdle();
  EXPECT_FALSE(Home().Check_ScreenLock());

  // Taking an entry out by its place leaves the others' numbers to the renumbering.
  for (int task : {3, 4, 1}) Tap(tasks[task]);
  // The queue is now tasks 3, 4 and 1. With a null task the place alone decides, so place 1 takes
  // out task 4; place 5 lies past the end and must change nothing.
  queue.Set_ScheduleRemoveFromList(nullptr, 1);
  queue.Set_ScheduleRemoveFromList(nullptr, 5);
  // Task 1 is by now the second of two entries but keeps its old label until the refresh below
  // renumbers the queue.
  EXPECT_EQ(PlaceOf(tasks[1]), "3rd");
  queue.Progress_RefreshCount();
  EXPECT_EQ(queue.Get_ScheduledCount(), 2);
  EXPECT_EQ(PlaceOf(tasks[1]), "2nd");
}

TEST_F(SpareHome, AQuestRowPaysItsGoalOnceWithoutATapAndShowsItsMark) {
  QuestCell& row = *Home().questPanel->dailyCells[0];
  const std::shared_ptr<DailyQuestGoal> goal = Rider().Get_DailyQuestGoals()[0];
  // The quest chooses its own currency, so the balance to watch is picked from the goal and noted
  // before anything can be paid.
  const int currency = goal->questData.rewardType, before = Balance(currency);

  row.Progress_ObtainDailyReward();
  EXPECT_EQ(Balance(currency), before) << "not yet met";
  // Raising the amount to exactly the goal is enough to meet it. The reward is then claimed twice,
  // and the balance may rise by one reward amount only, which shows that the second claim pays
  // nothing.
  goal->currentAmount = static_cast<float>(goal->Get_QuestGoal());
  row.Progress_ObtainDailyReward();
  row.Progress_ObtainDailyReward();
  EXPECT_EQ(Balance(currency), before + goal->Get_ObtainRewardAmount());

  // The mark is hidden first, so that only ProgressClear can be what shows it again.
  row.clearPanel->SetActive(false);
  row.ProgressClear();
  EXPECT_TRUE(row.clearPanel->IsActiveSelf());
}

TEST_F(SpareHome, AForcedRefreshDrawsNewQuestsAndReopensTheBonusAndTheOldPopupPaysIt) {
  // The ids are listed in the order of the goals, so the same quests in another order also count
  // as a new draw.
  const auto ids = [] {
    std::vector<int> drawn;
    for (const auto& goal : Rider().Get_DailyQuestGoals()) drawn.push_back(goal->questData.id);
    return drawn;
  };
  // The bonus is marked as taken beforehand; otherwise the check after the refresh would pass
  // without the refresh having reopened it.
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

  // The cash is noted after the refreshes, so the 20 expected below can come only from the popup.
  const int gems = Rider().Get_FinalCash();
  DailyFinishPopup& popup = CreateNode("DailyFinish").Add<DailyFinishPopup>();
  // The node is switched off so that Init_Popup has to show the popup itself as well as pay the
  // bonus.
  popup.GetNode().SetActive(false);
  popup.Init_Popup();
  EXPECT_TRUE(popup.GetNode().IsActiveSelf());
  EXPECT_EQ(Rider().Get_FinalCash(), gems + 20);
}

TEST_F(SpareHome, TheHubFindsItsGroupsListsAndButtonsByRoomKeyAndTask) {
  using enum HOME_ROOM;
  for (const auto& [key, room] : {std::pair{"1", OFFICE_ROOM}, {"2", GYM_ROOM}, {"3", HOME_ROOM}}) {
    // Addresses are compared, not contents: the hub must hand out the room's own list, and an
    // equal copy would fail.
    EXPECT_EQ(Home().Get_HomeTaskButtonList(key), &Home().Get_HomeMenuBTs(room)) << key;
  }
  // An empty key, zero and numbers past the last room find nothing. "10" begins with the valid key
  // "1", so a lookup that looked at the first character alone would be caught.
  for (const char* key : {"", "0", "4", "10"}) EXPECT_EQ(Home().Get_HomeTaskButtonList(key), nullptr) << key;
  EXPECT_EQ(Home().Get_ButtonGroupByRoom(NONE), nullptr);
  EXPECT_EQ(Home().Get_ButtonGroupByRoom(GYM_ROOM), &Home().Get_Room(GYM_ROOM).group->GetNode());
  EXPECT_EQ(Home().Get_CharacterButtonData(), &*Home().playerInfo);

  for (const auto& [room, marker] : {std::pair{NONE, KEY_POSITION_LIST::KEY_POS_DEFAULT},
                                     {STREET_ROOM, KEY_POSITION_LIST::KEY_POS_STREET_START},
                                     {GYM_ROOM, KEY_POSITION_LIST::KEY_POS_GYM_START},
                                     {OFFICE_ROOM, KEY_POSITION_LIST::KEY_POS_OFFICE_START},
                                     {HOME_ROOM, KEY_POSITION_LIST::KEY_POS_HOME_START}}) {
    EXPECT_EQ(HomeScene::Get_StartPositionByRoom(room), marker);
  }
  // The street's type is the odd one out among the four named ones: it does not count as a
  // reinforce button, while those of the home, the gym and the office do.
  for (const auto& [type, reinforce] : {std::pair{HOME_BT_TYPE::STREET_REINFORCE, false},
                                        {126, false},
                                        {HOME_BT_TYPE::HOME_REINFORCE, true},
                                        {HOME_BT_TYPE::GYM_REINFORCE, true},
                                        {HOME_BT_TYPE::OFFICE_REINFORCE, true},
                                        {130, false}}) {
    EXPECT_EQ(HomeScene::Check_ButtonTypeIsReinforce(type), reinforce) << type;
  }
  // Gold, cash and action points can pay for a task; experience and an unset resource of 0 cannot.
  for (const auto& [resource, payable] : {std::pair{TYPE_KEY::RESOURCE_GOLD, true},
                                          {TYPE_KEY::RESOURCE_CASH, true},
                                          {TYPE_KEY::RESOURCE_ACTION_POINT, true},
                                          {TYPE_KEY::RESOURCE_EXP, false},
                                          {0, false}}) {
    EXPECT_EQ(HomeScene::Check_TaskUseResource(resource), payable) << resource;
  }

  const std::vector<HomeTaskInfo*> tasks = TasksOf(OFFICE_ROOM);
  HomeMenuBT& button = *tasks[0]->myBt;
  // Both ids are read before the button is changed, because a task's id and cost come through its
  // button. The first is needed again to give the button its own task back.
  const int first = tasks[0]->Get_TaskUID(), second = tasks[1]->Get_TaskUID();
  EXPECT_EQ(Home().Get_TaskButton(first), &button);
  EXPECT_EQ(Home().Get_TaskButton(-1), nullptr);
  // Another task on the same entry: the lookups and the costs follow it.
  button.Set_HomeTaskUpgrage(second);
  EXPECT_TRUE(button.Check_TaskUID(second));
  EXPECT_EQ(tasks[0]->Get_TaskUseResourceID(), Tables().GetCharTaskData(second)->iUseResourceID);
  EXPECT_EQ(tasks[0]->Get_TaskUseResourceVal(), Tables().GetCharTaskData(second)->iUseResourceVal);
  // With -1 the button has no task, and the cost must drop to 0 rather than stay at that of the
  // second task.
  button.Set_HomeTaskUpgrage(-1);
  EXPECT_EQ(tasks[0]->Get_TaskUseResourceVal(), 0);
  button.Set_HomeTaskUpgrage(first);

  // Index 0 shows the first display and hides the third; -1 matches none of them, so the whole set
  // must go dark.
  button.Init_TaskObjsActive(0);
  EXPECT_TRUE(button.setObjs[0]->IsActiveSelf());
  EXPECT_FALSE(button.setObjs[2]->IsActiveSelf());
  button.Init_TaskObjsActive(-1);
  for (const auto& display : button.setObjs) EXPECT_FALSE(display->IsActiveSelf());
}

TEST_F(SpareHome, ABareBossFigureDressesItselfAsItsTestKeyAndADressedOneStaysAsItIs) {
  // The number of skinned meshes in the figure's tree stands for how much it wears.
  const auto parts = [](const BossCharacterAssembly& figure) {
    return figure.GetNode().GetAllInTree<SkinnedMeshRenderer>().size();
  };
  // Both figures get the same body and the same test key. They differ only in that one is given
  // its boss data by hand before the first frame.
  const auto figure = [](const char* name) -> BossCharacterAssembly& {
    Node& node = CreateNode(name);
    content::AddBossFigure(node, Tables().GetAIData(kFirstRungBossId)->iBodyID);
    BossCharacterAssembly& boss = node.Add<BossCharacterAssembly>();
    boss.testKey = kFirstRungBossId;
    return boss;
  };
  BossCharacterAssembly &bare = figure("Bare"), &dressed = figure("Dressed");
  dressed.Init_BossData(kFirstRungBossId);
  // The count is taken before the wait. If the dressed figure dressed itself a second time from
  // its test key, it would hold more parts afterwards than noted here.
  const std::size_t dressedParts = parts(dressed);
  Do("wait 0.1");

  EXPECT_EQ(bare.Get_WorldBossData().iBossID, kFirstRungBossId);
  EXPECT_GT(parts(bare), 0u);
  EXPECT_EQ(parts(bare), dressedParts);
  EXPECT_EQ(parts(dressed), dressedParts);
}

}  // namespace
}  // namespace playtest
