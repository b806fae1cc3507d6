// The shelf, the opening of boxes and their odds, by taps. Only the boxes are handed over directly.
#include <map>
#include <set>

#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/home/boxes/random_box_obj.h"
#include "game/home/boxes/random_box_rating_popup.h"
#include "support/home_fixture.h"

namespace playtest {
namespace {

// Plays the home screen's box shelf through scripted taps and checks the prices, waiting times,
// videos, saves and contents of the boxes. Most tests fill the shelf with EnterWith, move time by
// the clock or by LeaveMinutes, and then compare the screen with the rider's data. Relaunches in
// between show what was really saved. The last two tests need no shelf: they check the odds text
// against hand-made rows and against a large number of draws.
constexpr int kBronze = TYPE_KEY::ITEM_RANDOMBOX_BRONZE, kDiamond = TYPE_KEY::ITEM_RANDOMBOX_DIAMOND;

class Boxes : public HomeTest {
 protected:
  // Boxes fill the slots in the order given, and the tests count on that. The save lets them
  // survive a relaunch, and the step lets the screen take notice of them.
  void EnterWith(std::initializer_list<int> boxes) {
    Enter();
    for (int id : boxes) ItemDB::Process_ObtainRandomBox(id);
    ItemDB::Progress_Save();
    session->Step();
  }
  static RandomBox& Box(int slot) { return *Rider().Get_RandomBox(slot); }
  static double MinutesLeft(int slot) { return (Box(slot).openEndTime - Now()).TotalMinutes(); }
  static void LeaveMinutes(int slot, float minutes) {
    // Set_Minutes takes the minutes to cut off, not those to leave. With 700 left and 7 wanted, it
    // is given 693.
    Box(slot).Set_Minutes(static_cast<float>(MinutesLeft(slot)) - minutes);
  }
  static std::string Arrows() {
    std::string shown;
    // One character per slot, from the left: v for a visible arrow, a dot for none.
    for (const auto& box : Home().activeRandomBoxObjs) shown += box->canUnlockArrow->IsActiveInScene() ? 'v' : '.';
    return shown;
  }
  static int Pieces() {
    int count = 0;
    for (const auto* owned : {&Rider().wearEquipmentDic, &Rider().bikeEquipmentDic}) {
      // Counts copies, not kinds, so a duplicate from a box still shows up in the sum.
      for (const auto& [id, copies] : *owned) count += static_cast<int>(copies.size());
    }
    return count;
  }
};

TEST_F(Boxes, TheShelfPointsAtAndPresentsTheMostUrgentBox) {
  EnterWith({kBronze, kDiamond, kBronze});
  Do("expect text \"Bronze Box\"\nback\nexpect hidden RandomBoxHUD");
  EXPECT_EQ(Arrows(), "vvv..");
  // While no box is running, the three filled slots have arrows. Once the diamond box is started,
  // its arrow alone is left, though box 2 can still be started, as the next step does.
  Do("tap Box1\ntap Button_UnLock\nexpect text \"Diamond Box\"\ntap RandomBoxHUD/Window/Button_Close");
  EXPECT_EQ(Arrows(), ".v...");
  Do("tap Box2\ntap Button_UnLock\nback\nclock +2h\nwait 0.2\nexpect visible Ready\nexpect visible Clock");

  // Outside the street the shelf is deaf, but a finished box still offers itself, and opens.
  Swipe("left");
  // The click is called directly, to show that the shelf itself refuses it and not merely that a
  // tap cannot reach it.
  Home().activeRandomBoxObjs[0]->Click_BoxEvent();
  Do("expect hidden RandomBoxHUD\nexpect hidden ShelfMarks");
  ItemDB::Process_ObtainRandomBox(kBronze);
  Do("tap OpenBox\nuntil reachable Button_ClosePopup\nexpect stat rider.boxes == 3");
}

TEST_F(Boxes, AGemSkipCostsThePriceOfTheMomentOnce) {
  EnterWith({kDiamond, kDiamond});
  // The second tap falls where the gem button has just appeared.
  const Vec2 spot = AwaitControl(*session, "Button_UnLock") - Vec2(100, 0);
  // The first tap starts the box and the second hits the new gem button, yet the quick double tap
  // must not spend gems.
  for (int i = 0; i < 2; ++i) session->Tap(spot);
  Do("expect stat rider.gems == 100");

  LeaveMinutes(0, 700);
  Do("tap Button_GemSkip\nexpect stat rider.gems == 100\ngo home\ntap Box0");
  AwaitControl(*session, "Button_GemSkip");
  // The finger goes down while 700 minutes are left and comes up when 7 are. The price at the
  // release counts, 2 gems, and the tap after it must not charge again.
  session->Press("finger", spot);
  session->Step(2);
  LeaveMinutes(0, 7);
  session->Release("finger");
  session->Step();
  session->Tap(spot);
  Do("expect stat rider.gems == 98\nrelaunch\ngo home\nexpect stat rider.gems == 98");
  EXPECT_TRUE(Box(0).Check_OpenFinish());
  EXPECT_TRUE(Box(1).Check_CanOpen());
}

TEST_F(Boxes, AVideoShortensTheBoxItWasStartedFor) {
  EnterWith({kDiamond, kDiamond});
  Do("tap Button_UnLock\ntap Box1\ntap Button_UnLock\ntap Box0");
  // Both boxes get the same time left, so the video's hour shows clearly: slot 0 falls to 120
  // minutes and slot 1 stays at 180, although it was the one on show when the reward came.
  for (int slot : {0, 1}) LeaveMinutes(slot, 180);
  Do("tap Button_ADSkip\nuntil visible Button_CloseAd\nuntil hidden Button_CloseAd");
  // The reward takes a second, in which the player turns to another box and asks again.
  Do("tap Box1\ntap Button_ADSkip\nwait 0.1\nexpect hidden Button_CloseAd");
  Do("until text \"29/30\" within 2");
  EXPECT_NEAR(MinutesLeft(0), 120, 1);
  EXPECT_NEAR(MinutesLeft(1), 180, 1);

  while (Rider().Get_BoxSkipLeft() > 0) Rider().Progress_ShowBoxSkipAD();
  Do("until text \"0/30\" within 0.2\nexpect visible VideoBlock");
}

// A video pays a second after it has closed. Meanwhile the panel offers no skip that the video has made needless.
TEST_F(Boxes, TheSecondBeforeAVideoPaysOffersNoOtherSkip) {
  EnterWith({kBronze});
  Do("tap Button_UnLock\ntap Box0");
  // The spot has to be noted while the button is still there, for the tap that later lands where
  // it used to be.
  const Vec2 gemSkip = AwaitControl(*session, "Button_GemSkip");
  Do("tap Button_ADSkip\nuntil visible Button_CloseAd\nuntil hidden Button_CloseAd");
  Do("expect hidden Button_GemSkip\nexpect hidden Button_ADSkip");
  session->Tap(gemSkip);
  Do("until text \"Ready!\" within 1.1\nexpect stat rider.gems == 100\nexpect visible RandomBoxHUD");
  EXPECT_TRUE(Box(0).Check_OpenFinish());
  EXPECT_EQ(Rider().Get_BoxSkipLeft(), 29);
}

TEST_F(Boxes, LeavingAtAnyMomentGivesTheContentsOnceOrKeepsTheBox) {
  EnterWith({kBronze, kBronze, kBronze, kDiamond});
  for (int slot = 0; slot < 4; ++slot) Box(slot).Progress_StartRandomBoxOpen();
  ItemDB::Progress_Save();
  const int pieces = Pieces();
  // Two days finish all four boxes. Leaving one second into the opening must keep the box and give
  // nothing, even after four more seconds.
  Do("wait 0.1\nclock +2d\nrelaunch\ngo home\ntap Box0\nwait 1\nback\nwait 4\nexpect stat rider.boxes == 4");
  EXPECT_EQ(Pieces(), pieces);

  Do("tap Box0\nuntil stat rider.boxes == 3\nwait 0.5\nback\nexpect hidden RandomBoxPopup");
  Do("tap Box0\nwait 1");
  // Read before the contents are given, so that the difference shows exactly one save, with the
  // box's removal and its contents together. The relaunch then confirms it.
  const int saves = Stats()["saves"];
  Do("until stat rider.boxes == 2");
  EXPECT_EQ(Stats()["saves"], saves + 1);
  Do("relaunch\ngo home\nexpect stat rider.boxes == 2");
  EXPECT_EQ(Pieces(), pieces + 4);

  // Impatient taps get to the same cards sooner.
  Do("tap Box1");
  for (int tap = 0; tap < 25; ++tap) Do("tap 640 200\nwait 0.05");
  Do("until reachable Button_ClosePopup within 1");
  EXPECT_EQ(FindNode("RewardWindow")->GetInTree<Grid>()->Cells().size(), 8u);
  Do("tap Button_ClosePopup\nuntil reachable OpenBox\ntap Box0\ntap Button_ClosePopup");
  Do("expect hidden RandomBoxHUD\nexpect stat rider.boxes == 0");
  // Three bronze boxes with two pieces each and a diamond box with three make nine.
  EXPECT_EQ(Pieces(), pieces + 9);
}

TEST_F(Boxes, InTheTutorialTheWaitIsFreeAndTheHudStays) {
  Enter();
  // The tutorial step is set before the box is handed over, so the shelf meets the box already in
  // the tutorial.
  ItemDB::userData().tutorialVersionKey = 8;
  ItemDB::Process_ObtainRandomBox(kBronze);
  Do("tap Button_UnLock\nback\nexpect hidden Button_GemSkip\nexpect visible VideoBlock");
  EXPECT_FALSE(ReachableSpot("RandomBoxHUD/Window/Button_Close"));
  Do("tap Button_TutorialOpen\ntap Box0\ntap Button_ClosePopup");
  Do("expect stat rider.gems == 100\nexpect stat rider.tutorial_key == 9");
}

TEST_F(Boxes, OddsLeaveOutEmptyBandsAndGiveAmountsAsRanges) {
  Launch();
  // The counts are given from grade D up, while the bands are stored from B down with running
  // totals. Totals of 10, 40 and 100 mean shares of 10, 30 and 60 percent.
  const auto row = [](int kind, std::array<int, 3> counts) {
    return TableRandomBoxInfo{.itemID = kind,
                              .percentages = {{{10, "B", counts[2]}, {40, "C", counts[1]}, {100, "D", counts[0]}}}};
  };
  const TableRandomBoxInfo rows[] = {
      row(TYPE_KEY::RANDOMBOX_EQUIPMENT, {1, 1, 0}), row(TYPE_KEY::RANDOMBOX_ENCHANTITEM, {3, 3, 3}),
      row(TYPE_KEY::RANDOMBOX_CONSUMABLEITEM, {1, 2, 3}), row(TYPE_KEY::RANDOMBOX_CONSUMABLEITEM, {2, 0, 0})};
  // Band B has no equipment and is left out. The two item rows add up, from 1 + 2 = 3 to 3 + 2 =
  // 5, and equal ends shrink to a single number, as with the materials.
  EXPECT_EQ(RandomBoxRatingPopup::Get_OddsText(rows), "Equipment : 1\n  D(60%) C(30%)\nMaterials : 3\nItems : 3~5");
}

TEST_F(Boxes, TheOddsShownAreWhatManyBoxesYield) {
  // With this many boxes the standard error of a share is at most 0.25 points, so the tolerance of
  // 1.5 below leaves ample room for chance.
  constexpr int kBoxes = 40'000;
  Launch();
  Do("until reachable Button_LoadNextScene");
  struct Tally : Tracked {
    std::vector<std::map<int, int>> gradesByLine{3};
    int line = 0;
    std::map<int, int> amounts;
  } tally;
  // Equipment draws are matched to the lines of the odds text by their order within a box, so the
  // line counter has to go back to zero before each box.
  PlayerEvents::Get().boxItemDrawn.Connect(tally, [&tally](int kind, int id, int count) {
    tally.amounts[kind] += count;
    if (kind == TYPE_KEY::RANDOMBOX_EQUIPMENT)
      ++tally.gradesByLine.at(tally.line++)[Tables().Get_DBItem(id)->itemGrade];
  });

  for (int id = kBronze; id <= kDiamond; ++id) {
    for (auto& grades : tally.gradesByLine) grades.clear();
    std::map<int, std::set<int>> seen;
    for (int i = 0; i < kBoxes; ++i) {
      tally.line = 0;
      tally.amounts.clear();
      Rider().Process_ObtainRandBox(id);
      Rider().Progress_ObtainItemFromRandomBox(&Box(0));
      for (const auto& [kind, amount] : tally.amounts) seen[kind].insert(amount);
      // Or the hoard slows the draws down.
      Rider().ownedItemsContainer = {};
      Rider().wearEquipmentDic.clear();
      Rider().bikeEquipmentDic.clear();
    }

    const std::string text = RandomBoxRatingPopup::Get_OddsText(Tables().tableRandomBoxData.Get_RandomBoxItems(id));
    SCOPED_TRACE(text);
    const auto lines = Split(text, '\n');
    // One heading, one line per equipment draw, and one line each for materials and items. The
    // counter still holds the number of draws of the last box.
    ASSERT_EQ(std::ssize(lines), tally.line + 3);
    for (int line = 0; line < tally.line; ++line) {
      for (std::string_view chance : Split(Trim(lines[line + 1]), ' ')) {
        // Cutting the last two characters turns D(60%) into D(60, which splits into the grade and
        // its percentage.
        const auto parts = Split(chance.substr(0, chance.size() - 2), '(');
        const double drawn = 100.0 * tally.gradesByLine[line][TableManager::Get_ItemGrade(parts[0])] / kBoxes;
        EXPECT_NEAR(drawn, *ParseNumber(parts[1]), 1.5) << chance;
      }
    }
    for (int line = tally.line + 1; int kind : {TYPE_KEY::RANDOMBOX_ENCHANTITEM, TYPE_KEY::RANDOMBOX_CONSUMABLEITEM}) {
      const auto range = Split(Trim(Split(lines[line++], ':')[1]), '~');
      // A single number has no tilde, so front and back are the same part and the smallest and
      // largest amounts must both equal it.
      EXPECT_EQ(*seen[kind].begin(), ParseInt(range.front()));
      EXPECT_EQ(*seen[kind].rbegin(), ParseInt(range.back()));
    }
  }
}

}  // namespace
}  // namespace playtest
