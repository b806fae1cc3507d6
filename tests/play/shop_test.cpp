// The shop, the free box slot, the monthly pass, attendance and the daily quests, by taps.
#include "content/screens/dormant/purchase_question.h"
#include "engine/platform/house_ads.h"
#include "engine/scene/scenes.h"
#include "game/home/popups/quest_panel.h"
#include "support/home_fixture.h"

namespace playtest {
namespace {

using namespace TYPE_KEY;
using Mails = std::vector<std::pair<int, int>>;

// Serves two suites: the alias Shop gives the same fixture a second suite name.
class HomeMenus : public HomeTest {
 protected:
  // Starts a returning player at a fixed time, for tests that depend on the calendar. The date
  // must parse, as the result is dereferenced at once.
  void EnterOn(const char* date) {
    Launch({.run = {.launchTime = *DateTime::ParseIso(date)}, .returning = true});
    Do("go home");
  }
  void EnterWithoutMail() {
    Enter();
    // Clears what the entry itself brought, so that later calls of TakeMails return only what the
    // test earned.
    TakeMails();
  }
  // Item and title of each; leaves the mail box empty.
  static Mails TakeMails() {
    Mails taken;
    // The exchange empties the mail box before the loop starts, and the loop keeps the old list
    // alive until it ends.
    for (const auto& mail : std::exchange(Rider().mailBoxContainer.mail, {})) {
      taken.emplace_back(mail->itemKey, mail->mailTitleKey);
    }
    return taken;
  }
  // Spends the difference, so the rider must own at least this many: from 100 gems, KeepGems(99)
  // spends 1.
  static void KeepGems(int gems) { ItemDB::Process_SpendMoneyType(RESOURCE_CASH, Rider().Get_FinalCash() - gems); }
  // Taps nothing, so the video runs to its end. The popup with the result marks that the reward
  // was paid.
  void WatchVideo() { Do("until visible Button_CloseAd\nuntil visible PurchedPopup\nwait 0.5"); }
};
using Shop = HomeMenus;

TEST_F(Shop, AGoldPackNeedsItsLastGem) {
  Enter();
  KeepGems(99);
  Do("tap Button_ShortGold\ntap GoldPanel/2\nexpect visible GemRequirePopup\nexpect hidden PurchedPopup");
  Do("expect stat rider.gems == 99\nexpect stat rider.gold == 50000");
  Do("tap Button_GoShop\ntap GemPanel/0\nuntil text \"40 Gems\"\nexpect stat rider.gems == 139\ntap Button_Close");
  // Spends 39 of the 139 gems and leaves exactly the price. The pack takes all 100 and adds 70000
  // to the 50000 gold, hence 0 and 120000 after the relaunch.
  KeepGems(100);
  Do("tap Button_Gold\ntap GoldPanel/2\nuntil text \"70000 Gold\"");
  // Each press of the back key closes one layer: first the result, then the shop under it.
  Do("back\nexpect hidden PurchedPopup\nexpect visible CashShopPopup\nback\nexpect hidden CashShopPopup");
  EXPECT_FALSE(Home().bScreenLock);
  Do("relaunch\ngo home\nexpect stat rider.gems == 0\nexpect stat rider.gold == 120000");
}

TEST_F(Shop, ABoxIsMailedOnlyWhenPaidForAndADoubleTapOnTheResultBuysNoOther) {
  EnterWithoutMail();
  Do("tap Button_Shop\ntap Button_Box\ntap Button_Odds\nwait 0.5\nback\ntap BoxPanel/4\nexpect visible "
     "GemRequirePopup");
  Do("tap Button_Close\ntap BoxPanel/2\nwait 1");
  // Measured while the result is open, because its button is gone after the first tap. That tap
  // closes the result, and the second falls on the offer behind it, which must not be bought: one
  // mail and 50 gems left mean one purchase.
  const Vec2 overAnOffer = *ReachableSpot("Button_Close") - Vec2(0, 20);
  for (int taps = 0; taps < 2; ++taps) session->Tap(overAnOffer);
  Do("expect hidden PurchedPopup\nexpect stat rider.gems == 50");
  EXPECT_EQ(TakeMails(), (Mails{{ITEM_RANDOMBOX_GOLD, 60002311}}));
}

TEST_F(Shop, TheFreeBoxNeedsAWholeVideoAndThenWaitsFiveMinutesAlsoInTheInventory) {
  EnterWithoutMail();
  Do("tap Button_Shop\ntap Button_Box\ntap BoxPanel/0\nwait 1\ntap Button_CloseAd\nwait 3");
  Do("expect stat rider.mails == 0\nexpect stat rider.boxes == 0\nexpect hidden PurchedPopup");
  // Makes the advertisement fail to show, which must pay as little as closing it early.
  RunWide<HouseAds>().failShows = true;
  Do("tap BoxPanel/0\nwait 8\nexpect stat rider.mails == 0");
  RunWide<HouseAds>().failShows = false;

  Do("tap BoxPanel/0");
  WatchVideo();
  EXPECT_EQ(TakeMails(), (Mails{{ITEM_RANDOMBOX_BRONZE, 60002314}}));
  // The last digit is left out, so any remaining time from 4:50 to 4:59 matches.
  Do("tap Button_Close\nexpect text \"00:04:5\"\ntap BoxPanel/0\nwait 1\nexpect hidden Button_CloseAd");
  // Turning the clock back must not free the box. The two shifts of a day cancel out, and the five
  // minutes then end the wait.
  Do("clock -1d\ntap BoxPanel/0\nwait 1\nexpect hidden Button_CloseAd\nclock +1d\nclock +5m");

  Do("go home\ntap Button_Inventory\nuntil scene InventoryScene\ntap Button_Gold\ntap GoldPanel/4\ntap Button_GoShop");
  Do("expect visible GemPanel\ntap Button_Box\ntap BoxPanel/0");
  WatchVideo();
  // The first box was removed by TakeMails, so the one mail counted here is from the second claim.
  Do("expect visible PurchedPopup\ngo home\nexpect stat rider.mails == 1");
}

TEST_F(Shop, FiveClaimsOfTheSlotEarnItsGemsEvenWithTheirVideosCutShort) {
  EnterWithoutMail();
  // Reads the box on offer at each claim, and its number picks the letter: 2 gives
  // Button_FlyBox_C. The number must lie from 0 to 4.
  const auto claim = [this] { Do(std::string("expect hidden GemBonus\ntap Button_FlyBox_") + "ABCDE"[Home().BoxID]); };
  // Kept from before the first claim, since that is the box whose mail is checked at the end.
  const int shown = ITEM_RANDOMBOX_BRONZE + Home().BoxID;
  claim();
  WatchVideo();
  Do("tap Button_Close");
  // Four claims after the first make five. Their videos are closed early, so they send no mail but
  // still count towards the gems, and 601 seconds carry the slot past its wait.
  for (int more = 0; more < 4; ++more) {
    Do("expect hidden OnShow\nclock +601s\nwait 1");
    claim();
    Do("tap Button_CloseAd\nwait 2");
  }
  EXPECT_EQ(TakeMails(), (Mails{{shown, 60002311}}));
  Do("tap GemBonus\nrelaunch\ngo home\nexpect stat rider.gems == 150\nexpect hidden GemBonus");
}

TEST_F(Shop, TheUnusedQuestionBuysAsTheShopDoes) {
  EnterWithoutMail();
  CashPurchPopup& question = content::AddPurchaseQuestion(*FindNode("HomeScreen"), *Home().cashShopPopup);
  question.Init_GoldPurchInfo(1);
  Do("until text \"30000 GOLD\"\ntap Button_Confirm\nexpect stat rider.gold == 80000\nexpect hidden CashPurchPopup");
  // The gold pack left 50 of the 100 gems, which do not pay for this box. The question therefore
  // stays open, and nothing is taken or mailed.
  question.Init_BoxPurchInfo(3);
  Do("tap Button_Confirm\nexpect visible CashPurchPopup\nexpect stat rider.gems == 50\nexpect stat rider.mails == 0");
}

TEST_F(HomeMenus, ThePassChangesWithTheMonthAndCanBeTakenAgain) {
  EnterOn("2027-03-31T12:00:00");
  TakeMails();
  Do("tap Button_MonthEvent\ntap Button_DontShowDay\nexpect text \"March Pass\"\nuntil text \"Diamond Box x1\"");
  Do("tap ProcessPurchase\nexpect stat rider.gems == 200\nexpect stat rider.gold == 100000");
  EXPECT_EQ(TakeMails(), (Mails{{ITEM_RANDOMBOX_DIAMOND, 60002222}}));
  // The back key closes the result and does not leave the home.
  Do("back\ntap Button_MonthEvent\nuntil visible Button_DontShowDay/On\nback\nclock +1d");
  for (int times = 0; times < 2; ++times) {
    Do("tap Button_MonthEvent\nuntil visible Button_DontShowDay/Off\nuntil text \"150 GEM\"");
    Do("tap ProcessPurchase\nuntil text \"Crystal Box x2\"\ntap Button_Close");
  }
  // 200 gems and twice 150 make 500, and 100000 gold and twice 30000 make 160000. Two passes with
  // two boxes each make the four mails below.
  Do("relaunch\ngo home\nexpect stat rider.gems == 500\nexpect stat rider.gold == 160000");
  EXPECT_EQ(std::ranges::count(TakeMails(), std::pair(ITEM_RANDOMBOX_CRYSTAL, 60002223)), 4);
}

TEST_F(HomeMenus, AttendancePaysOnceADayThroughFiveWeeks) {
  const std::vector<int> firstSix{10800001, 10800002, 10800003, 10800003, 10800004, 10800004};
  const std::vector<std::vector<int>> seventh{
      {42010001, 41011101}, {42010003, 41011201}, {42010004, 41011301}, {10800005}, {10800005}};
  EnterOn("2027-12-27T22:00:00");
  for (int day = 0; day < 35; ++day) {
    Mails expected;
    // The first six days repeat every week, and the seventh depends on the week: day 8 takes
    // firstSix[1], day 13 takes seventh[1].
    for (const int item : day % 7 < 6 ? std::vector{firstSix[day % 7]} : seventh[day / 7])
      expected.emplace_back(item, 60002266);
    ASSERT_EQ(TakeMails(), expected) << "day " << day;
    Do("clock +1d\nback\ntap Tiles/0\ntap Button_GameStart\nuntil reachable Button_Close\nwait 0.2");
    // The clock has already moved on, so the popup is checked for the following day: for day 6
    // that is 7 % 7 + 1, which is Day1 of the next week.
    EXPECT_TRUE(IsVisible(FormatText("Day{0}/Today", (day + 1) % 7 + 1)));
    // The announcement belongs to the fourth and fifth weeks, the ones whose seventh day gives
    // item 10800005.
    EXPECT_EQ(ShowsText("Day 7 brings a Diamond Box!"), day + 1 >= 21);
    Do("tap Button_Close");
  }
}

TEST_F(HomeMenus, NoSettingOfTheClockPaysADayTwiceOrSkipsOne) {
  Enter();
  // The shifts add up, as each row starts from the clock the last one left. A jump of 4000 days
  // brings one more mail, not thousands, and the way back brings none.
  for (const auto& [shift, mails] : {std::pair{"+1m", 1}, {"-3d", 1}, {"+3d", 1}, {"+4000d", 2}, {"-4000d", 2}}) {
    Do(FormatText("clock {0}\nrelaunch\ngo home\nexpect stat rider.mails == {1}", shift, mails));
  }
  EXPECT_EQ(TakeMails().back().first, ITEM_RANDOMBOX_SILVER);
}

TEST_F(HomeMenus, DailyQuestsAndTheirBonusPayOnceOnEachDayAcrossAMonthsEnd) {
  EnterOn("2027-04-29T10:00:00");
  const auto balance = [](int currency) {
    return currency == RESOURCE_GOLD ? Rider().Get_FinalGold() : Rider().Get_FinalCash();
  };
  // Taps the row twice, and tells what that paid.
  const auto collect = [&](int row, int currency) {
    const int before = balance(currency);
    // The spot is taken once, so the second tap lands where the button was even if the first
    // removed it. A difference equal to one reward then shows that it paid once.
    const Vec2 spot = AwaitControl(*session, FormatText("Quests/{0}/Button_ObtainReward", row));
    for (int taps = 0; taps < 2; ++taps) session->Tap(spot);
    return balance(currency) - before;
  };
  // The four days are 29 and 30 April and 1 and 2 May.
  for (int day = 0; day < 4; ++day) {
    Do("wait 1\nexpect hidden Button_ObtainReward\nexpect hidden Clear");
    const DailyQuestList goals = Rider().Get_DailyQuestGoals();
    // Rows 0 to 2 belong to the goals and row 3 to the bonus, so another number of goals would
    // shift what the taps below hit.
    ASSERT_EQ(goals.size(), 3u);
    for (const auto& goal : goals) {
      // Checked before each goal is met, the last included, so the bonus cannot open while one is
      // outstanding.
      Do("expect hidden Quests/3/Button_ObtainReward");
      Rider().Add_StatisticsValue(goal->questData.id, goal->Get_QuestGoal());
    }
    // Collected before the three rows, so the bonus must depend on goals reached and not on
    // rewards taken.
    EXPECT_EQ(collect(3, RESOURCE_CASH), 20);
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(collect(row, goals[row]->questData.rewardType), goals[row]->questData.rewardAmount);
    }
    Do("relaunch\ngo home\nwait 1\nexpect visible Quests/3/Clear\nexpect hidden Button_ObtainReward");
    Do("clock +1d\nrelaunch\ngo home");
  }
}

TEST_F(HomeMenus, TheQuestsFoldAtATapAndAwayFromTheStreet) {
  Enter();
  const auto isOpen = [] { return Home().questPanel->dailyPanel->IsForward(); };
  EXPECT_TRUE(isOpen());
  Do("tap Toggle_DailyDrop");
  EXPECT_FALSE(isOpen());
  TurnTo(HOME_ROOM::GYM_ROOM);
  EXPECT_FALSE(isOpen());
  // The fold made by the tap does not last: coming back to the street opens the panel again.
  TurnTo(HOME_ROOM::STREET_ROOM);
  EXPECT_TRUE(isOpen());
}

}  // namespace
}  // namespace playtest
