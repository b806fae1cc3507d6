// The queue of tasks and the two refills.
#include <set>

#include "engine/ui/inspect.h"
#include "support/home_fixture.h"

namespace playtest {
namespace {

// Begins in the office with every task open. The pointers in `tasks` belong to the home that is
// loaded now, so a test that relaunches has to fetch them again with TasksOf.
class HomeQueue : public HomeTest {
 protected:
  void SetUp() override {
    Enter();
    ReachLevel(kAllTasksLevel);
    TurnTo(HOME_ROOM::OFFICE_ROOM);
    tasks = TasksOf(HOME_ROOM::OFFICE_ROOM);
  }

  // The tasks that the queue starts from now on.
  std::vector<HomeTaskInfo*> RunQueue() {
    // Steps frame by frame until the queue is empty. A task is noted when it is the current one
    // and the rider's animation plays, so one that is passed over without playing does not appear.
    // A task that follows itself would be noted once.
    std::vector<HomeTaskInfo*> started;
    // The limit of 200 seconds ends the loop for a queue that never stops, instead of hanging the
    // test.
    for (int frame = 0; Home().taskReservation.Check_IsRunning() && frame < 200 * kFramesPerSecond; ++frame) {
      const bool isNew = started.empty() || started.back() != Home().curTask;
      if (isNew && Home().HomeCharacter->m_IsAnimPlay) started.push_back(Home().curTask);
      session->Step();
    }
    // Checked here so that each test that runs the queue also proves that the screen is free again
    // and that no reservation is left over.
    EXPECT_FALSE(Home().bScreenLock);
    EXPECT_EQ(Home().actionReservationPoint, 0);
    return started;
  }

  // The popup's disappearance is the sign that the video has ended and the refill has been given.
  void WatchVideo() { Do("tap Button_ADShow\nuntil hidden TaskRefillPopup"); }
  // A hidden label counts as no place, whatever text it still holds.
  static std::string PlaceOf(const HomeTaskInfo* task) {
    return task->myBt->reservationLabel->IsShown() ? task->myBt->reservationLabel->Text() : "";
  }

  std::vector<HomeTaskInfo*> tasks;
};

// The taps give the places 3, 0, 4, 1. When task 0 is cancelled those behind it move up: task 4
// from third to second, task 1 from fourth to third.
TEST_F(HomeQueue, RunsInOrderAndSurvivesACancel) {
  LeaveEnergy(12);
  for (int task : {3, 0, 4, 1}) Tap(tasks[task]);
  EXPECT_EQ(PlaceOf(tasks[1]), "4th");
  Tap(tasks[0]);
  EXPECT_EQ(PlaceOf(tasks[0]), "");
  EXPECT_EQ(PlaceOf(tasks[4]), "2nd");
  EXPECT_EQ(PlaceOf(tasks[1]), "3rd");
  // Both inputs come while a task runs and have to be refused. The checks after the queue would
  // find another room, or no home at all, if one had passed.
  Do("expect text \"+1\"\nswipe left\nback");

  EXPECT_EQ(RunQueue(), (std::vector{tasks[3], tasks[4], tasks[1]}));
  EXPECT_TRUE(Home().Check_Room(HOME_ROOM::OFFICE_ROOM));
  // The three tasks that ran cost 3, 3 and 2. The cancelled one costs nothing and keeps its three
  // runs.
  EXPECT_EQ(Rider().Get_FinalAP(), 12 - 3 - 3 - 2);
  EXPECT_EQ(tasks[0]->Get_Count(), 3);
  // The back key that was refused during the task works again.
  Do("back\nuntil scene SelectScene within 3");
}

TEST_F(HomeQueue, ACancelOnTheWayToTheTaskIsIgnored) {
  Tap(tasks[0]);
  Tap(tasks[1]);
  // Remembered before the rider sets off, so that the tap further down lands where the first
  // task's button was.
  const Vec2 head = *ReachableSpot(tasks[0]->sName);
  ASSERT_TRUE(session->StepUntil([] { return Home().Check_CharacterTaskMovingFinish(); }, 1));
  session->Tap(head);
  // Asked again after the tap, which must have fallen within this state for the test to prove
  // anything.
  ASSERT_TRUE(Home().Check_CharacterTaskMovingFinish());
  // The first task is no longer held as a reservation, but the second still is.
  EXPECT_EQ(Home().actionReservationPoint, 1);
  EXPECT_EQ(RunQueue(), (std::vector{tasks[0], tasks[1]}));
}

// The task that cannot be paid stands first in the queue, so the one behind it must still get its
// turn. Passing over a task uses none of its three runs, adds nothing to the count of tasks done,
// and lets the button take a new reservation.
TEST_F(HomeQueue, ATaskThatCannotBePaidGetsItsButtonBackAndIsNotCounted) {
  LeaveEnergy(2);
  Home().Init_TaskCount();
  Tap(tasks[5]);
  Tap(tasks[0]);
  EXPECT_EQ(RunQueue(), std::vector{tasks[0]});
  EXPECT_EQ(ItemDB::userData().taskCount, 1);
  EXPECT_EQ(tasks[5]->Get_Count(), 3);
  Tap(tasks[5]);
  EXPECT_EQ(PlaceOf(tasks[5]), "1st");
}

TEST_F(HomeQueue, TurnsTheHouseToATaskInAnotherRoomAndWaitsForTheTurn) {
  HomeTaskInfo* workout = TasksOf(HOME_ROOM::GYM_ROOM)[0];
  // Called directly, because the gym's buttons cannot be tapped from the office.
  Home().Progress_TaskReservation(*workout->myBt);
  EXPECT_TRUE(Home().isHouseSpinning);
  Do("wait 1.4");
  // Still three runs: none is taken while the house is turning.
  EXPECT_EQ(workout->Get_Count(), 3);
  EXPECT_EQ(RunQueue(), std::vector{workout});
  Do("until reachable " + workout->sName + " within 1");
}

TEST_F(HomeQueue, ACoolDownSurvivesBeingKilled) {
  // Copied, because the task it belongs to is gone after the relaunch.
  const std::string name = tasks[3]->sName;
  Tap(tasks[3]);
  RunQueue();
  Do("relaunch\nclock +4m\ngo home");
  TurnTo(HOME_ROOM::OFFICE_ROOM);
  Do("expect visible " + name + "/Face/Clock");
  // In seconds. Ten minutes of cool-down less the four that passed are 360, and the time spent on
  // waiting and loading takes some more, hence the margin.
  EXPECT_NEAR(TasksOf(HOME_ROOM::OFFICE_ROOM)[3]->myBt->alarmTime, 350, 10);
}

TEST_F(HomeQueue, EnergyIsRefilledByGemsOrByVideo) {
  const int gems = Rider().Get_FinalCash();
  LeaveEnergy(1);
  Tap(tasks[0]);
  Tap(tasks[1]);
  Do("expect text \"Refill Energy\"\ntap Button_SpendGem\nexpect hidden TaskRefillPopup");
  // The second task, which met the popup, is not taken up by the refill; it would need another
  // tap.
  EXPECT_EQ(RunQueue(), std::vector{tasks[0]});
  // Fits the one point left, plus a refill of five, less the one that the task cost.
  EXPECT_EQ(Rider().Get_FinalAP(), 5);
  EXPECT_EQ(Rider().Get_FinalCash(), gems - 5);

  // Three videos a day, each filling an empty store to five. The popup counts down from (3/3) to
  // (1/3).
  for (int left = 3; left > 0; --left) {
    LeaveEnergy(0);
    Tap(tasks[1]);
    Do(FormatText("until text \"({0}/3)\" within 1", left));
    WatchVideo();
    EXPECT_EQ(Rider().Get_FinalAP(), 5);
  }
  EXPECT_EQ(Rider().Get_FinalCash(), gems - 5);
  LeaveEnergy(0);
  // Leaves four gems, one short of the price of five. With the videos used up as well, neither
  // button can be reached and the popup shows the time until new ones.
  ItemDB::Process_SpendMoneyType(TYPE_KEY::RESOURCE_CASH, gems - 5 - 4);
  Tap(tasks[1]);
  Do("wait 1\nexpect text \"13:5\"");
  EXPECT_FALSE(ReachableSpot("Button_ADShow"));
  EXPECT_FALSE(ReachableSpot("Button_SpendGem"));
  Do("clock +14h\nuntil reachable Button_ADShow within 1\nexpect text \"(3/3)\"");
}

TEST_F(HomeQueue, RunsAreRefilledByGemsOrByVideoAndSavedAtOnce) {
  const int gems = Rider().Get_FinalCash();
  for (int run = 0; run < 3; ++run) {
    Tap(tasks[0]);
    RunQueue();
    // Lets the cool-down pass, so that the next tap meets the limit of runs alone.
    Do("clock +1m");
  }
  Tap(tasks[0]);
  Do("expect text \"Refill Task\"\ntap Button_SpendGem");
  EXPECT_EQ(tasks[0]->Get_Count(), 3);
  EXPECT_EQ(Rider().Get_FinalCash(), gems - 5);

  tasks[0]->Set_CountChange(0);
  // Saves the empty count first. If the refill by video were not saved by itself, the relaunch
  // would bring this zero back and the test would fail.
  ItemDB::Progress_Save();
  Tap(tasks[0]);
  WatchVideo();
  Do("relaunch\ngo home");
  EXPECT_EQ(TasksOf(HOME_ROOM::OFFICE_ROOM)[0]->Get_Count(), 3);
  // The two refills have their own daily counts: a video for the task leaves those for energy at
  // three.
  EXPECT_EQ(Rider().Get_LeftRefill(REFILL_TASK), 2);
  EXPECT_EQ(Rider().Get_LeftRefill(REFILL_AP), 3);
}

// Plays the home at random, once for each rider.
class RestlessPlayer : public HomeTest, public testing::WithParamInterface<int> {
 protected:
  // Anything in the home but the ways to other scenes, which the back key stands for.
  void TapSomething() {
    static const std::set<std::string> kHandlers{
        "Button_RoomLeft", "Button_RoomRight", "Button_Close", "Button_SpendGem", "Button_ADShow",    "Button_CloseAd",
        "next_step",       "Button_Help",      "Close",        "Button_ShortGem", "Button_ClosePopup"};
    auto items = VisibleItems();
    // Keeps what can be tapped and is either the button of a task or has one of the handlers
    // above. A menu button without a task is dropped, whatever its handler is.
    std::erase_if(items, [](const VisibleItem& item) {
      const auto* button = item.node->Get<HomeMenuBT>();
      return !item.tappable ||
             !(button ? button->buttonTaskInfo->taskInfo != nullptr : kHandlers.contains(item.handler));
    });
    // With nothing left to tap, as during a change of scene, the action does nothing.
    if (!items.empty()) session->Tap(session->random.Pick(items).rect.Center());
  }

  void DoSomething() {
    Random& random = session->random;
    // One roll picks the action. Roughly 55 in a hundred are taps, 15 swipes, 4 the back key, 8
    // jumps of the clock, 2 a loss of energy and the rest a wait. Each bound is the sum of the
    // shares before it, so changing one share shifts those behind it.
    const int roll = random.Range(0, 100);
    if (roll < 55) {
      TapSomething();
    } else if (roll < 70) {
      Do(random.Chance(0.5f) ? "swipe left" : "swipe right");
    } else if (roll < 74) {
      Do("back");
    } else if (roll < 82) {
      Do(random.Pick(std::array{"clock +7m", "clock +31m", "clock +1d", "clock -5m", "clock -3h"}));
    } else if (roll < 84) {
      isDraining = true;
      // The minimum keeps this from ever raising the energy.
      LeaveEnergy(std::min(Rider().Get_FinalAP(), random.Range(0, 4)));
      isDraining = false;
    } else {
      session->StepSeconds(random.Range(0.0f, 6.0f));
    }
    // A gap of a few frames or none lets the next action fall into the middle of a turn or of a
    // popup's opening.
    session->Step(random.Range(0, 12));
  }

  static float TasksRewarded() {
    using namespace E_STATISTICS_KEY;
    return Rider().Get_StatisticsData(KEY_TASK_OFFICE) + Rider().Get_StatisticsData(KEY_TASK_GYM) +
           Rider().Get_StatisticsData(KEY_TASK_HOME);
  }

  // The test itself takes energy away, to bring up the refill.
  bool isDraining = false;
};

TEST_P(RestlessPlayer, NeverLeavesTheHomeStuckOrItsBooksWrong) {
  Enter(GetParam());
  ReachLevel(kAllTasksLevel);
  int paid = 0, spent = Rider().Get_TotalAPFromLog(UseLogType::Used);
  const Tracked listener;
  // Counts the payments for tasks. The event also comes for refills and for energy regained, but
  // those leave the logged total of used points as it was. std::exchange stores the new total and
  // hands back the old one for the comparison.
  PlayerEvents::Get().actionPointsChanged.Connect(listener, [&] {
    const int before = std::exchange(spent, Rider().Get_TotalAPFromLog(UseLogType::Used));
    paid += spent != before && !isDraining;
  });

  for (int round = 0; round < 12; ++round) {
    for (int action = 0; action < 60; ++action) {
      DoSomething();
      if (!HomeScene::Instance() || Home().Check_IsLeaving()) Do("go home");
      // Holds at any moment: every scheduled task has its reservation, except for at most one,
      // which has already given it up to be carried out.
      const int unheld = Home().taskReservation.Get_ScheduledCount() - Home().actionReservationPoint;
      ASSERT_TRUE(Home().actionReservationPoint >= 0 && (unheld == 0 || unheld == 1));
    }
    Do("go home");
    EXPECT_FALSE(Home().bScreenLock);
    EXPECT_EQ(Home().actionReservationPoint, 0);
    EXPECT_TRUE(Home().Get_Room(Home().e_IsRoom).group->IsForward());
    // Every task that was paid for has been rewarded once, and none was rewarded without payment.
    ASSERT_EQ(TasksRewarded(), paid);
  }
  // Guards against a run that passes because hardly anything happened in it.
  EXPECT_GT(paid, 10);
}

INSTANTIATE_TEST_SUITE_P(Home, RestlessPlayer, testing::Range(0, 3));

}  // namespace
}  // namespace playtest
