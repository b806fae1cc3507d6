// The trick tree by taps. Only the points and levels are handed over directly.
#include "game/home/skills/skill_popup.h"
#include "support/home_fixture.h"

namespace playtest {
namespace {

class SkillTree : public HomeTest {
 protected:
  void OpenWith(int points, int level = 1) {
    Enter();
    if (level > 1) ReachLevel(level);
    // Set after the level, so that any points that came with levelling are overwritten and the
    // test starts from a known sum.
    Rider().iSkillPoint = points;
    Do("tap Button_Skill\nwait 0.5");
  }
  static SkillPopup& Tree() { return *Home().skillPopup; }
  // Tiles are numbered from 1 as on the screen, and the list from 0.
  static SkillBtn& Tile(int number) { return *Tree().skillBtnList[number - 1]; }
  static bool Blinks(int number) { return Tile(number).selectedBackImg->GetNode().Get<AlphaTween>()->IsShown(); }
  // Lands on it even while it is covered.
  void Poke(const char* name) { session->Tap(*MiddleOf(name)); }
};

TEST_F(SkillTree, ADoubleTapLearnsOnceAndEachTierHasItsPrice) {
  OpenWith(17);
  EXPECT_TRUE(Blinks(2));
  Do("tap Skill2\nexpect text \"--s\"\ntap BuySkillBtn");
  // The second tap of a double tap. It goes to the button's place whether or not the button can be
  // reached, and must not buy a second tier: 17 points less one price of 2 leave 15.
  Poke("BuySkillBtn");
  EXPECT_EQ(Tile(2).Get_Tier(), 1);
  Do("expect text 0.6s\nexpect stat rider.trick_points == 15");
  EXPECT_FALSE(Tree().CheckLimitUpgrage());
  // After the first price of 2, these tiers cost 2, 3, 4 and 5, which takes 15 down to 1.
  for (int left : {13, 10, 6, 1}) Do(fmt::format("tap BuySkillBtn\nexpect stat rider.trick_points == {}", left));
  Do("wait 1\nexpect visible MaxTier\nexpect visible BuyBlock");
  EXPECT_TRUE(Tree().CheckLimitUpgrage());
  // Asks for a sixth tier past the covered button. The single point left after the relaunch shows
  // that nothing was taken.
  Tree().SetSkillBuyOrEnchant();
  Do("relaunch\ngo home\nexpect stat rider.trick_points == 1");
  EXPECT_EQ(Rider().skillManager.Get_SkillTier(TYPE_KEY::SKILL_02), 5);
  // Learning the trick does not count as an upgrade, so five purchases give 4.
  EXPECT_EQ(Rider().Get_StatisticsData(E_STATISTICS_KEY::KEY_SKILL_ENCHANT), 4);
}

TEST_F(SkillTree, PadKeysWalkTheTreeAndStopAtItsEdge) {
  using enum PSKEY_LIST;
  OpenWith(0);
  // Each key starts from the tile the one before it reached, and the number is the tile it must
  // lead to. PSKEY_X is no direction and leaves the cursor on 2.
  const std::pair<PSKEY_LIST, int> walk[] = {{PSKEY_LEFT, 1}, {PSKEY_RIGHT, 2}, {PSKEY_DOWN, 5},
                                             {PSKEY_LEFT, 4}, {PSKEY_UP, 2},    {PSKEY_X, 2}};
  for (const auto& [key, number] : walk) {
    Tree().SetMoveCursor(key);
    EXPECT_TRUE(Tile(number).selectedBackImg->IsShown()) << number;
  }
}

TEST_F(SkillTree, PointsLinksAndLevelsEachHoldATrickBack) {
  OpenWith(4, 4);
  EXPECT_TRUE(Blinks(3));
  // Trick 4 costs 5, as the step from 12 to 7 below shows, so 4 points are one too few.
  EXPECT_FALSE(Blinks(4));
  EXPECT_FALSE(ReachableSpot("Skill6"));
  Do("tap Skill4\nexpect text \"Not enough trick points\"\nexpect visible BuyBlock");
  // Calls the purchase directly, since the block keeps a tap from it: the purchase itself must
  // refuse too.
  Tree().SetSkillBuyOrEnchant();
  Do("expect stat rider.trick_points == 4");

  Rider().iSkillPoint = 12;
  Do("tap Skill5\nexpect text \"linked trick\"\nexpect visible BuyBlock");
  Tree().SetSkillBuyOrEnchant();
  // One of its two preceding tricks is enough, and only that line lights.
  Do("tap Skill4\ntap BuySkillBtn\nexpect stat rider.trick_points == 7");
  EXPECT_EQ(Tile(4).precedingSkills[0].lineSprite->color, SkillBtn::activeColor);
  EXPECT_EQ(Tile(4).precedingSkills[1].lineSprite->color, SkillBtn::deactiveColor);
  Do("back\nexpect hidden SkillPopup");
}

TEST_F(SkillTree, TheArrowsShownStartThatTrickInTheRacesWindow) {
  OpenWith(200, 20);
  struct Listener : Tracked {
    int matched = 0;
  } race;
  PlayerEvents::Get().trickMatched.Connect(race, [&race](const SkillDataInfo& trick) { race.matched = trick.iItemID; });
  // Goes upwards, so that earlier tricks are already learnt when a later one needs them as its
  // link.
  for (int number = 1; number <= SkillManager::kSkillCount; ++number) {
    Do(fmt::format("tap Skill{}\ntap BuySkillBtn\nwait 2", number));
    SkillManager& book = Rider().skillManager;
    book.SkillStart();
    // Feeds the arrows in the order they are drawn. Those not shown are unused places, and a
    // mirrored arrow stands for the right key.
    for (const auto& preview : Tree().previewCommands) {
      for (const auto& arrow : preview->commands) {
        if (arrow->IsShown()) book.Progress_InputSkillKey(arrow->mirrorX ? kTrickKeyRight : kTrickKeyLeft);
      }
    }
    while (book.isSkillTime) book.UpdateSkillInput();
    // The listener keeps the last trick matched, so each round must replace the number of the
    // round before.
    EXPECT_EQ(race.matched, TYPE_KEY::SKILL_NONE + number);
  }
}

TEST_F(SkillTree, TheTutorialSellsOneTrickAndThenLetsGo) {
  Enter();
  ItemDB::userData().tutorialVersionKey = 6;
  Rider().iSkillPoint = 9;
  // Neither the back key nor another trick gets the player out of this step: the purchase stays
  // blocked and the popup open.
  Do("tap Button_Skill\nwait 0.5\nback\nexpect visible BuyBlock\ntap Skill1\nexpect visible BuyBlock");
  EXPECT_FALSE(ReachableSpot("Button_ClosePopup"));
  // The purchase moves the tutorial from 6 to 7 and closes the button again, although 7 points
  // would pay for a further tier.
  Do("tap Skill2\ntap BuySkillBtn\nexpect visible BuyBlock\nexpect stat rider.tutorial_key == 7");
  Do("tap Button_ClosePopup\nexpect hidden SkillPopup\nexpect stat rider.trick_points == 7");
}

}  // namespace
}  // namespace playtest
