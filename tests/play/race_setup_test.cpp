// The race set-up in its three modes, and the stat gauges in it.
#include "game/player/race_setup.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/common/gage_stat_info.h"
#include "game/home/home_scene.h"
#include "game/home/ladder/boss_character_assembly.h"
#include "game/home/ladder/boss_manager.h"
#include "game/home/popups/map_select_popup.h"
#include "game/home/popups/race_ready_popup.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"
#include "playtest/screen.h"
#include "support/play_fixture.h"

namespace playtest {
namespace {

// Plays the race set-up through the real interface: scripted taps and waits go through Do, and the
// outcome is read from the screen, the rider's data, GameStruct or the popup objects. SetUp
// launches the game and goes home before each test, so the tests start from the same place and
// change the rider only through the helpers or direct calls. Because an open popup does not have
// to follow such changes, tests usually call Reopen after them, which passes through the home
// again.
class RaceSetup : public PlayTest {
 protected:
  void SetUp() override {
    Launch();
    Do("go home");
  }

  static CharacterDB& Rider() { return *ItemDB::Get_CharacterDB(); }
  // Feeds experience in steps of 100 until the level is reached, so a rider already at or above it
  // is left unchanged.
  static void ReachLevel(int level) {
    while (Rider().Get_Level() < level) Rider().Set_InsertExpLog(100);
  }
  // Boss ids fall as the ladder rises, so the loop counts down from the first rung and includes
  // the last id given.
  static void BeatBossesDownTo(int last) {
    for (int boss = kFirstRungBossId; boss >= last; --boss)
      Rider().Set_BossClear(*Tables().GetWorldGrandPrixBossData(boss));
  }
  // A hidden boss is recognised by its model's material being pure black. An id that no assembly
  // carries throws instead of returning false, so a missing boss cannot pass for a revealed one.
  static bool IsSilhouette(int bossId) {
    for (auto* boss : FindComponents<BossCharacterAssembly>()) {
      if (boss->Get_WorldBossData().iBossID != bossId) continue;
      return boss->GetNode().GetInTree<SkinnedMeshRenderer>()->material.color == kBlack;
    }
    throw Failure("that boss is not in view");
  }
  static bool ShowsSprite(std::string_view name) {
    return std::ranges::any_of(FindComponents<Sprite>(), [name](Sprite* s) { return s->SpriteName() == name; });
  }
  // Going home first closes whatever is open, so the button's popup is opened anew. The half
  // second lets it settle before anything is looked at.
  void Reopen(const std::string& button) { Do("go home\ntap " + button + "\nwait 0.5"); }
};

// The lock covers the start button and the stages of the chapter on show, yet the ladder opened
// afterwards must still start its race.
TEST_F(RaceSetup, ALockedChapterBlocksOnlyItself) {
  Do("tap Button_Race\ntap Button_NextChapter\nexpect visible ChapterLock");
  EXPECT_FALSE(ReachableSpot("startButton"));
  EXPECT_FALSE(ReachableSpot("Stages/0"));
  Reopen("Button_WorldGrand");
  Do("tap startButton\nuntil scene WorldGrandFrixVSScene");
}

TEST_F(RaceSetup, ADoubleTapOnTheLaddersButtonPaysForNoChallenge) {
  // The spot is looked up once and tapped three times, so the later taps land on whatever has
  // opened under the finger. Unchanged gold shows that none of them started a challenge.
  for (int visit = 0; visit < 2; ++visit) {
    const Vec2 spot = AwaitControl(*session, "Button_WorldGrand");
    for (int tap = 0; tap < 3; ++tap) session->Tap(spot);
    Do("wait 1\nexpect stat rider.gold == 50000\nexpect reachable startButton\ngo home");
  }
}

TEST_F(RaceSetup, OpensOnTheFirstStageWithoutAStarAndStartsTheChosenOne) {
  // With five stages to a chapter this clears 0 to 6: the whole first chapter, then stages 0 and 1
  // of the second. At two stars each the second chapter shows 4 of 15, and its first stage without
  // a star is index 2.
  for (int stage = 0; stage < kStagesPerChapter + 2; ++stage) Rider().Set_ChapterClear(stage / 5, stage % 5, 2);
  Do("tap Button_Race\nexpect text \"Chapter 2\"\nexpect text 4/15\nwait 0.5");
  EXPECT_EQ(GameStruct::Instance().stageIndex, 2);
  EXPECT_FALSE(ReachableSpot("Stages/3"));
  Do("tap Chapter1\ntap Stages/3\ntap startButton\nuntil stat race.riding == true within 60");
  Do("expect stat race.course == Course_0\nexpect stat race.mode == PVE_4PLAYER");
  // Stage levels count from one, so index 3 of the first chapter is level 4.
  EXPECT_EQ(GameStruct::Instance().Get_StageLevel(), 4);
}

TEST_F(RaceSetup, TheNextStageCannotBeStartedWhileItsChapterIsLocked) {
  // Index 4 is the last stage of the first chapter, so going on from it leads into the second
  // chapter, which this rider has not unlocked. Both values are set before the scene loads, as the
  // home acts on them when it opens.
  GlobalDataManager::GetInstance().Set_CurrentChapterAndStage(0, 4);
  GlobalDataManager::GetInstance().goNextStage = true;
  LoadScene("HomeScene");
  Do("wait 1\nexpect text \"Chapter 2\"");
  EXPECT_FALSE(ReachableSpot("startButton"));
  Do("tap Button_PrevChapter\nexpect reachable startButton");
}

TEST_F(RaceSetup, TheFreeRaceNeedsLevelTwentyAndThenATicketOrAVideo) {
  Reopen("Button_JustRace");
  Do("expect visible FirstHint");
  EXPECT_FALSE(ReachableSpot("startButton"));
  ReachLevel(20);
  // Counting from one leaves a single ticket unspent, hence "Start 1/5". The race below uses it
  // up, and the next visit offers the video instead.
  for (int used = 1; used < kFreeRacesPerDay; ++used) Rider().Progress_FreeModeCountReduce();
  Reopen("Button_JustRace");
  Do(R"(expect hidden FirstHint
        expect text "Start 1/5"
        tap startButton
        until stat race.riding == true within 60
        expect stat race.mode == FREE_MODE
        expect stat race.course == World_10
        ride expert)");
  Reopen("Button_JustRace");
  Do(R"(expect text "Watch video"
        tap startButton
        until text Advertisement
        until stat race.course == World_10)");
}

// The relaunch comes right after each hint is seen and again in the middle of a race, so neither
// the hint nor the ticket may wait for a later moment to be saved. The ticket is gone although
// that race was never finished.
TEST_F(RaceSetup, TheSeenHintsAndASpentTicketOutlastAQuit) {
  Do("enrich 20");
  for (const char* mode : {"Button_WorldGrand", "Button_JustRace"}) {
    Reopen(mode);
    Do("expect visible FirstHint\nrelaunch");
    Reopen(mode);
    Do("expect hidden FirstHint");
  }
  Do(R"(expect text "Start 5/5"
        tap startButton
        until stat race.riding == true within 60
        relaunch)");
  Reopen("Button_JustRace");
  Do("expect text \"Start 4/5\"");
}

TEST_F(RaceSetup, GaugesStackTheLayersAndShowWhatAPreviewChanges) {
  Do("tap Button_Race");
  GageStatInfo& speed = *HomeScene::Instance()->raceReadyPopup->infos[0];
  const int wear = Rider().Get_WearStat(CHAR_STAT::SPEED), bike = Rider().Get_BikeStat(CHAR_STAT::SPEED);
  // The bars carry a head start of 40 that the printed number leaves out: a character speed of 5
  // fills 45 of 400. Each further bar holds the sum of the layers below it plus its own.
  EXPECT_FLOAT_EQ(speed.characterGage->Value(), 45 / 400.0f);
  EXPECT_FLOAT_EQ(speed.wearGage->Value(), (45 + wear) / 400.0f);
  EXPECT_FLOAT_EQ(speed.bikeGage->Value(), (45 + wear + bike) / 400.0f);

  const ItemData& outfit = *Tables().Get_DBItem(42010099);
  const int better = outfit.Get_Stat(CHAR_STAT::SPEED);
  speed.Refresh_WearItem(outfit);
  // The plus sign is put in front by hand, so this only holds while the previewed outfit is faster
  // than the worn one.
  EXPECT_EQ(speed.modifierLabel->Text(), "+" + std::to_string(better - wear));
  EXPECT_EQ(speed.statval_Lbel->Text(), std::to_string(5 + better + bike));
  // An empty item stands for riding with no bike stat. The expected total uses the worn outfit
  // again, so a preview is measured against what is equipped and not against the preview before
  // it.
  speed.Refresh_BikeItem(ItemData());
  EXPECT_EQ(speed.modifierLabel->Text(), std::to_string(-bike));
  EXPECT_EQ(speed.statval_Lbel->Text(), std::to_string(5 + wear));

  while (Rider().Get_StatModifier(CHAR_STAT::SPEED) == 0) Rider().Set_AddRaceStat(CHAR_STAT::SPEED);
  Reopen("Button_Race");
  // The total is 6 and no longer 5 because the workout added one point of speed, and the same
  // gauge object must pick it up on reopening.
  EXPECT_EQ(speed.Get_StatTotal(), 6 + wear + bike) << "a workout since the last look counts";
}

TEST_F(RaceSetup, ABossValueIsSpreadOverTheThreeLayersOnTopOfTheHeadStart) {
  Reopen("Button_WorldGrand");
  GageStatInfo& gage = *HomeScene::Instance()->raceReadyPopup->worldGrandPrixPopup->bossManager->gages[0];
  // A boss value is split in three: 90 gives 30 a layer, so the bars stand at 40 + 30 = 70, then
  // 100, then 130.
  gage.Refresh_AIStat(90);
  EXPECT_EQ(gage.Get_StatTotal(), 90);
  EXPECT_FLOAT_EQ(gage.characterGage->Value(), 70 / 400.0f);
  EXPECT_FLOAT_EQ(gage.wearGage->Value(), 100 / 400.0f);
  EXPECT_FLOAT_EQ(gage.bikeGage->Value(), 130 / 400.0f);
  // A share is cut to a whole number before it is stacked.
  gage.Refresh_AIStat(100);
  // A third of 100 is cut to 33, and three of those make 99.
  EXPECT_EQ(gage.Get_StatTotal(), 99);
  gage.Refresh_AIBikeStat(0);
  EXPECT_FLOAT_EQ(gage.bikeGage->Value(), gage.wearGage->Value());
}

TEST_F(RaceSetup, AStageCanBeChosenWithoutATap) {
  Rider().Set_ChapterClear(0, 0, 3);
  Do("tap Button_Race\nwait 0.5");
  MapSelectPopup& map = *HomeScene::Instance()->raceReadyPopup->mapSelectPopup;
  // Selecting by call and clicking by call must both move the shared stage index, and the click
  // must also switch its toggle on.
  map.Set_ToggleButton(0);
  EXPECT_EQ(GameStruct::Instance().stageIndex, 0);
  map.stageSelectButton[1].CallClick();
  EXPECT_EQ(GameStruct::Instance().stageIndex, 1);
  EXPECT_TRUE(map.stageSelectButton[1].toggle->IsOn());
  // A locked stage stays out of reach either way.
  map.Set_ToggleButton(4);
  map.stageSelectButton[4].CallClick();
  // This index is one past the last button, so it must be ignored like a locked stage, with the
  // choice and the start button left as they were.
  map.Set_ToggleButton(kStagesPerChapter);
  EXPECT_EQ(GameStruct::Instance().stageIndex, 1);
  EXPECT_TRUE(map.goButton->IsInteractable());
}

TEST_F(RaceSetup, ABossRaceStartsOnlyWhenItWasPaid) {
  // From 50000 this leaves 1500 gold, which is 500 short of the 2000 that the first challenge
  // costs.
  ItemDB::Process_SpendMoneyType(TYPE_KEY::RESOURCE_GOLD, 48500);
  Reopen("Button_WorldGrand");
  Do("expect text -500\nexpect text \"Not enough gold\"");
  EXPECT_FALSE(ReachableSpot("startButton"));

  // Gold enough, but a price in gems that the rider cannot pay.
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_GOLD, 500, false);
  // Only the currency of the price is replaced, so the gold just topped up no longer helps.
  const_cast<int&>(Tables().GetWorldGrandPrixBossData(kFirstRungBossId)->iChallengeCost) = TYPE_KEY::RESOURCE_CASH;
  Reopen("Button_WorldGrand");
  // The long wait gives a wrongly started race time to leave the home scene.
  Do("tap startButton\nwait 15\nexpect scene HomeScene\nexpect stat rider.gems == 100");
}

TEST_F(RaceSetup, TheLadderRevealsItsBossesByLevelAndTheChampionLast) {
  Reopen("Button_WorldGrand");
  Do("tap Button_NextTutorial");
  EXPECT_FALSE(IsSilhouette(kFirstRungBossId));
  EXPECT_TRUE(IsSilhouette(kFirstRungBossId - 1));
  ReachLevel(45);
  Reopen("Button_WorldGrand");
  EXPECT_FALSE(IsSilhouette(kFirstRungBossId - 1));
  // Being revealed by level does not open a boss: the second one is visible now but still refuses
  // until the first is beaten.
  Do("tap Boss2\nexpect text \"Beat the previous boss\"");

  BeatBossesDownTo(29000003);
  Reopen("Button_WorldGrand");
  Do("expect text \"Baron Cinder\"\nexpect text \"Champions III\"");
  EXPECT_TRUE(ShowsSprite("Icon_9_Trophy") && ShowsSprite("Icon_9_Silver"));
  // One boss still stands before the champion, who therefore stays black at any level reached
  // here.
  EXPECT_TRUE(IsSilhouette(kChampionBossId));

  BeatBossesDownTo(29000002);
  Reopen("Button_WorldGrand");
  EXPECT_FALSE(IsSilhouette(kChampionBossId));
  Do("tap Button_NextBoss\nexpect text \"Grand Master\"\nexpect hidden Button_NextBoss\ntap Button_PrevBoss");
  // Stepping back from the champion selects a boss already beaten, and challenging it again still
  // takes 2000 of the 50000 gold.
  Do("tap startButton\nexpect stat rider.gold == 48000  # a repeat");
}

TEST_F(RaceSetup, TheLaddersRowIsLitOnlyWhileTheLadderIsOpen) {
  // IsActiveSelf reads the row's own switch, so a row left on under a hidden parent would still be
  // caught.
  const Node& row = *HomeScene::Instance()->raceReadyPopup->worldGrandPrixPopup->bossManager->bossRoot;
  EXPECT_FALSE(row.IsActiveSelf());
  Reopen("Button_WorldGrand");
  EXPECT_TRUE(row.IsActiveSelf());
  Do("go home");
  EXPECT_FALSE(row.IsActiveSelf());
  Reopen("Button_Race");
  EXPECT_FALSE(row.IsActiveSelf());
}

TEST_F(RaceSetup, ClosingTheLadderUnlocksTheHomeAndPutsOutItsPanelAndItsRow) {
  const PopupWorldGrandPrix& ladder = *HomeScene::Instance()->raceReadyPopup->worldGrandPrixPopup;
  const Node& row = *ladder.bossManager->bossRoot;
  for (const char* close : {"back", "tap Button_Close"}) {
    Reopen("Button_WorldGrand");
    // The first visit's tip.
    TapIfReachable(*session, "Button_NextTutorial");
    // All three must be on before closing, or the checks after it would pass without the close
    // having done anything.
    ASSERT_TRUE(ladder.GetNode().IsActiveSelf() && row.IsActiveSelf() && HomeScene::Instance()->bScreenLock);
    Do(close);
    EXPECT_FALSE(HomeScene::Instance()->bScreenLock) << close;
    EXPECT_FALSE(ladder.GetNode().IsActiveSelf()) << close;
    EXPECT_FALSE(row.IsActiveSelf()) << close;
  }
}

// The row may be gone before the ladder, as the home is taken down.
TEST_F(RaceSetup, ALadderWithoutItsRowOpensAndClosesNothing) {
  // Added to a bare node, the manager has no row assigned, so starting and closing must both cope
  // with an empty reference.
  WorldGrandPrixBossManager& bare = CreateNode("BareLadder").Add<WorldGrandPrixBossManager>();
  bare.Progress_StartBossManager();
  bare.Button_Close();
  EXPECT_FALSE(bare.bossRoot);
}

TEST_F(RaceSetup, ARichAccountHasBeatenTheLaddersFirstBossesAndOpensOnTheLastOfThem) {
  Do("enrich 20");
  for (int boss = kFirstRungBossId; boss >= kChampionBossId; --boss) {
    // Ids fall along the ladder, so the ten from the first rung down to nine below it are beaten
    // and the rest, champion included, are not.
    EXPECT_EQ(Rider().Check_BossClear(boss), boss > kFirstRungBossId - 10) << boss;
  }
  Reopen("Button_WorldGrand");
  const WorldGrandPrixBossManager& ladder = *HomeScene::Instance()->raceReadyPopup->worldGrandPrixPopup->bossManager;
  // Positions count from zero, so 9 is the tenth boss.
  EXPECT_EQ(ladder.TargetBoss(), 9);
  // The one after them is the rider's next challenge.
  Do("tap Button_NextTutorial\ntap Button_NextBoss");
  EXPECT_TRUE(ReachableSpot("startButton"));
}

}  // namespace
}  // namespace playtest
