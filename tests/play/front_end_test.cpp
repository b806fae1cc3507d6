// From the launch through the title and the select into the home, and through the loading scene.
#include <gmock/gmock.h>

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/dormant/frontend/spare_screens.h"
#include "game/frontend/character_select.h"
#include "game/player/item_db.h"
#include "playtest/screen.h"
#include "support/play_fixture.h"

namespace playtest {
namespace {

using Vorlane::kSelectOrder;

class FrontEnd : public PlayTest {
 protected:
  // The extra second lets the select scene settle before a test taps its tiles or reads their
  // states.
  void ToSelect() { Do("tap Button_LoadNextScene\nuntil scene SelectScene\nwait 1"); }
  // Valid only while the select scene is loaded, since the component found there is used without a
  // check. A tile's state is that of its first animator.
  static std::string_view StateOf(int tile) {
    return FindComponent<Vorlane::CharacterSelect>()->selectAnimatorList[tile].selectAnimators[0]->State().name;
  }
};

TEST_F(FrontEnd, TheTitleWaitsForATapOnceItHasLoaded) {
  Launch();
  // The first tap comes half a second in, while the title is still loading, and must not be
  // remembered: five seconds later the title still asks for a tap, and only the second one moves
  // on.
  Do(R"(until scene TitleScene
        wait 0.5
        tap 640 360
        until text "LOADING GAME RESOURCES"
        wait 5
        expect text "Tap to start"
        tap 640 360)");
  // The match is exact, so the title scene must be gone as well as the select scene loaded.
  EXPECT_THAT(RunWide<Scenes>().LoadedNames(), testing::ElementsAre("SelectScene"));
}

TEST_F(FrontEnd, TheBackKeyAsksBeforeQuitting) {
  Launch();
  // The back key works both ways: one press opens the question and the next declines it. The same
  // steps are run on the title and on the select.
  const auto askAndDecline = [this] {
    Do("back\nexpect visible ExitPopup\nwait 0.5\nback\nexpect hidden ExitPopup\nwait 0.5");
  };
  Do("until reachable Button_LoadNextScene");
  askAndDecline();
  ToSelect();
  askAndDecline();
  Do("tap Button_ExitPopup");
  session->Tap(AwaitControl(*session, "Button_ApplicationQuitOk"));
  EXPECT_TRUE(session->HasQuit());
}

// A player who opened the quit question on the title declines it before going on.
TEST_F(FrontEnd, TheWayHomeDeclinesTheTitlesQuitQuestion) {
  Launch();
  Do("until reachable Button_LoadNextScene\nback\nexpect visible ExitPopup\ngo home");
  EXPECT_TRUE(RunWide<Scenes>().IsLoaded("HomeScene"));
}

TEST_F(FrontEnd, TheTitleAppliesTheAccountsSettings) {
  Launch();
  Do("until reachable Button_LoadNextScene");
  // This is the live account, not a copy. The changes reach the next launch only because they are
  // saved before the relaunch.
  UserData& account = ItemDB::userData();
  account.soundVolume = 0;
  account.graphicQuality = 0;
  account.language = ELANGUAGE::DEText;
  ItemDB::Progress_Save();
  // The figures are read 0.05 seconds into the title, so volume and quality must be applied at its
  // very start and not when loading has ended.
  Do("wait 0.1\nrelaunch\nuntil scene TitleScene\nwait 0.05");
  EXPECT_EQ(ListenerVolume(), 0);
  EXPECT_EQ(RunWide<Renderer>().quality, 0);
  // The German word for cancel on the quit question shows that the language was applied too.
  Do("wait 3\nback\nexpect text Abbrechen");
}

TEST_F(FrontEnd, ASecondRiderMayBeTakenAfterADay) {
  Launch();
  ToSelect();
  // The text is cut before its last digit, so any countdown from 23:59:50 to 23:59:59 fits and a
  // few seconds of play do not matter.
  Do("expect text 23:59:5\nexpect reachable Button_GameStart");
  // The tile is tapped by its position because a script tap refuses a control that is covered or
  // disabled. Neither this tap nor the one on the figure may choose a locked rider.
  session->Tap(*MiddleOf("Tiles/1"));
  Do("tap 460 330  # Marie herself");
  EXPECT_EQ(StateOf(1), "Idle");

  // After a day the same spot selects the rider, and a second later the first rider must have
  // returned to idle, so only one stays chosen.
  Do("clock +1d\nwait 0.2\ntap 460 330");
  EXPECT_EQ(StateOf(1), "Select");
  Do("wait 1");
  EXPECT_EQ(StateOf(0), "Idle");

  Do("relaunch");
  ToSelect();
  Do(R"(expect text "Choose your second rider!")");
  // With a choice open the start button stays out of reach until a tile is picked.
  EXPECT_FALSE(ReachableSpot("Button_GameStart"));
  Do("tap Tiles/2\ntap Button_GameStart\nrelaunch");
  ToSelect();
  // The next countdown starts from 48 hours where the first started from 24. The start now goes on
  // with the rider just opened.
  Do("expect text 47:59:\ntap Button_GameStart\nuntil scene HomeScene\nexpect stat rider.id == 21010002");
}

TEST_F(FrontEnd, TheNewRiderNoticeLeavesOnlyNewRidersToPick) {
  Launch();
  ToSelect();
  const auto& tiles = FindComponent<Vorlane::CharacterSelect>()->characterInfos;
  Node& node = CreateNode("Notice");
  auto& notice = node.Add<Vorlane::SelectOtherCharacter>();
  // The notice is given the select scene's own tiles, so what it switches on and off can be read
  // from them afterwards.
  notice.characterInfos.assign(tiles.begin(), tiles.end());
  notice.tutoObj = node.AddChild("Words");
  notice.skipObj = node.AddChild("Skip");
  notice.newCharacterLevel = notice.tutoObj->Add<TextLabel>();
  notice.buttonCollider = node.AddChild("Next").Add<Button>();

  notice.Init_SelectNewCharacter();
  EXPECT_EQ(notice.newCharacterLevel->Text(), "Choose your second rider!");
  // The button is held back for a moment: still off after 0.7 seconds and on by 0.9.
  Do("clock +1d\nwait 0.7");
  EXPECT_FALSE(notice.buttonCollider->IsEnabled());
  Do("wait 0.2");
  EXPECT_TRUE(notice.buttonCollider->IsEnabled());
  notice.Button_SelectNewCharacter();
  // Arrow and toggle must be the exact opposite of ownership on each tile, so a rider already
  // owned can be neither pointed at nor picked.
  for (const auto& tile : tiles) {
    EXPECT_EQ(tile->selectArrow->IsActiveSelf(), !tile->Check_HaveCharacter());
    EXPECT_EQ(tile->GetNode().Get<Toggle>()->IsEnabled(), !tile->Check_HaveCharacter());
  }
}

TEST_F(FrontEnd, APlayerFreshFromTheFirstRacePicksAnyRider) {
  Launch();
  Do("until reachable Button_LoadNextScene");
  UserData& account = ItemDB::userData();
  // The account is put into the state just after the first race: the tutorial stands at 1, no
  // rider is recent and none is open.
  account.tutorialVersionKey = 1;
  account.recentlyPlayCharacterID = 0;
  account.openCharacter = {};
  ItemDB::Progress_Save();
  // The back key must not bring up the quit question during this forced choice. Starting with the
  // second tile moves the tutorial to 2 and makes that rider the current one.
  Do(R"(wait 0.1
        relaunch
        until reachable Button_NextTutorial
        tap Button_NextTutorial
        back
        expect hidden ExitPopup
        expect text LV.01
        tap Tiles/1
        tap Button_GameStart
        expect stat rider.tutorial_key == 2
        expect stat rider.id == 21020001)");
}

// As when the open riders' file was lost and its spare is older than the account, which names the rider opened since.
TEST_F(FrontEnd, ARecentRiderWhoIsStillLockedIsNotRidden) {
  Launch();
  Do("until reachable Button_LoadNextScene");
  UserData& account = ItemDB::userData();
  // Only the recent rider is changed; the list of open riders still lacks her. The game must go by
  // that list and show the countdown instead of offering a start.
  account.recentlyPlayCharacterID = TYPE_KEY::CHARACTER_MARIE;
  ItemDB::Progress_Save();
  Do(R"(wait 0.1
        relaunch
        until scene SelectScene
        wait 1
        expect text 23:59:5)");
  EXPECT_FALSE(ReachableSpot("Button_GameStart"));
  Do(R"(tap Tiles/0
        tap Button_GameStart
        until scene HomeScene
        expect stat rider.id == 21010001)");
  // Being named as recent must not have opened her on the way into the home.
  EXPECT_FALSE(ItemDB::userData().Check_HaveCharacter(TYPE_KEY::CHARACTER_MARIE));
}

TEST_F(FrontEnd, TheLoadingSceneShowsOneOfTwoPicturesOrATip) {
  Launch();
  Do("until reachable Button_LoadNextScene");
  std::map<std::string, int> seen;
  for (int load = 0; load < 24; ++load) {
    LoadScene("NowLoadingScene");
    session->Step(2);
    // Each look found adds one to its count, so the counts sum to 24 when every load shows a
    // single look. Each look must also turn up at least 3 times.
    for (const char* look : {"Picture0", "Picture1", "Tip"}) seen[look] += FindNode(look) != nullptr;
  }
  EXPECT_EQ(seen["Picture0"] + seen["Picture1"] + seen["Tip"], 24);
  EXPECT_THAT(seen, testing::Each(testing::Pair(testing::_, testing::Ge(3))));
  Do("until scene HomeScene within 2");
}

TEST_F(FrontEnd, EachRiderFindsTheStarsAndTheBoxAgainAfterARelaunch) {
  Launch();
  for (int tile = 0; tile < std::ssize(kSelectOrder); ++tile) {
    SCOPED_TRACE(tile);
    // The rider starts at 0 stars, wins 3 and a box, and must find both again after a relaunch,
    // with the second stage open. The two days added at the end cover both the 24 and the 48 hour
    // wait, so the next tile is open for the next round.
    Do("go home " + std::to_string(tile) + R"(
        tap Button_Race
        expect text 0/15
        tap startButton
        until stat race.riding == true within 60
        ride expert
        go home
        relaunch
        go home
        expect stat rider.boxes == 1
        tap Button_Race
        expect text 3/15
        expect reachable Stages/1
        clock +2d
        relaunch
        until reachable Button_LoadNextScene)");
    EXPECT_EQ(Stats()["rider"]["id"], kSelectOrder[tile]);
  }
}

}  // namespace
}  // namespace playtest
