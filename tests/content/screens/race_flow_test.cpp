/*
 * Runs whole races on the straight course and checks what the race, its screens, its cameras and
 * the player's record make of them. A test sets up chapter, opponent or items first, because
 * loading reads them, then starts a mode, lets the puppets arrive or presses buttons, and waits in
 * simulated time before it looks at nodes, texts and statistics. RaceFlow plays on a returning
 * account, FirstRace on a new one, where the tutorial can take over. The camera tests move the
 * bike frame by frame, as the puppet doesn't ride by itself.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/platform/window.h"
#include "engine/racing/progress_tracker.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "game/dormant/race/ghost_recorder.h"
#include "game/dormant/race/look_at_camera.h"
#include "game/dormant/race/result_rows.h"
#include "game/race/ai/circuit_choice.h"
#include "game/race/camera/camera_rig.h"
#include "game/race/course/markers.h"
#include "game/race/race_tutorial.h"
#include "game/tables/extension_method.h"
#include "race_fixture.h"
#include "support/laid_lane.h"

namespace content {
namespace {

using enum RIDING_GAME_MODE;
using RaceFlow = RaceFixture<ReturningAccountTest>;
using FirstRace = RaceFixture<NewAccountTest>;

TEST_F(RaceFlow, AMapRaceHasThreeDifferentRivalsOfItsLevelEachOnItsOwnSlot) {
  GameStruct::Instance().chapterIndex = 2;
  Load(PVE_4PLAYER);
  const std::vector<int>& level = Tables().dicPveAiPerLvData.at(11);
  // Sets drop duplicates: three ids mean three different rivals, and four x positions, the
  // player's included, mean that nobody shares a slot.
  std::set<int> ids;
  std::set<float> slots{Bike().GetNode().Position().x};
  for (int number = 2; number <= 4; ++number) {
    EXPECT_EQ(std::count(level.begin(), level.end(), RivalNumber(number).aiID), 1);
    ids.insert(RivalNumber(number).aiID);
    slots.insert(RivalNumber(number).GetNode().Position().x);
  }
  EXPECT_EQ(ids.size(), 3);
  EXPECT_EQ(slots.size(), 4);
}

TEST_F(RaceFlow, ConsumablesAreSpentOnceAndThePassiveOneDelaysTheStart) {
  Load(PVE_4PLAYER);
  // Measured first without an item, so the delay is checked as a difference and the length of the
  // countdown itself may change.
  const float plainStart = AwaitStart();

  Rider().usePassiveItem = CONSUM_KEY::CONSUMABLEITEM_PASSIVE_02;
  Rider().useActiveItem = CONSUM_KEY::CONSUMABLEITEM_ACTIVE_01;
  ItemDB::Progress_ObtainConsumableItem(Rider().usePassiveItem, 1);
  ItemDB::Progress_ObtainConsumableItem(Rider().useActiveItem, 2);
  Load(PVE_4PLAYER);
  // Pressed while the countdown still runs: it must give nothing, and the item must still work
  // after the start.
  Hud().Button_UseActiveItem();
  EXPECT_EQ(Bike().gauge, 0) << "not before the start";
  EXPECT_NEAR(AwaitStart(), plainStart + 2, 0.05f);
  EXPECT_EQ(Bike().modiSpeed, 20);

  Hud().Button_UseActiveItem();
  Hud().Button_UseActiveItem();
  EXPECT_EQ(Bike().gauge, 500);
  EXPECT_EQ(CountTexts("MAX POWER"), 1);
  EXPECT_FALSE(Hud().activeItemSlot->IsActiveSelf());
}

TEST_F(RaceFlow, TheLiveRankFollowsMarkersAndDistance) {
  Start(PVE_4PLAYER);
  EXPECT_EQ(Screen().Get_LiveRank(), 1) << "equal weights leave the player ahead";

  Node& list = CreateNode("Markers");
  // A child without a marker, mixed in among the seven that have one and stand 50 m apart.
  list.AddChild("Scenery");
  for (int i = 0; i < 7; ++i) list.AddChild("", kForward * (50.0f * i)).Add<RankMarkerObj>();
  list.Add<RankMarkerList>();
  // The markers were added without names; the list needs this frame before "RankMarker7" can be
  // found.
  run.Step();
  Node& marker = *FindNode("RankMarker7");
  const auto pass = [&](Racer& racer, float beyond) {
    // Acts out a racer passing the marker. The position is set before the report, which measures
    // the distance from the marker. The 9 m of height must not count: 25 m along gives 7.25,
    // whereas the slanted distance of about 26.6 m would give 7.27.
    racer.Set_RankWeight(RankMarkerObj::Get_Number(marker), marker);
    racer.GetNode().SetPosition(marker.Position() + Vec3(0, -9, beyond));
    racer.Progress_ReportRankWeight();
  };
  pass(Bike(), 25);
  pass(RivalNumber(2), 24);
  // The weights are now 7.25 for the player, 7.24 for rival 2 and 7.26 for rival 4, so one racer
  // is ahead of the player.
  pass(RivalNumber(4), 26);
  run.Step(7);
  EXPECT_NEAR(Bike().Get_RankWeight(), 7.25, 1e-4);
  EXPECT_EQ(Screen().Get_LiveRank(), 2);

  // Rival 2 has the lowest of the three weights, so it can pass the player only by having arrived.
  RivalNumber(2).Progress_GoalIn();
  run.Step(7);
  EXPECT_EQ(Screen().Get_LiveRank(), 3) << "one who has arrived is ahead";
}

TEST_F(RaceFlow, EachPlaceGetsItsScreenAndItsStatisticAndOnlyTheWinnerABox) {
  GameStruct::Instance().chapterIndex = 5;
  const char* const kScreens[] = {"RandomBoxResult", "WinPanel", "WinPanel", "LosePanel"};
  for (int place = 1; place <= 4; ++place) {
    SCOPED_TRACE(place);
    Start(PVE_4PLAYER);
    FinishAs(place);
    EXPECT_TRUE(Shows(kScreens[place - 1]));
    // Three stars for the first place down to none for the fourth.
    EXPECT_EQ(Race().GetPlayerData(0)->Get_StarCountByResultRank(), 4 - place);
    // Each place has its own counter, from 500000010 for the first to 500000013 for the fourth, so
    // each stands at 1 after its own race.
    EXPECT_EQ(Rider().Get_StatisticsData(500000009 + place), 1);
    EXPECT_EQ(CountTexts("--:--:--"), 4 - place) << "the rivals behind retire";
    // The box comes from the first pass; the number staying at 1 shows that places 2 to 4 add
    // none.
    EXPECT_EQ(Rider().Get_RandomBoxAmount(), 1);
  }
  EXPECT_EQ(Rider().Get_StatisticsData(ExtensionMethod::Get_BoxObtain(TYPE_KEY::ITEM_RANDOMBOX_GOLD)), 1);
  // In milliseconds: the five seconds that Start waits, with 20 to spare for whole frames.
  EXPECT_NEAR(Rider().Get_ChapterDataFromIndex(5).bestTime, 5000, 20);
}

// The loop hands out bronze boxes until one is refused, so the slots are full whatever their
// number, and the win has nowhere to put its own box.
TEST_F(RaceFlow, AWinnerWithFullSlotsIsToldSo) {
  while (ItemDB::Process_ObtainRandomBox(TYPE_KEY::ITEM_RANDOMBOX_BRONZE)) continue;
  Start(PVE_4PLAYER);
  FinishAs(1);
  EXPECT_TRUE(Shows("CantObtainBox"));
  EXPECT_EQ(CountTexts("Boxes : 5 / 5"), 1);
}

TEST_F(RaceFlow, ALatePlayerRetiresLastAfterTenSecondsSetsNoBestTimeAndKeepsTheBanners) {
  Start(PVE_4PLAYER);
  RivalNumber(3).Progress_GoalIn();
  // The same rival arrives twice, and the puppet passes both on; the second must not count as
  // another racer.
  RivalNumber(3).Progress_GoalIn();
  Wait(9.7f);
  EXPECT_FALSE(Bike().goalIn);
  EXPECT_TRUE(Shows("RetireWarning"));
  // 9.7 s and then 10.2 s after the arrival enclose the limit of ten seconds.
  Wait(0.5f);
  EXPECT_TRUE(Race().IsRetirePlayer(PlayerNum::Player_Num1));
  EXPECT_EQ(Race().GetPlayerData(0)->resultRank, ResultRank::Rank_4ST);

  // Once the player has retired, the pause button must have no effect.
  Screen().Button_PopupPauseMenu();
  EXPECT_FALSE(Screen().bPause);
  Wait(5);
  EXPECT_TRUE(Shows("NormalResult")) << "the ceremony's pop-up must not replace it";
  EXPECT_TRUE(Shows("LosePanel"));
  // The player and rivals 2 and 4 have no time; rival 3, who arrived, shows one.
  EXPECT_EQ(CountTexts("--:--:--"), 3);
  EXPECT_EQ(Rider().Get_ChapterDataFromIndex(0).bestTime, kNoRecord);
}

TEST_F(RaceFlow, TheTopBossPaysByMailOnceAndWithABoxAfterwards) {
  GlobalDataManager::GetInstance().iEnemyCharIdx = 29000001;
  const std::size_t mails = Rider().Get_MailList().size();
  Start(WORLD_GRAND_PRIX);
  EXPECT_EQ(Race().dicOpponetControl.size(), 1);
  FinishAs(2);
  EXPECT_TRUE(Shows("WorldLosePanel"));
  EXPECT_EQ(Rider().Get_StatisticsData(500000008), 1);

  // The first win pays by mail, the second with a box. The mail count is compared with the same
  // number in both passes, so the second win must send none.
  for (const char* screen : {"GrandMasterResult", "RandomBoxResult"}) {
    Start(WORLD_GRAND_PRIX);
    FinishAs(1);
    EXPECT_TRUE(Shows(screen));
    EXPECT_EQ(Rider().Get_MailList().size(), mails + 2);
    EXPECT_EQ(Rider().Get_StatisticsData(500000062), 1);
  }
  EXPECT_EQ(Rider().Get_RandomBoxAmount(), 1);
  EXPECT_EQ(Rider().Get_StatisticsData(500000007), 2);
}

TEST_F(RaceFlow, APauseHoldsTheClockOfAFreeRaceWhichKeepsItsRecord) {
  Start(FREE_MODE);
  Screen().Button_PopupPauseMenu();
  Wait(60);
  Screen().Button_Return();
  Wait(1);
  FinishAs(1);
  EXPECT_TRUE(Race().Check_RacingState(RacingState::Raicng_Riding));
  EXPECT_TRUE(Shows("FreePanel"));
  // 5 s from Start and 1 s after the return. With the pause counted it would be more than a
  // minute.
  EXPECT_EQ(Rider().Get_FreeModeRecord(), "00:06:00");
}

TEST_F(RaceFlow, RestartKeepsTheStageAndNextStageLeavesForTheFollowingOne) {
  // An empty scene under the name that the way to the next stage goes through, so there is
  // something to load.
  RegisterScene("NowLoadingScene", [](Node&) {});
  GameStruct::Instance().stageIndex = 3;
  Start(PVE_4PLAYER);
  Screen().Button_PopupPauseMenu();
  Screen().Button_ReStart();
  // Pressed right after the restart, it must be ignored: a second later the race is at its start
  // again, and has not left for home.
  Screen().Button_GoHome();
  Wait(1);
  ASSERT_TRUE(Race().Check_RacingState(RacingState::Racing_Start));
  // The restart came from the pause menu, so the halted time has to be running again.
  EXPECT_EQ(run.timeScale, 1);
  AwaitStart();

  NextSceneInfo::Create();
  Screen().Button_NextStage();
  Wait(1);
  EXPECT_EQ(RunWide<Scenes>().LoadedNames(), std::vector<std::string>{"NowLoadingScene"});
  // The object made just before leaving must be used up on the way, not left behind.
  EXPECT_EQ(NextSceneInfo::Find(), nullptr);
  EXPECT_TRUE(GlobalDataManager::GetInstance().goNextStage);
  EXPECT_EQ(GlobalDataManager::GetInstance().nextStage, 4);
}

TEST_F(RaceFlow, ARaceThatIsPaidForAtHomeIsNotRiddenAgainFromThePauseMenu) {
  GlobalDataManager::GetInstance().iEnemyCharIdx = 29000028;
  for (RIDING_GAME_MODE mode : {WORLD_GRAND_PRIX, FREE_MODE}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Start(mode);
    Screen().Button_PopupPauseMenu();
    EXPECT_FALSE(Shows("RestartTouchBtn"));
    // Calling the handler directly, though its button is hidden, must not restart the race either.
    Screen().Button_ReStart();
    Wait(1);
    EXPECT_TRUE(Race().Check_RacingState(RacingState::Raicng_Riding));
    EXPECT_TRUE(Shows("PauseMenu"));
  }
}

TEST_F(RaceFlow, TheCameraStaysBehindARacerWhoRidesAlongXBouncesBackOrIsPutElsewhere) {
  Start(FREE_MODE);
  Node& bike = Bike().GetNode();
  // Measured in the bike's own space, so the same numbers hold whichever way it faces: centred
  // sideways and about 10.7 m back.
  const auto expectBehind = [&bike] {
    const Vec3 offset = bike.ToLocal(Camera::Main()->GetNode().Position());
    EXPECT_NEAR(offset.x, 0, 0.3f);
    EXPECT_NEAR(offset.z, -10.7f, 1.2f);
  };
  bike.SetEuler({0, 90, 0});
  // First 0.3 m forward a frame, then slowly backwards. The camera has to go by where the bike
  // faces; following the motion would swing it round to the front on the way back.
  for (float metresPerFrame : {0.3f, -0.03f}) {
    for (int frame = 0; frame < 120; ++frame) {
      bike.SetPosition(bike.Position() + bike.Forward() * metresPerFrame);
      run.Step();
    }
    expectBehind();
  }
  bike.SetLocalPose({0, 0, -80}, kNoRotation);
  // A single frame, so the camera must jump along with a bike that was moved far away instead of
  // trailing after it.
  run.Step();
  expectBehind();
}

TEST_F(RaceFlow, TheStartShotHandsOverToTheChaseWithoutAJumpAndThenTurnsTowardTheWayOn) {
  // Load and not Start, because the shot before the start is what is tested and Start would wait
  // past it.
  Load(FREE_MODE);
  Node& bike = Bike().GetNode();
  // The lane is 6 m straight, a bend of 90 degrees to the right over 20 m, then 40 m straight. The
  // bike stands still, so the later turn of the camera can come only from the way ahead.
  bike.Add<ProgressTracker>().circuit = LayLane(bike.Position(), {{6, 0}, {20, 90}, {40, 0}});
  const FlexibleCam& flexible = *CameraMgr::Instance()->GetCamBasePos(PlayerNum::Player_Num1)->ownFlexibleCam;
  const Node& eye = Camera::Main()->GetNode();
  for (int frame = 0; !flexible.Check_IsFollowing(); ++frame) {
    ASSERT_LT(frame, 30 * kFramesPerSecond) << "the start shot ends";
    // Taken before each step, so at the hand-over it is the eye's place in the last frame of the
    // start shot, and the distance is the jump between two frames.
    const Vec3 before = eye.Position();
    run.Step();
    if (flexible.Check_IsFollowing()) {
      EXPECT_LT(Distance(eye.Position(), before), 0.05f) << "at the hand-over";
    }
  }
  const float handedOver = eye.Euler().y;
  Wait(0.05f);
  // DeltaAngle has a sign, positive to the right: under 3 degrees shortly after the hand-over,
  // over 15 two seconds later.
  EXPECT_LT(DeltaAngle(handedOver, eye.Euler().y), 3) << "the turn eases in";
  Wait(2);
  EXPECT_GT(DeltaAngle(handedOver, eye.Euler().y), 15) << "toward the bend to the right";
}

TEST_F(RaceFlow, InAHairpinTheCameraKeepsTheTrailPastTheBendInViewAndTheRiderLarge) {
  Start(FREE_MODE);
  Node& bike = Bike().GetNode();
  // A run-in, a hairpin to the left of 150 degrees on a radius of 20 m, and a run-out.
  constexpr float kRunIn = 40, kTurn = 150;
  // Arc length is radius times angle: 20 m times 2.62 gives about 52.4 m.
  const float bend = 20 * Radians(kTurn);
  WaypointCircuit& circuit = LayLane(bike.Position(), {{kRunIn, 0}, {bend, -kTurn}, {kRunIn, 0}});
  bike.Add<ProgressTracker>().circuit = circuit;

  // Ridden at 50 km/h along the lane: from the apex to the end of the bend the trail 20 m on stays in the picture, and
  // the rider in its middle at the same distance.
  constexpr float kSpeed = 14, kPastTheRider = 20;
  const Camera& camera = *Camera::Main();
  const Rect picture = camera.PixelRect();
  // Ends with the bend at about 92.4 m. The point looked at lies 20 m further on, and the run-out
  // of 40 m keeps it on the lane.
  for (float along = 0; along < kRunIn + bend; along += kSpeed / kFramesPerSecond) {
    const RoutePoint at = circuit.PointAt(along);
    bike.SetPosition(at.position);
    bike.SetRotation(LookRotation(at.direction));
    run.Step();
    // The first half of the bend is ridden without checks, so the camera comes to the apex already
    // turning.
    if (along < kRunIn + bend / 2) continue;
    SCOPED_TRACE(along);
    const Vec3 wayOn = camera.WorldToScreen(circuit.PointAt(along + kPastTheRider).position);
    // z must be positive, since a point behind the camera could also project into the picture.
    EXPECT_TRUE(wayOn.z > 0 && picture.Contains(Vec2(wayOn))) << wayOn.x;
    const Vec3 rider = camera.WorldToScreen(bike.Position());
    EXPECT_NEAR(rider.x, picture.Center().x, picture.Size().x / 8);
    EXPECT_NEAR(Distance(camera.GetNode().Position(), bike.Position()), 11.6f, 0.5f);
  }
}

TEST_F(RaceFlow, InALongBendTheCameraTurnsEvenlyThoughTheRaceFindsTheRiderAnewEverySecond) {
  Start(FREE_MODE);
  Node& bike = Bike().GetNode();
  // A bend to the left of 240 degrees on a radius of 30 m, with its waypoints as far apart as on the courses.
  constexpr float kRunIn = 40, kTurn = 240;
  const float bend = 30 * Radians(kTurn);
  WaypointCircuit& circuit = LayLane(bike.Position(), {{kRunIn, 0}, {bend, -kTurn}, {kRunIn, 0}}, 8);
  ProgressTracker& tracker = bike.Add<ProgressTracker>();
  tracker.circuit = circuit;
  // From 5 s on, each second, it sets his progress to that of a waypoint near him, up to 4 m back or on.
  bike.Add<CircuitChoice>(/*followsRider=*/true);

  // Ridden at 50 km/h: once the bend is steady and the way 22 m on lies in it too, the picture turns at an even rate.
  constexpr float kSpeed = 14, kStep = kSpeed / kFramesPerSecond;
  const Node& eye = Camera::Main()->GetNode();
  float headings[3] = {}, steepest = 0, steepestAt = 0;
  int foundAnew = 0;
  // Stops 30 m before the bend ends, so the way 22 m on never reaches the straight run-out.
  for (float along = 0; along < kRunIn + bend - 30; along += kStep) {
    const RoutePoint at = circuit.PointAt(along);
    bike.SetPosition(at.position);
    bike.SetRotation(LookRotation(at.direction));
    const float tracked = tracker.progressDistance;
    run.Step();
    if (along < kRunIn + 30) continue;
    // In a plain frame the progress grows by one step; a difference of more than 1 m from that
    // counts as the race having moved it.
    foundAnew += std::abs(tracker.progressDistance - tracked - kStep) > 1;
    // Shifts the last three headings along: the newest goes into [2], the old [2] into [1] and the
    // old [1] into [0].
    headings[0] = std::exchange(headings[1], std::exchange(headings[2], eye.Euler().y));
    // The change of the turn from one frame to the next; an even turn gives 0 however fast it is.
    const float swing = std::abs(DeltaAngle(headings[1], headings[2]) - DeltaAngle(headings[0], headings[1]));
    // The first frames are passed over because the three headings are not all filled yet and still
    // hold zeros.
    if (along > kRunIn + 30 + 2 * kStep && swing > steepest) std::tie(steepest, steepestAt) = std::pair(swing, along);
  }
  // Guards the check below, which would prove little if the progress were never moved. The
  // measured 66 m or so take about 4.7 s, enough for four moves at one a second.
  EXPECT_GE(foundAnew, 4) << "the race moved his progress in the bend";
  // Ridden evenly the picture still jitters by up to 40 degrees per second squared; a jolt of the race's measure gave
  // 190 to 400.
  EXPECT_LT(steepest * kFramesPerSecond * kFramesPerSecond, 100)
      << "degrees per second squared, " << steepestAt << " m on";
}

// What the eye tells apart: 1 for the same brightness, 21 for white on black.
float Contrast(Color a, Color b) {
  const auto luminance = [](Color c) {
    // Undoes the sRGB curve, which is a straight line near black and a power above it; luminance
    // has to be summed from linear light.
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  };
  const float la = luminance(a), lb = luminance(b);
  // The brighter one goes on top, so the order of the arguments doesn't matter. White on black
  // gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST_F(RaceFlow, TheMinimapsCourseLineReadsOverABrightSignOrSkyOrADarkForest) {
  const Window window({.offscreen = true});
  Start(FREE_MODE);
  // The course runs straight up the middle of the map.
  const Vec2 map = FindNode("Minimap")->Position();
  // One point on the course line and one 70 canvas units to its right, for the ground that the
  // line has to stand out from.
  const Vec2 line = CanvasToScreen(map), beside = CanvasToScreen(map + Vec2(70, 0));
  Camera& camera = *Camera::Main();
  // A plain colour fills the view behind the map, so each pass tests exactly the background it
  // names.
  camera.backdrop = Backdrop::Color;
  for (const Color behind : {Rgb(0xFFD21F), Rgb(0xFFFFFF), Rgb(0x1B3A24)}) {
    SCOPED_TRACE(behind.Packed());
    camera.backColor = behind;
    const Image picture = RunWide<Renderer>().Screenshot();
    EXPECT_GT(Contrast(picture.At(line.x, line.y), picture.At(beside.x, beside.y)), 7);
  }
}

TEST_F(RaceFlow, TheLensWidensForAJumpAndNarrowsAfterItWhileTheEyeClosesIn) {
  Start(FREE_MODE);
  CamBasePos& rig = *CameraMgr::Instance()->GetCamBasePos(PlayerNum::Player_Num1);
  const auto lens = [] { return Camera::Main()->fieldOfView; };
  const auto behind = [this] { return -Bike().GetNode().ToLocal(Camera::Main()->GetNode().Position()).z; };
  EXPECT_FLOAT_EQ(lens(), 25);
  // The yardstick for the last ratio: with half angles of 12.5 and 22.5 degrees, the root of 0.222
  // / 0.414 brings the eye to about 0.73 of this distance.
  const float narrowBehind = behind();
  rig.SetJumpCam(true);
  run.Step();
  EXPECT_NEAR(lens(), 25 + 20 * 2.0f / kFramesPerSecond, 1e-3f) << "twice the frame time of the gap a frame";
  Wait(0.5f);
  // 31 frames so far, the single step and the 30 of half a second. Each leaves 29/30 of the gap,
  // so about 7 of the 20 degrees remain and the lens is near 38.
  EXPECT_NEAR(lens(), 45 - 20 * std::pow(1 - 2.0f / kFramesPerSecond, 31.0f), 0.05f);
  Wait(2);
  EXPECT_NEAR(lens(), 45, 0.2f);
  // The rider keeps the square root of the size that the wider lens would take from him.
  EXPECT_NEAR(behind() / narrowBehind, std::sqrt(std::tan(Radians(12.5f)) / std::tan(Radians(22.5f))), 0.01f);
  rig.SetJumpCam(false);
  Wait(3);
  EXPECT_NEAR(lens(), 25, 0.2f);
}

TEST_F(RaceFlow, TheSimpleChaseCameraBacksOffWithSpeedAndRisesInAJump) {
  Start(FREE_MODE);
  Node& holder = CreateNode("Holder");
  LookAtCamera& camera = holder.AddChild("Camera").Add<Camera>().GetNode().Add<LookAtCamera>();
  // The target stays at the origin, so the holder's position is directly the camera's offset from
  // it.
  camera.target = CreateNode("Target");
  const auto expectAfterASecond = [&](Vec3 place) {
    Wait(1);
    EXPECT_LT(Distance(holder.Position(), place), 1e-4f);
  };
  camera.SetTargetSpeed(20);
  expectAfterASecond({0, 0, -2});
  camera.SetTargetSpeed(50);
  camera.StartJump();
  expectAfterASecond({0, 0.5f, -3.5f});
  // The fall takes back the height but not the distance, which belongs to the speed.
  camera.StartFall();
  expectAfterASecond({0, 0, -3.5f});
}

TEST_F(RaceFlow, TheSimpleChaseCameraPicksItsCeremonyByTheNumberOfRacers) {
  Start(FREE_MODE);
  StateMachine shots;
  shots.Add("Idle");
  for (const char* shot : {"CeremonyCamAnimation", "CeremonyCamAnimation3", "SkillCamAnimation"}) shots.Add(shot);
  Node& holder = CreateNode("Holder");
  Node& node = holder.AddChild("Camera");
  Animator& animator = node.Add<Animator>(shots);
  LookAtCamera& camera = node.Add<Camera>().GetNode().Add<LookAtCamera>();
  // An empty name means that no shot exists for this number of racers: the animator is switched on
  // but stays in "Idle".
  const std::pair<int, const char*> cases[] = {{1, "CeremonyCamAnimation"}, {3, "CeremonyCamAnimation3"}, {5, ""}};
  for (const auto& [racers, shot] : cases) {
    SCOPED_TRACE(racers);
    // Back to a known state before each case, so a shot left over from the previous one can't pass
    // for the new one.
    animator.Play("Idle");
    camera.StopSkillCamera();
    EXPECT_FALSE(animator.IsEnabled());
    Race().iRiderCount = racers;
    camera.PlayCeremonyCamera();
    EXPECT_TRUE(animator.IsEnabled());
    EXPECT_TRUE(animator.IsIn(*shot ? shot : "Idle"));
  }
  camera.PlaySkillCamera();
  EXPECT_TRUE(animator.IsIn("SkillCamAnimation"));
}

TEST_F(RaceFlow, GhostMarkersOutliveARestart) {
  Start(PVE_4PLAYER);
  // A handle and not a reference, as it can still be asked after the restart whether the node
  // exists.
  const Handle<Node> marker = CreateNode("Marker").Add<GhostGizmoObject>().GetNode();
  marker->KeepAcrossScenes();
  Race().GetNode().Get<GhostSaveObjMgr>()->SaveGhostColliderData(*marker);
  Hud().RestartTouchBtn();
  Wait(1);
  EXPECT_TRUE(Race().Check_RacingState(RacingState::Racing_Start));
  EXPECT_TRUE(marker);
}

TEST_F(RaceFlow, TheSpareResultRowNamesItsRacerAndHidesTheTimeOfARetiredOne) {
  // Blank pictures are enough, since the test reads the names of the sprites and not their pixels.
  for (const char* name : {"p icon_marie", "p icon_ai", "Mresult1_2rank", "Mresult1_Retire"}) {
    RegisterSprite(name, Vec2(1), [] { return Image(); });
  }
  Load(PVE_4PLAYER);
  Node& node = CreateNode("Row");
  RankResult& row = node.Add<RankResult>();
  row.charFaceImg = node.Add<Sprite>();
  row.rankTagImg = node.Add<Sprite>();
  row.playerName = node.Add<Label>();
  row.recordTime = node.Add<Label>();
  const auto shown = [&] {
    return row.playerName->Text() + "|" + row.rankTagImg->SpriteName() + "|" + row.recordTime->Text();
  };
  Race().AddRetire(PlayerNum::Player_Num3);
  row.SetMyResultUI(PlayerNum::Player_Num1, 2, "01:02:03", TYPE_KEY::CHARACTER_MARIE);
  EXPECT_EQ(shown(), "MARIE 1P|Mresult1_2rank|01:02:03");
  // Place and time are passed in as for a racer who finished, but the retirement noted above must
  // win over both.
  row.SetMyResultUI(PlayerNum::Player_Num3, 4, "01:02:03", 7);
  EXPECT_EQ(shown(), "AI 3P|Mresult1_Retire|--:--:--");
}

TEST_F(RaceFlow, WithoutACourseNothingCountsDownAndThePauseMenuStillOpens) {
  LoadScene("Divodovor");
  Wait(30);
  // Exactly one error is expected. The increment also raises the baseline, so the fixture's
  // destructor accepts it.
  EXPECT_EQ(LoggedErrorCount(), ++errorsBefore);
  EXPECT_TRUE(Race().Check_RacingState(RacingState::Racing_Start));
  Screen().Button_PopupPauseMenu();
  EXPECT_TRUE(Shows("GoHomeTouchBtn"));
}

// Takes the place of the real tutorial and records the steps it is told to play.
struct Tutor : Component, RaceTutorialListener {
  void PlayTutorial(int step) override { steps.push_back(step); }
  std::vector<int> steps;
};

TEST_F(FirstRace, TheTutorialTakesThePlaceOfRivalsCountdownAndPause) {
  // Registered before Load, since the race creates the tutorial from this template while it sets
  // itself up.
  RegisterTemplate(kRaceTutorialTemplate, [](Node& node) { node.Add<Tutor>(); });
  Load(PVE_4PLAYER);
  Wait(20);
  // The map race that was asked for has been turned into the tutorial.
  EXPECT_TRUE(Race().Check_GameMode(TUTORIAL));
  EXPECT_TRUE(Race().dicOpponetControl.empty());
  // The second of the slots at 0, 2, 4 and 6.
  EXPECT_EQ(Bike().GetNode().Position().x, 2);
  EXPECT_EQ(Screen().GetNode().GetInTree<Tutor>()->steps, std::vector{1});
  EXPECT_FALSE(Bike().started);
  Screen().Button_PopupPauseMenu();
  EXPECT_FALSE(Screen().bPause);
}

TEST_F(FirstRace, TheGuidedMapRacePaysABoxAtAnyRankAndLeavesOnlyTheWayHome) {
  ItemDB::Set_TutorialVersion(7);
  Start(PVE_4PLAYER);
  // Last place on purpose: in an ordinary map race this rank earns no box.
  FinishAs(4);
  EXPECT_EQ(Rider().Get_RandomBoxAmount(), 1);
  EXPECT_EQ(ItemDB::Get_TutorialVersionKey(), 8);
  // The active block covers the button to the next stage, while the one on the way home is off.
  EXPECT_TRUE(FindNode("Button_NextStage")->FindChild("Block")->IsActiveSelf());
  EXPECT_FALSE(FindNode("Button_GoHome")->FindChild("Block")->IsActiveSelf());
}

}  // namespace
}  // namespace content
