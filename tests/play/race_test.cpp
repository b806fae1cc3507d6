// Whole races on the first course, by touch.
#include "engine/core/assets.h"
#include "engine/physics/collider.h"
#include "game/player/race_setup.h"
#include "game/race/camera/camera_rig.h"
#include "game/race/camera/flexible_cam.h"
#include "game/race/camera/occlusion_box.h"
#include "game/race/cragfall_rider.h"
#include "support/play_fixture.h"

namespace playtest {
namespace {

// Rides races from launch to result with bots, held buttons or keys, and checks the statistics,
// the interface and the scene objects. StartRace and Pause each drop the running session and
// launch a new one, so tests may call them repeatedly without one race leaking into the next.
// StartRace fixes the seed, which makes rides comparable. References into the session or the scene
// are good only until the next such call.
class Racing : public PlayTest {
 protected:
  // The old session is destroyed before the launch, so two never exist at once. The script returns
  // only when the rider has control, so a caller's waits count from real riding and not from
  // loading.
  void StartRace(std::uint64_t seed) {
    session.reset();
    Launch({.run = {.seed = seed}, .returning = true});
    Do("until reachable Button_LoadNextScene\nrace map 0 0\nuntil stat race.riding == true");
  }
  // From the fly-over to the rewards.
  Json Ride(const std::string& bot, std::uint64_t seed) {
    // Waiting for the home button means the results are up, so the returned statistics include the
    // rewards as well as the finish.
    StartRace(seed);
    Do("ride " + bot + "\nuntil reachable Button_GoHome");
    return Stats();
  }
  // Opens the pause menu of a race: "map 0 0", "boss ID" or "free".
  void Pause(const std::string& race) {
    session.reset();
    Launch({.returning = true});
    Do("until reachable Button_LoadNextScene\nrace " + race +
       "\nuntil stat race.riding == true within 60\nwait 2\nback");
  }
};

TEST_F(Racing, BothBotsFinishAndSkillPays) {
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    // The race part is copied out here because the statistics it comes from are a temporary, while
    // the expert's below is a reference into a named value that lives on.
    const Json novice = Ride("novice", seed)["race"];
    EXPECT_TRUE(novice["finished"]);
    for (const Json& rival : novice["rivals"]) {
      EXPECT_TRUE(rival["arrived"]);
      EXPECT_EQ(rival["respawns"], 0);
    }

    const Json stats = Ride("expert", seed);
    const Json& expert = stats["race"];
    EXPECT_EQ(expert["rank"], 1);
    EXPECT_GE(expert["tricks"], 1);
    // The expert needs at least a tenth less time: if the novice takes 100000 ms, 90000 is the
    // most allowed.
    EXPECT_LE(expert["clock_ms"].get<double>(), 0.9 * novice["clock_ms"].get<double>());
    EXPECT_EQ(stats["rider"]["boxes"], 1);
    for (const Json& rival : expert["rivals"]) EXPECT_EQ(rival["respawns"], 0);
  }
}

// Each ride launches afresh with the same seed, so the whole race record, rivals included, has to
// match and not just the finishing time.
TEST_F(Racing, TheSameScriptGivesTheSameRace) { EXPECT_EQ(Ride("expert", 7)["race"], Ride("expert", 7)["race"]); }

TEST_F(Racing, ARiderWhoNeverSteersRetiresAndMayTryAgain) {
  StartRace(1);
  // Retiring gives last place of four, no time and no box. After the restart the retired flag must
  // clear before riding is awaited, so that the old race's state is not taken for the new one.
  Do(R"(until stat race.retired == true within 150
        until visible LosePanel
        expect text "--:--:--"
        expect stat race.rank == 4
        expect stat rider.boxes == 0
        tap Button_ReStart
        until stat race.retired == false
        until stat race.riding == true)");
}

TEST_F(Racing, NoFileIsReadBetweenTheStartAndTheLine) {
  Launch({.run = {.screenSize = {320, 180}}, .returning = true});
  const Tracked listener;
  // Often enough to catch a callout while it is still small.
  Run::Current().On(Phase::End).Connect(listener, [this] {
    // Drawing every fifth frame makes anything first needed for a picture load as it would in
    // play. Nothing is drawn until the race exists.
    if (Run::Current().Frame() % 5 == 0 && CragfallRider::Instance()) session->Draw();
  });
  Do("until reachable Button_LoadNextScene\nrace map 0 0\nuntil stat race.riding == true");
  // The count is taken once riding has begun, so loading before the start is left out. The script
  // after it covers a pause, a return, the finish and at least one trick, and none of them may
  // read a file.
  const int before = FilesRead();
  Do("back\nwait 0.5\ntap Button_Return\nride expert\nwait 1\nexpect stat race.tricks >= 1");
  EXPECT_EQ(FilesRead(), before);
}

// Hears what the game's own listeners on a racer hear.
struct TriggerCount : Component, ContactListener {
  // The comparison adds one for a collider with the camera's tag and nothing for others.
  void OnTriggerEnter(Collider& other) override { entered += other.GetNode().tag == kTransparentCheckTag; }
  int entered = 0;
};

TEST_F(Racing, TheCameraStretchesATriggerToItsRacerThatNoRacerHeeds) {
  StartRace(3);
  const CamBasePos& rig = *CameraMgr::Instance()->GetCamBasePos(PlayerNum::Player_Num1);
  Node& camera = rig.ownFlexibleCam->GetNode();
  EXPECT_EQ(CameraMgr::Instance()->GetFlexibleCamera(PlayerNum::Player_Num1), &camera);
  const auto* box = camera.Get<BoxCollider>();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->IsTrigger());
  EXPECT_EQ(camera.tag, kTransparentCheckTag);
  Racer& racer = *CragfallRider::Instance()->GetPlayerData(0)->GetRider();
  // The reference stays bound to the component on the racer, so the count read at the end includes
  // every entry during the ride.
  const TriggerCount& heard = racer.GetNode().Add<TriggerCount>();

  Do("ride expert");
  for (int check = 0; check < 3; ++check) {
    Do("wait 2");
    const float reach = Distance(camera.Position(), rig.GetNode().Position());
    EXPECT_GT(reach, 1);
    // The box runs a quarter unit past both ends of the line from camera to rig. At a reach of 4
    // it is 4.5 long and centred at 2, spanning -0.25 to 4.25.
    EXPECT_NEAR(box->GetForm().size.z, reach + 0.5f, 0.05f);
    EXPECT_NEAR(box->GetForm().center.z, reach / 2, 0.05f);
    EXPECT_EQ(box->GetForm().size.x, 1);
  }
  // The box reaches the bike, and neither its sensors nor its own listeners take it for a save point or a reset.
  EXPECT_GE(heard.entered, 1);
  EXPECT_EQ(racer.respawnCount, 0);
  // Passing a save point would have made that object the respawn place, so the camera must not
  // have become one.
  EXPECT_NE(racer.respawnObj.Get(), &camera);
}

TEST_F(Racing, APauseFreezesTheClockAndTheField) {
  StartRace(1);
  Do("wait 3\nback");
  const Json before = Stats()["race"];
  Do("wait 60");
  // The clock must stand exactly still over a minute's wait, while the position may settle by a
  // hair.
  EXPECT_EQ(Stats()["race"]["clock_ms"], before["clock_ms"]);
  EXPECT_NEAR(Stats()["race"]["position"][2], before["position"][2], 0.05);
  Do("tap Button_Return\nwait 1\nexpect hidden PauseMenu");
  // Measured from before the pause, the clock may show only the second ridden after it, give or
  // take 200 ms.
  EXPECT_NEAR(Stats()["race"]["clock_ms"].get<int>() - before["clock_ms"].get<int>(), 1000, 200);
}

// A boss race costs gold and a free race a ticket, and another go is paid where the first was.
const std::pair<std::string, bool> kRacesAndRestarts[] = {{"map 0 0", true}, {"boss 29000028", false}, {"free", false}};

TEST_F(Racing, ThePauseMenuRidesAgainOnlyARaceThatIsNotPaidForAtHome) {
  for (const auto& [race, restarts] : kRacesAndRestarts) {
    SCOPED_TRACE(race);
    Pause(race);
    // A restart is proven by the clock falling back to zero before riding begins again. Where
    // there is none, the way out is the button to the home.
    Do(restarts ? "tap RestartTouchBtn\nuntil stat race.clock_ms == 0\nuntil stat race.riding == true within 60"
                : "expect hidden RestartTouchBtn\ntap GoHomeTouchBtn\nuntil scene HomeScene within 60");
  }
}

TEST_F(Racing, ThePauseMenuIsAsTallAsItsButtonsWithTheSameMarginsInEveryRace) {
  struct Box {
    int top, bottom;
  };
  const auto boxOf = [](const Json& item) {
    const Json& rect = item.at("rect");
    // The rectangle holds a top edge and a height, so the bottom is their sum: 200 and 50 give
    // 250.
    return Box{rect[1].get<int>(), rect[1].get<int>() + rect[3].get<int>()};
  };
  std::vector<int> margins, heights;
  for (const auto& [race, restarts] : kRacesAndRestarts) {
    SCOPED_TRACE(race);
    Pause(race);
    Do("wait 1");
    std::optional<Box> window, body;
    std::vector<Box> buttons;
    const Json shown = Do("ui").at("ui");
    for (const Json& item : shown) {
      const std::string path = item.at("path");
      // The path is cut at the menu's window, so the comparisons below do not depend on what the
      // menu hangs under.
      const std::size_t start = path.find("PauseMenu/Window");
      if (start == std::string::npos) continue;
      const std::string_view within = std::string_view(path).substr(start);
      if (within == "PauseMenu/Window") window = boxOf(item);
      if (within == "PauseMenu/Window/Body") body = boxOf(item);
      const std::string_view grid = "PauseMenu/Window/Body/Grid/";
      // Only direct children of the grid count as buttons. A further slash marks something inside
      // a button, such as its label, which would spoil both the count and the margins.
      if (within.starts_with(grid) && within.find('/', grid.size()) == std::string_view::npos) {
        buttons.push_back(boxOf(item));
      }
    }
    ASSERT_TRUE(window && body);
    // This also guarantees that the list is not empty before its front and back are read. Those
    // two are the top and bottom buttons, as long as the items are listed downwards.
    ASSERT_EQ(buttons.size(), restarts ? 3u : 2u);
    EXPECT_NEAR(body->bottom, window->bottom, 1);
    margins.push_back(buttons.front().top - body->top);
    margins.push_back(body->bottom - buttons.back().bottom);
    heights.push_back(window->bottom - window->top);
  }
  // In pixels of a 1280 by 720 screen, each rounded on its own.
  for (const int margin : margins) EXPECT_NEAR(margin, margins.front(), 2) << testing::PrintToString(margins);
  // Those of two buttons are alike, and shorter than that of three.
  EXPECT_EQ(heights[1], heights[2]);
  EXPECT_LT(heights[1], heights[0]);
}

TEST_F(Racing, ARaceAskedForAtLaunchWaitsForTheSavedRider) {
  Launch({.returning = true});
  // The race is asked for straight after the relaunch, with no wait in between. The mail shows
  // that the saved rider was loaded all the same.
  Do("go home\nrelaunch\nrace map 0 0\nexpect stat race.mode == PVE_4PLAYER\nexpect stat rider.mails == 1");
}

TEST_F(Racing, ARefusedRaceLeavesTheRunningOneAlone) {
  Launch({.returning = true});
  Do("go home\nrace map 1 2");
  // The lines fail for a chapter, a boss and a course that do not exist, and for one argument too
  // many.
  for (const char* line : {"race map 99 0", "race boss 7", "race free Nowhere", "race map 0 0 0"}) {
    EXPECT_THROW(Do(line), Failure) << line;
    // Chapter 1, stage 2 counts as level 1 * 5 + 2 + 1 = 8, and it must survive each refusal.
    EXPECT_EQ(GameStruct::Instance().Get_StageLevel(), 8) << line;
  }
}

TEST_F(Racing, TheKeysDoWhatTheButtonsDo) {
  const auto rideWith = [this](const std::string& press) {
    StartRace(1);
    Do("wait 3\n" + press + "\nwait 1");
    return Stats()["race"]["position"];
  };
  // With no press at all the rider's position is the yardstick for how much an input moves him.
  const Json straight = rideWith("");
  for (const auto& [key, button] : {std::pair<std::string, std::string>{"left", "leftTouchBtn"},
                                    {"right", "rightTouchBtn"},
                                    {"down", "brakeTouchBtn"},
                                    {"shift", "boosterTouchBtn"}}) {
    const Json byKey = rideWith("key " + key + " hold");
    const Json byTouch = rideWith("hold " + button);
    const auto apart = [](const Json& a, const Json& b) { return Distance({a[0], a[1], a[2]}, {b[0], b[1], b[2]}); };
    // Key and button need not agree exactly, but must end less than half as far apart as the key
    // ride is from the straight one: if that is 4, they must be within 2.
    EXPECT_LT(apart(byKey, byTouch) * 2, apart(byKey, straight)) << key;
  }
}

TEST_F(Racing, NoMashingPauseOrRestartLeavesARaceThatCannotEnd) {
  const std::string kButtons[] = {"leftTouchBtn", "rightTouchBtn", "brakeTouchBtn", "jumpTouchBtn", "boosterTouchBtn"};
  StartRace(3);
  // The presses come from the session's own generator, started with a fixed seed, so a failing
  // round can be repeated. The reference stays good because the loop restarts races inside the
  // same session.
  Random& random = session->random;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    for (int press = random.Range(20, 120); press > 0; --press) {
      const std::string& button = random.Pick(kButtons);
      // A held button is let go and a free one is pressed, so several can be down at once in odd
      // combinations, also while the menu opens and closes.
      Do((session->IsHeld(button) ? "release " : "hold ") + button);
      session->Step(random.Range(1, 30));
      if (random.Chance(0.03f)) Do("back\ntap Button_Return");
    }
    // Buttons still held would go on acting in the rest of the round and in the next one.
    session->ReleaseAll();
    // Odd rounds press back in mid-race and even ones let the novice ride on, and both must bring
    // the restart button within reach. The clock at zero then shows that a new race has begun.
    Do(round % 2 ? "back" : "ride novice");
    Do("until reachable Button_ReStart\ntap Button_ReStart\nuntil stat race.clock_ms == 0\nuntil stat race.riding == "
       "true");
  }
}

}  // namespace
}  // namespace playtest
