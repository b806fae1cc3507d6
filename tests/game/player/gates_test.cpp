/*
 * Moves the test clock and checks what becomes available when: further riders, attendance, daily
 * allowances, the free box and cool-downs. Waits measured from an event are tried shortly before
 * and exactly at their end, while daily limits are tried shortly before and at midnight. Settings
 * and gym gains are checked without the clock. Rider unlocking and settings start from a fresh
 * account, the rest from a returning one.
 */
#include "engine/audio/audio_source.h"
#include "support/account_fixture.h"

namespace game {
namespace {

using Account = NewAccountTest;

class Gates : public ReturningAccountTest {
 protected:
  // Moves to the next midnight from any hour; called at midnight itself, it passes a full day.
  void PassToMidnight() { run.ShiftCalendar(Now().Midnight() + TimeSpan::FromDays(1) - Now()); }
};

TEST_F(Account, FurtherRidersOpenAfterOneDayAndThenTwo) {
  UserData& account = ItemDB::userData();
  account.Progress_AddOpenCharacter(&Rider());
  ItemDB::Set_TutorialVersion(7);
  // A lower version must not replace a higher one.
  ItemDB::Set_TutorialVersion(5);
  EXPECT_EQ(ItemDB::Get_TutorialVersionKey(), 7);
  // The first wait has not begun at version 7, so nine days take nothing off its 24 hours; version
  // 11 starts it.
  PassDays(9);
  EXPECT_FALSE(account.Check_CanGetCharacter());
  EXPECT_EQ(account.Get_LeftNextCharacterSelectTime(), "24:00:00");

  ItemDB::Set_TutorialVersion(11);
  PassMinutes(1439.5);
  EXPECT_EQ(account.Get_LeftNextCharacterSelectTime(), "00:00:30");
  EXPECT_FALSE(account.Check_CanGetCharacter());
  PassMinutes(0.5);
  // Adding the same rider again neither restarts the wait nor counts as a second rider.
  account.Progress_AddOpenCharacter(&Rider());
  EXPECT_TRUE(account.Check_CanGetCharacter());

  // The second rider starts a 48-hour wait, of which 90 minutes leave 46:30.
  account.Progress_AddOpenCharacter(&ItemDB::dBPackMarie());
  PassMinutes(90);
  EXPECT_EQ(account.Get_LeftNextCharacterSelectTime(), "46:30:00");
  PassDays(1);
  EXPECT_FALSE(account.Check_CanGetCharacter());
  PassDays(1);
  EXPECT_TRUE(account.Check_CanGetCharacter());

  account.Progress_AddOpenCharacter(&ItemDB::dBPackDevito());
  PassDays(30);
  EXPECT_FALSE(account.Check_CanGetCharacter());
}

TEST_F(Account, SettingsStayInRangeAndTakeEffect) {
  UserData& account = ItemDB::userData();
  const std::string english = Tables().Get_LocalizationText(TYPE_KEY::RESOURCE_GOLD);
  account.Progress_PrevLanguage();
  // The language choice is a ring in which Thai and English are neighbours, whereas quality stops
  // at 0 and 2.
  EXPECT_EQ(account.language, ELANGUAGE::THText);
  EXPECT_NE(Tables().Get_LocalizationText(TYPE_KEY::RESOURCE_GOLD), english);
  account.Progress_NextLanguage();
  EXPECT_EQ(account.language, ELANGUAGE::ENText);

  for (int tap = 0; tap < 3; ++tap) account.Progress_QualityUp();
  EXPECT_EQ(account.graphicQuality, 2);
  for (int tap = 0; tap < 3; ++tap) account.Progress_QualityDown();
  EXPECT_EQ(account.graphicQuality, 0);
  account.Progress_Mute();
  EXPECT_EQ(ListenerVolume(), 0);
}

TEST_F(Gates, AttendanceIsDueAtEachMidnightAndItsLastWeekRepeats) {
  for (int visit = 0; visit < 36; ++visit) {
    ASSERT_TRUE(Rider().Check_NewDay());
    EXPECT_EQ(Rider().Get_AttendanceDay(), visit % 7);
    // The week index stops at 3: visit 28 would be week 4 but gets week 3 again.
    EXPECT_EQ(Rider().Get_AttendanceWeek(), std::min(visit / 7, 3));
    PassMinutes(600);
    Rider().Progress_NewDayAttendance();
    ASSERT_FALSE(Rider().Check_NewDay());
    PassToMidnight();
  }
}

TEST_F(Gates, TheDaysAllowancesComeBackAtMidnight) {
  CharacterDB& rider = Rider();
  TaskData& task = rider.dicGymTaskInfo[1];
  EXPECT_EQ(task.Get_Count(), 3);
  task.Set_Count(-1);
  while (rider.Get_LeftRefill(REFILL_AP) > 0) rider.Progress_ShowAdd(REFILL_AP);
  rider.Get_BoxSkipLeft();
  rider.Progress_ShowBoxSkipAD();
  // Six races against five allowed must end at 0, not at -1.
  for (int race = 0; race < 6; ++race) rider.Progress_FreeModeCountReduce();
  rider.Progress_MonthEvetDontShowNextDay(true);

  // 13:58:30 added to the run's 10:00 start is 23:58:30, which leaves a minute and a half.
  PassMinutes(13 * 60 + 58.5);
  EXPECT_EQ(task.Get_Count(), 0);
  EXPECT_FALSE(rider.Check_CanRefill(REFILL_AP));
  EXPECT_EQ(rider.Get_RefillLeftTime(REFILL_AP), "00:01:30");
  EXPECT_EQ(rider.Get_LeftRefill(REFILL_TASK), 3);
  EXPECT_EQ(rider.Get_BoxSkipLeftCount(), "29/30");
  EXPECT_EQ(rider.Get_LeftFreeModeCount(), 0);
  EXPECT_FALSE(rider.Check_MontEventShowDay());

  PassToMidnight();
  EXPECT_EQ(task.Get_Count(), 3);
  EXPECT_EQ(rider.Get_LeftRefill(REFILL_AP), 3);
  EXPECT_EQ(rider.Get_BoxSkipLeft(), 30);
  EXPECT_EQ(rider.Get_LeftFreeModeCount(), 5);
  EXPECT_TRUE(rider.Check_MontEventShowDay());

  rider.Progress_MonthPurched();
  EXPECT_EQ(rider.monthEventCheck.purchedTime.ToIso(), "2027-04-01T00:00:00");
}

TEST_F(Gates, TheFreeBoxComesByMailEveryFiveMinutes) {
  Rider().Progress_ObtainFreeBox();
  PassMinutes(4.5);
  EXPECT_FALSE(Rider().Check_FreeBoxTimer());
  EXPECT_EQ(Rider().Get_FreeBoxTimer(), "00:00:30");
  PassMinutes(0.5);
  EXPECT_TRUE(Rider().Check_FreeBoxTimer());
  Rider().Progress_ObtainFreeBox();
  ItemDB::Progress_ObtainMail(0, 1);

  EXPECT_TRUE(Rider().Check_NewMail());
  const MailList mails = Rider().Get_MailList();
  // Fetching the list marks the mail as seen.
  EXPECT_FALSE(Rider().Check_NewMail());
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(mails[0]->itemKey, TYPE_KEY::ITEM_RANDOMBOX_BRONZE);
  Rider().Progress_RemoveMail(mails[1].get());
  EXPECT_EQ(Rider().Get_MailList(), MailList{mails[0]});
}

TEST_F(Gates, ARunningCoolDownIsKeptAndOneThatRanOutIsReplaced) {
  Rider().Set_CoolTime(7, 1);
  // One second counts as over at once, so the 90 below is accepted; the 600 is ignored because 30
  // are still running.
  EXPECT_EQ(Rider().Get_CoolTime(7), 0);
  Rider().Set_CoolTime(7, 90);
  PassMinutes(1);
  Rider().Set_CoolTime(7, 600);
  EXPECT_EQ(Rider().Get_CoolTime(7), 30);
  PassMinutes(1);
  Rider().Set_CoolTime(7, 120);
  EXPECT_EQ(Rider().Get_CoolTime(7), 120);
  PassMinutes(3);
  EXPECT_TRUE(Rider().Check_CoolTimeIsDone(7));
  EXPECT_EQ(Rider().Get_CoolTime(7), 0);
}

TEST_F(Gates, EveryFifthWorkoutRaisesTheStat) {
  int labels = 0;
  PlayerEvents::Get().gymStatGained.Connect(listener, [&] { ++labels; });
  const int before = Rider().Get_TotalStatTableID(CHAR_STAT::JUMP);
  // 14 workouts raise the stat at the 5th and the 10th and leave 4 counted. The 99 has no effect,
  // since each reward is one workout.
  for (int workout = 0; workout < 14; ++workout) ItemDB::Set_ObtainTaskReward(CHAR_STAT::JUMP, 99);
  EXPECT_EQ(Rider().Get_TotalStatTableID(CHAR_STAT::JUMP), before + 2);
  EXPECT_EQ(Rider().Get_GymCount(CHAR_STAT::JUMP), 4);
  EXPECT_EQ(labels, 2);
}

}  // namespace
}  // namespace game
