// The hub itself: turning the house, its clocks, its popups and the ways out.
#include "engine/ui/inspect.h"
#include "game/home/popups/level_up_popup.h"
#include "game/home/portrait.h"
#include "game/player/global_data_manager.h"
#include "game/services/ads_helper.h"
#include "game/services/delegate_event.h"
#include "support/home_fixture.h"

namespace playtest {
namespace {

using HomeHub = HomeTest;

// Each pass sends two swipes and expects one room of progress: from the street to the office at
// yaw 0, then 90, 180 and 270. A second swipe that counted during the turn would land two rooms on
// and break the order of the table, so the rows must stay in the order of the turn.
TEST_F(HomeHub, SwipesAndArrowsTurnTheHouseThroughItsFourRooms) {
  Enter();
  using enum HOME_ROOM;
  for (const auto& [room, yaw, button] : {std::tuple{OFFICE_ROOM, 0, "dailytask"},
                                          {GYM_ROOM, 90, "lbex"},
                                          {HOME_ROOM, 180, "movie"},
                                          {STREET_ROOM, 270, "Button_Race"}}) {
    // The second swipe comes while the house still turns.
    Do("swipe left\nswipe left");
    AwaitIdle();
    session->Step();
    EXPECT_EQ(Home().e_IsRoom, room);
    // Compares by angle difference, so that a yaw a hair below 360 still counts as the office's 0.
    EXPECT_NEAR(DeltaAngle(Home().obj_Home->LocalEuler().y, yaw), 0, 0.01f);
    EXPECT_TRUE(ReachableSpot(button));
    // Checked in every room, so a race button that stays behind when the street turns away fails
    // in the other three.
    EXPECT_EQ(IsVisible("Button_Race"), room == STREET_ROOM);
    EXPECT_EQ(Home().gymLabelPopup->IsActiveSelf(), room == GYM_ROOM);
  }
  // The loop ends in the street. The left arrow goes back one row of the table, to the home room,
  // and the right arrow returns.
  Do("tap Button_RoomLeft");
  EXPECT_EQ(Home().e_IsRoom, HOME_ROOM);
  Do("tap Button_RoomRight");
  EXPECT_EQ(Home().e_IsRoom, STREET_ROOM);
}

// On a screen 2560 wide the limit lies between 158 and 162 pixels; at half that width it would lie
// between 79 and 81. The upright drag of 400 shows that length counts along the horizontal alone.
// The drag that turns the house must come last, since the spinning it starts would spoil the check
// of a later one.
TEST_F(HomeHub, TheLengthOfASwipeScalesWithTheScreen) {
  Launch({.run = {.screenSize = {2560, 1440}}, .returning = true});
  Do("go home");
  const Vec2 from{1280, 500};
  for (const auto& [way, turns] : {std::pair{Vec2(158, 0), false}, {Vec2(0, 400), false}, {Vec2(162, 0), true}}) {
    session->Drag(from, from + way, false);
    EXPECT_EQ(Home().isHouseSpinning, turns) << way.x;
  }
}

// One point takes 360 seconds. After the jump of 350 and some five seconds of waiting it is still
// 7; six seconds more pass the mark and make 8. Twenty minutes closed hold three full spans, hence
// 11, with two minutes of the fourth gone, hence a timer just under four. A clock set back takes
// nothing away, and five hours forward stop at the cap of 20, where no timer is left to show.
TEST_F(HomeHub, EnergyComesBackEverySixMinutesAlsoWhileTheGameIsClosed) {
  Enter();
  LeaveEnergy(7);
  Do("wait 2.5\nexpect text \"7/20\"\nexpect text \"05:5\"");
  Do("clock +350s\nwait 2\nexpect text \"7/20\"\nwait 6\nexpect text \"8/20\"");
  Do("relaunch\nclock +20m\ngo home\nexpect text \"11/20\"\nuntil text \"03:\" within 2");
  Do("clock -1h\nwait 2\nexpect text \"11/20\"");
  Do("clock +5h\nwait 2\nexpect text \"20/20\"\nexpect hidden EnergyTimer");
}

TEST_F(HomeHub, ANewLevelIsCelebratedAndFillsTheSlotKeptForItsTask) {
  Enter();
  ReachLevel(2);
  TurnTo(HOME_ROOM::HOME_ROOM);
  Do("expect hidden rc\nexpect text \"Needs level 3\"");
  // Taken before the level rises, while the task for level 3 is hidden. The comparison below then
  // proves that the console's button did not move when the new one appeared to its left.
  const Vec2 second = *ReachableSpot("console");
  for (const char* task : {"movie", "console"}) TapControl(*session, task);
  Do("until visible LevelWindow within 60\ntap next_step\nuntil text \"+ 3\" within 1\ntap Button_Close");
  Do("until text \"Lv.03\" within 2");
  EXPECT_FALSE(ShowsText("Needs level 3"));
  EXPECT_EQ(*ReachableSpot("console"), second);
  EXPECT_LT(ReachableSpot("rc")->x, second.x);
  // The bar counts within the level: 20 points past the start of level 3, divided by what the row
  // of level 4 asks for. A bar over the total experience would give another value.
  EXPECT_NEAR(Home().portrait->expSlider->Value(), 20.0f / Tables().Get_LevelUpInfoData(4)->iLevelUpExp, 1e-4f);
}

// The window has to show the sum of all the levels passed, not the pay of the last one. The gain
// is compared with the table's running total for level 7, which holds as long as the rider has
// been paid none of that total before.
TEST_F(HomeHub, ALeapOverSeveralLevelsIsCelebratedWithAllThatItPaid) {
  Enter();
  const int points = Rider().iSkillPoint;
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_EXP, Tables().Get_LevelUpInfoData(7)->iTotalExp, false);
  Do("wait 0.5\nexpect visible LevelWindow\ntap next_step");
  EXPECT_EQ(Home().levelUpPopup->levelLabel2->Text(), "7");
  EXPECT_EQ(Home().levelUpPopup->skillPoint->Text(), FormatText("+ {0}", Rider().iSkillPoint - points));
  EXPECT_EQ(Rider().iSkillPoint - points, Tables().Get_LevelUpInfoData(7)->iTotalTrickPoint);
}

// Workouts 5 and 10 bring the popup up, and at both the pips are back to none lit, since 5 % 5 and
// 10 % 5 are 0. After the seventh, two are lit.
TEST_F(HomeHub, EveryFifthWorkoutShowsItsStatPoint) {
  Enter();
  ReachLevel(kAllTasksLevel);
  TurnTo(HOME_ROOM::GYM_ROOM);
  const HomeTaskInfo* workout = TasksOf(HOME_ROOM::GYM_ROOM)[0];
  for (int done = 1; done <= 10; ++done) {
    Tap(workout);
    AwaitIdle();
    EXPECT_EQ(IsVisible("StatUp"), done % 5 == 0) << done;
    const auto isLit = [](const auto& pip) { return pip->SpriteName() == "Icon_Gym_Fill"; };
    EXPECT_EQ(std::ranges::count_if(workout->myBt->gymCounts, isLit), done % 5);
    // A day on, the cool-down is over and the used runs are back, so the same task can be tapped
    // ten times.
    Do("clock +1d\nwait 3");
  }
}

// Rows 0 to 2 under Quests are the three quests and row 3 is the bonus for meeting them all.
TEST_F(HomeHub, TheDailyBonusShowsAsTakenOnlyBesideItsThreeMetQuests) {
  Enter(1);
  Do("go home 0");
  // Adds each quest's whole goal to its statistic, which meets the quests without playing them.
  for (const auto& goal : Rider().Get_DailyQuestGoals()) {
    Rider().Add_StatisticsValue(goal->questData.id, goal->Get_QuestGoal());
  }
  // Read once the quests are met and before anything is collected, so the difference of 20 is the
  // bonus alone.
  const int gems = Rider().Get_FinalCash();
  // Taken before the three quests' own rewards, it stays taken and pays once.
  Do("tap Quests/3/Button_ObtainReward\nwait 0.5\nexpect visible Quests/3/Clear\nexpect hidden "
     "Quests/3/Button_ObtainReward");
  EXPECT_EQ(Rider().Get_FinalCash(), gems + 20);
  // In the other home the same row must not be marked as taken, although it was just marked in the
  // first.
  Do("go home 1\nexpect text \"Complete all daily quests\"\nexpect hidden Quests/3/Clear");
}

TEST_F(HomeHub, ATasksRunsComeBackOnItsButtonAtMidnightWithTheHomeOpen) {
  Enter();
  TurnTo(HOME_ROOM::OFFICE_ROOM);
  const HomeTaskInfo* task = TasksOf(HOME_ROOM::OFFICE_ROOM)[0];
  // Counts the filled bars on the button and not the task's own number, because the number could
  // be right while the button still shows yesterday's.
  const auto runsShown = [task] {
    return std::ranges::count_if(task->myBt->countsSprite,
                                 [](const auto& bar) { return bar->SpriteName() == "Icon_Bar_Fill"; });
  };
  Tap(task);
  AwaitIdle();
  // Past the cool-down, which redraws the bars by itself.
  Do("clock +1h\nwait 1");
  // One of three runs is used, and the end of the cool-down gives none back.
  EXPECT_EQ(runsShown(), 2);
  // Together with the first hour this makes fourteen, which passes midnight. The home is never
  // left in between, so the button has to be redrawn on the spot.
  Do("clock +13h\nwait 1");
  EXPECT_EQ(runsShown(), 3);
}

// There are three pages. Prev on the first and a third Next stay where they are instead of
// wrapping round. The first press of the back key is spent on the popup and leaves the scene
// alone; the second leads out.
TEST_F(HomeHub, HelpStopsAtItsEndsHoldsOffSwipesAndYieldsToTheBackKey) {
  Enter();
  Do("tap Button_Help\ntap Prev\nexpect visible Page0\nexpect text \"Space\"");
  Do("tap Next\ntap Next\ntap Next\nexpect visible Page2\nexpect hidden Page0\nswipe left");
  EXPECT_FALSE(Home().isHouseSpinning);
  Do("back\nwait 2\nexpect hidden HelpPopup\nexpect scene HomeScene\nback\nuntil scene SelectScene within 3");
}

// The house faces the street after entering, so still being there means that the swipe went to the
// list and the back key closed the list alone.
TEST_F(HomeHub, ADragOnTheGameServicesListDoesNotTurnTheHouse) {
  Enter();
  Do("tap Button_AchievementsUI\nwait 1\nswipe left\nback\nwait 0.1\nexpect hidden ServiceView");
  EXPECT_TRUE(Home().Check_Room(HOME_ROOM::STREET_ROOM));
}

// The panel is switched on directly, once for each way of closing it. The wait of two seconds
// would reveal a back key that closed the panel and left the home as well.
TEST_F(HomeHub, TheExitPanelYieldsToTheBackKeyAndToAPadKey) {
  Enter();
  Home().exitPopup->SetActive(true);
  Do("back\nwait 2\nexpect hidden ExitPopup\nexpect scene HomeScene");
  Home().exitPopup->SetActive(true);
  Home().TouchPopupXBtn();
  Do("expect hidden ExitPopup");
}

TEST_F(HomeHub, AFreeBoxIsOfferedTenMinutesAfterTheLast) {
  Enter();
  Do("expect visible OnShow\nrelaunch\ngo home");
  // Puts the last box at this moment and starts the slot again from it. At 598.5 of 600 seconds
  // the label reads one second, and two seconds later the box is there.
  ItemDB::userData().LastRandomboxTime = Now();
  Home().InitRandomBoxSlot();
  Do("clock +598s\nwait 0.5\nexpect hidden OnShow\nexpect text \"00:00:01\"\nwait 2\nexpect visible OnShow");
  // The time moves on when a box is shown. Twenty more minutes are room for two further boxes, so
  // an unchanged time proves that none was made.
  const DateTime shown = ItemDB::userData().LastRandomboxTime;
  Do("clock +20m\nwait 1");
  EXPECT_EQ(ItemDB::userData().LastRandomboxTime, shown) << "no second box while one waits";
}

// The home is opened twice after the gems are set aside, once in the same run and once after a
// relaunch. An amount that was not cleared, or cleared without being saved, would be paid again.
TEST_F(HomeHub, PendingGemsAreCreditedOnce) {
  Enter();
  const int gems = Rider().Get_FinalCash();
  ItemDB::userData().PlusZemCount = 30;
  Do("back\ngo home\nrelaunch\ngo home");
  EXPECT_EQ(Rider().Get_FinalCash(), gems + 30);
}

TEST_F(HomeHub, ARaceThatIsWonByVideoWaitsForTheTaskAndStartsFromTheStreet) {
  Enter();
  TurnTo(HOME_ROOM::OFFICE_ROOM);
  const int gold = Rider().Get_FinalGold();
  Do("tap dailytask\nwait 2");
  // Sends the reward while the rider is two seconds into a task, without playing a video.
  AdsHelper::OnRewarded().Emit(AdReward::FreeRace);
  // The rider disappears once the task is over. Gold above the earlier amount then shows that the
  // task was finished and paid, not broken off for the race.
  ASSERT_TRUE(session->StepUntil([] { return !Home().HomeCharacter; }, kLongestTask));
  EXPECT_TRUE(Home().Check_Room(HOME_ROOM::STREET_ROOM));
  EXPECT_GT(Rider().Get_FinalGold(), gold);
  Do("expect visible BlockPanel\nuntil scene NowLoadingScene within 2");
  EXPECT_EQ(GlobalDataManager::GetInstance().miniMapName, "World_10");
}

TEST_F(HomeHub, ItsTextsFitInEveryLanguage) {
  Enter();
  const auto expectFit = [this] {
    Do("wait 0.6");
    // Counts down so that each round ends on language 1, in which the next step begins.
    for (int index = kLanguageCount; index > 0; --index) {
      DelegateEvent::Refresh_LocalText(ItemDB::userData().language = static_cast<ELANGUAGE>(index));
      for (const VisibleItem& item : VisibleItems()) EXPECT_FALSE(item.clipped) << item.text;
    }
  };
  for (const char* step : {"wait 0", "tap Button_Help", "tap Next", "tap Next", "back"}) {
    Do(step);
    expectFit();
  }
  TurnTo(HOME_ROOM::GYM_ROOM);
  expectFit();
  // The leap to level 20 brings up the level window, and the lack of energy makes the last tap, on
  // a gym task, end in the refill popup instead of a workout.
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_EXP, Tables().Get_LevelUpInfoData(20)->iTotalExp, false);
  LeaveEnergy(0);
  for (const char* step : {"wait 0", "tap next_step", "back\ntap lbex"}) {
    Do(step);
    expectFit();
  }
}

}  // namespace
}  // namespace playtest
