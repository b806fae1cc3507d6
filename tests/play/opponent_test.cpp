// The rules of the computer riders, on a bare plain.
#include <set>

#include "engine/racing/motorbike_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "game/race/ai/opponent_navigation.h"
#include "game/race/race_layers.h"
#include "game/tables/table_manager.h"
#include "support/flat_race.h"

namespace playtest {
namespace {

// Runs the computer riders in a live race and reads back what they did from their bikes, animators
// and navigation. A test starts the race with Start, or with StartWithOwnRow where it wants to
// choose the tricks, lets time pass with Wait or Until, and stages a situation by moving racers or
// adding boxes. Distances are taken from where a rider is at that moment, so the staging must come
// right before the look at its result. The last two tests launch the whole game and ride a real
// course instead.
class Opponents : public FlatRace {
 protected:
  static Vec3 PositionOf(const Racer& racer) { return racer.GetNode().Position(); }
  static const std::string& LaneOf(const Racer& racer) {
    return racer.GetNode().Get<ProgressTracker>()->circuit->GetNode().name;
  }
  static bool IsIn(std::string_view state) { return Opponent().animator->IsIn(state); }

  // The rival does this trick at every jump from now on, or none for 0.
  void Teach(int skill) { row.highSkillInfoDic = {AISkillInfo{.iSkillID = skill, .iSkillRate = 100}}; }
  // Gives the rival a copy of a level 1 row in place of the one it started with, so that a test
  // can alter it without touching the tables. It overwrites the whole of `row`, so Teach counts
  // only when called afterwards. Teach changes nothing but `row`, so the tests rely on the rival
  // reading it again at a jump.
  void StartWithOwnRow() {
    Start();
    row = *Tables().GetAIData(Tables().dicPveAiPerLvData.at(1).front());
    // No stat row has this index, so its gauge fills by tricks alone.
    row.boosterChargeIndex = -1;
    Opponent().Init_AiData(row, *Opponent().respawnObj);
    // Past the boost of the start, which begins within 1.9 + 1.2 = 3.1 seconds and ends within 2
    // more.
    Wait(8);
  }
  // The marker is a trigger, so the bike passes through it. It stays in place after the jump, so a
  // further call puts a new one ahead of where the rival is by then. A failed assertion leaves
  // only this helper, not the test that called it.
  void Jump() {
    AddBox(race_tag::kJumpTrigger, PositionOf(Opponent()) + kForward * 5.0f, {6, 4, 2}).SetTrigger();
    ASSERT_TRUE(Until([] { return PositionOf(Opponent()).y > 1; }, 1));
  }

  AIData row;
};

// A slot is counted from 0 across the plain and its lane is named from 1. With two lines the odd
// slots belong to B: slot 1 rides LanePB2 and slot 2 LanePA3. With one line they are LanePA2 and
// LanePA3.
TEST_F(Opponents, EachTakesTheLaneOfItsSlotAndThePlayerTheNearest) {
  for (int lines : {1, 2}) {
    session.reset();
    Start(lines);
    for (int number : {2, 3, 4}) {
      const int slot = static_cast<int>(std::lround(PositionOf(Opponent(number)).x / kLaneSpacing));
      EXPECT_EQ(LaneOf(Opponent(number)), fmt::format("LaneP{}{}", lines == 2 && slot % 2 ? 'B' : 'A', slot + 1));
    }
  }
  // The loop ended with two lines, so the lane nearest to x = 31, slot 1, is a B lane.
  Rider().bike.Set_Place({31, 0, 400}, kNoRotation);
  Wait(1.1f);
  EXPECT_EQ(LaneOf(Rider()), "LanePB2");
}

TEST_F(Opponents, BoostsSoonAfterTheStartThenKeepsToItsTopSpeedAndItsLane) {
  Start();
  OpponentControl& rival = Opponent();
  // Both are read before the ride, as the values that it must come back to.
  const float lane = PositionOf(rival).x, top = rival.GetNode().Get<MotorbikeController>()->topSpeed;
  Wait(1.9f);
  EXPECT_FALSE(rival.Check_IsBoost());
  ASSERT_TRUE(Until([&] { return rival.Check_IsBoost(); }, 1.2f));
  // A first rival is still well below its top speed. The push is worth 7.5 m/s in a second, its engine far less.
  const float boostedFrom = rival.bike.Get_Speed();
  ASSERT_TRUE(Until([&] { return !rival.Check_IsBoost(); }, 2));
  // The larger bound counts. With a top speed of 80, a boost from 60 must pass 85, and one from 40
  // must pass 80. A push of 7.5 m/s is 27 km/h, just over the 25 asked for.
  EXPECT_GT(rival.bike.Get_Speed(), std::max(top, boostedFrom + 25));
  Wait(5);
  EXPECT_NEAR(rival.bike.Get_Speed(), top, 2);
  EXPECT_NEAR(PositionOf(rival).x, lane, 2);
}

TEST_F(Opponents, PassesASlowRacerInItsLane) {
  Start();
  Wait(8);
  OpponentControl& rival = Opponent();
  Rider().bike.Set_Place(PositionOf(rival) + kForward * 22.0f, kNoRotation);
  // Slows the player down, so that the rival closes the 22 in between and has a reason to pass.
  Rider().curLvPerInGameStat.bikeTopSpeed = 20;
  const auto isOvertaking = [&] {
    return rival.GetNode().Get<OpponentNavigation>()->Get_AiState() == OpponentNavigation::AiState::Overtaking;
  };
  ASSERT_TRUE(Until(isOvertaking, 1));
  // The pass must also end by itself, and with the rival clearly in front, not beside the player.
  ASSERT_TRUE(Until([&] { return !isOvertaking(); }, 4));
  EXPECT_GT(PositionOf(rival).z, PositionOf(Rider()).z + 4);
}

TEST_F(Opponents, TheOuterRaysSeeARacerCloseAheadBesideTheMiddleOneWithoutStartingAPass) {
  Start();
  Wait(8);
  OpponentControl& rival = Opponent();
  const OpponentNavigation& navigation = *rival.GetNode().Get<OpponentNavigation>();
  for (const auto& [ahead, close] : {std::pair{4.0f, true}, std::pair{12.0f, false}}) {
    SCOPED_TRACE(ahead);
    const Node& node = rival.GetNode();
    // Placed by the rival's own heading, since it need not point straight along the plain. The 1.5
    // to the side keeps the racer off the middle ray.
    Rider().bike.Set_Place(node.Position() + node.Forward() * ahead + node.Right() * 1.5f, node.Rotation());
    // At the same velocity the gap stays as it was set until the rays have looked.
    Rider().bike.body.SetVelocity(rival.bike.body.Velocity());
    Wait(0.11f);
    EXPECT_EQ(navigation.Check_RacerCloseAhead(), close);
    EXPECT_EQ(navigation.Get_AiState(), OpponentNavigation::AiState::FollowingPath);
  }
}

// A trail wall stops its rays like any other collider, so a racer on the far side is not there for it: neither close
// ahead nor worth passing, as it would be without the wall.
TEST_F(Opponents, DoesNotSeeARacerBeyondAWall) {
  Start();
  Wait(8);
  OpponentControl& rival = Opponent();
  const OpponentNavigation& navigation = *rival.GetNode().Get<OpponentNavigation>();
  const auto passing = [&] { return navigation.Get_AiState() == OpponentNavigation::AiState::Overtaking; };
  struct Case {
    const char* wall;
    int layer;
    bool seen;
  };
  // The last case is the control: the same racer, 4 ahead, is seen and passed once no wall stands
  // between them. Without it, a rival that sees nothing at all would pass the first two.
  for (const Case& c : {Case{"trail wall", race_layer::kIgnoreCollision, false}, Case{"plain wall", 0, false},
                        Case{"no wall", -1, true}}) {
    SCOPED_TRACE(c.wall);
    ASSERT_FALSE(passing());
    // Both stand, so that the rival does not reach the wall before it looks.
    rival.bike.body.SetVelocity(Vec3(0));
    const Node& node = rival.GetNode();
    Node* wall = nullptr;
    if (c.layer >= 0) {
      // Halfway to the racer, and 12 wide so that the outer rays meet it as well as the middle
      // one.
      wall = &AddBox("", node.Position() + node.Forward() * 2.0f, {12, 4, 0.5f}).GetNode();
      wall->SetRotation(node.Rotation());
      wall->layer = c.layer;
    }
    Rider().bike.Set_Place(node.Position() + node.Forward() * 4.0f, node.Rotation());
    Wait(0.11f);
    EXPECT_EQ(navigation.Check_RacerCloseAhead(), c.seen);
    EXPECT_EQ(passing(), c.seen);
    // A wall left standing would still block the view in the next round.
    if (wall) wall->Destroy();
    // Far off to the side, where it is neither seen nor passed.
    Rider().bike.Set_Place(node.Position() + node.Right() * 40.0f, node.Rotation());
    Wait(0.2f);
  }
}

TEST_F(Opponents, OneOfTheKitsKindRidesThroughAJumpMarkerWithoutATrick) {
  Start();
  Wait(8);
  OpponentControl& rival = Opponent();
  rival._aiType = OpponentControl::AIType::KIT_RIDER_AI;
  AddBox(race_tag::kJumpTrigger, PositionOf(rival) + kForward * 5.0f, {6, 4, 2}).SetTrigger();
  Wait(1);
  EXPECT_LT(PositionOf(rival).y, 0.5f);
  EXPECT_FALSE(IsIn("Jumping"));
  // The same rival must now jump, which shows that its kind alone kept it on the ground before.
  rival._aiType = OpponentControl::AIType::CRAGFALL_RIDER_AI;
  Jump();
}

TEST_F(Opponents, ALandedTrickPaysOnceAndNotAgainForAPlainJump) {
  StartWithOwnRow();
  ASSERT_EQ(Opponent().Get_BoostGage(), 0);
  // One expected value serves both rounds. The trick lifts the gauge from 0 to 5, and the plain
  // jump after it must leave those 5 alone. A trick still remembered from the first landing would
  // pay again and make it 10.
  for (int skill : {RudozSkill::SKILL_02, 0}) {
    Teach(skill);
    Jump();
    Wait(3);
    EXPECT_EQ(Opponent().Get_BoostGage(), 5);
    EXPECT_EQ(Opponent().curSkill, RudozSkill::SKILL_NONE);
  }
}

TEST_F(Opponents, AFailedTrickPaysNothingAndItJumpsAgain) {
  StartWithOwnRow();
  Teach(RudozSkill::SKILL_02);
  Jump();
  // Drives the bike into the ground while the trick is under way, so that it comes down off its
  // wheels.
  Opponent().bike.body.SetVelocity({0, -10, 16});
  ASSERT_TRUE(Until([] { return !Opponent().bike.Check_OnWheels(); }, 1));
  Wait(6);
  EXPECT_EQ(Opponent().Get_BoostGage(), 0);
  // It gets up where it fell. A respawn would also let it jump again, so the count rules that out.
  EXPECT_EQ(Opponent().respawnCount, 0);
  Jump();
}

TEST_F(Opponents, IsPutBackAtRestByAResetPlaneOrWhenStuck) {
  Start();
  Wait(4);
  OpponentControl& rival = Opponent();
  Node& obstacle = AddBox(race_tag::kResetPlane, PositionOf(rival) + kForward * 9.0f, {16, 4, 1}).GetNode();
  ASSERT_TRUE(Until([&] { return rival.respawnCount > 0; }, 1));
  EXPECT_EQ(rival.respawnCount, 1);
  EXPECT_EQ(PositionOf(rival), rival.respawnObj->Position());
  EXPECT_EQ(rival.bike.body.Speed(), 0);

  // Without a marked save point it goes to its target, which here is beyond the wall.
  rival.respawnObj = nullptr;
  // Without the tag the box is a plain solid wall. It no longer puts the rival back, so the second
  // respawn comes from being stuck against it.
  obstacle.tag = "";
  ASSERT_TRUE(Until([&] { return rival.respawnCount == 2; }));
  EXPECT_GT(PositionOf(rival).z, obstacle.Position().z);
}

TEST_F(Opponents, ArrivesOnceAndIsThenInNobodysWay) {
  Start();
  Wait(6);
  Opponent().Progress_GoalIn();
  // A second arrival must change nothing. Were it counted, the player would come in third below
  // instead of second.
  Opponent().Progress_GoalIn();
  const Vec3 arrival = PositionOf(Opponent());
  Rider().GetNode().SetPosition(arrival - kForward * 8.0f);
  Wait(3);
  EXPECT_EQ(PositionOf(Opponent()), arrival);
  EXPECT_TRUE(IsIn("Win"));
  // From 8 behind to 35 beyond is 43 in 3 seconds, so the player rode straight through the rival,
  // which must not have moved at all.
  EXPECT_GT(PositionOf(Rider()).z, arrival.z + 35);
  Rider().Progress_GoalIn();
  Do("expect stat race.rank == 2");
}

TEST_F(Opponents, EachWearsWhatItsRowNamesAndHasAWholeBike) {
  Start();
  const auto piecesOf = [](Node& node) {
    std::set<std::string> names;
    for (const auto* piece : node.GetAllInTree<SkinnedMeshRenderer>()) names.insert(piece->GetNode().name);
    return names;
  };
  const auto wears = [&](Racer& rival, const AIData& row) {
    const std::set<std::string> worn = piecesOf(rival.GetNode());
    const auto isWorn = [&](const std::string& path) {
      const std::set<std::string> part = piecesOf(*Instantiate(path));
      // std::includes needs both ranges sorted, which the sets are. It also holds for an empty
      // part, so a prefab without any skinned piece is ruled out first.
      return !part.empty() && std::includes(worn.begin(), worn.end(), part.begin(), part.end());
    };
    const auto paths = {row.helmatPath,      row.jerseyPath,     row.pantsPath,  row.glovesPath,
                        row.shoesPath,       row.bFramePath,     row.bSusPath,   row.bGearPath,
                        row.bFrontWheelPath, row.bRearWheelPath, row.bSaddlePath};
    return std::all_of(paths.begin(), paths.end(),
                       [&](const std::string& path) { return path.empty() || isWorn(path); });
  };
  const std::vector<int>& level = Tables().dicPveAiPerLvData.at(1);
  for (int number : {2, 3, 4}) {
    // One piece at least for each of the 11 paths that `wears` looks at: 5 of clothing and 6 of
    // the bike.
    EXPECT_GE(piecesOf(Opponent(number).GetNode()).size(), 11);
    const auto isItsRow = [&](int id) { return wears(Opponent(number), *Tables().GetAIData(id)); };
    EXPECT_TRUE(std::any_of(level.begin(), level.end(), isItsRow)) << number;
  }
}

// Neighbouring planes overlap. The sensor mostly meets one first, but a bike that is in it already tells by its hull
// too.
TEST_F(Opponents, AFallOntoTheResetPlanesOfACourseIsOneRespawn) {
  Launch();
  Do("until reachable Button_LoadNextScene\nrace map 0 0\nuntil stat race.riding == true");
  OpponentControl& rival = Opponent();
  for (int fall = 1; fall <= 40; ++fall) {
    const Vec3 trail = CourseMapInfo::Instance()->Get_TrailPoint(40.0f + 13.0f * fall);
    // Varies depth, tilt and speed from fall to fall. Fall 4 starts 5.6 below the trail point at
    // 40 + 52 = 92, moving down at 4 and forward at 4 * 5 = 20. Fall 5 starts only 2.5 below its
    // point and has no forward speed.
    rival.bike.Set_Place(trail - kUp * (fall % 4 == 0 ? 5.6f : 2.5f), FromEuler({fall * 37, fall * 53, 0}));
    rival.bike.body.SetVelocity({0, -fall, fall % 5 * 5});
    Wait(1.5f);
    // The count must match exactly: one more would be a second respawn for the same fall.
    ASSERT_EQ(rival.respawnCount, fall);
    // Nobody may arrive and end the race meanwhile.
    for (int number : {3, 4}) Opponent(number).bike.body.frozen = FrozenAxes::All();
  }
}

TEST_F(Opponents, OnTheFirstCourseEachFliesAtEveryRampAndNeverFalls) {
  Launch();
  Do("until reachable Button_LoadNextScene\nrace map 0 0\nuntil stat race.riding == true");
  // Longer than a ramp alone would throw it.
  constexpr int kFramesOfAJump = 100;
  std::map<int, int> framesAloft, jumps;
  ASSERT_TRUE(Until(
      [&] {
        for (int number : {2, 3, 4}) {
          const OpponentControl& rival = Opponent(number);
          EXPECT_TRUE(rival.Check_WheelColliderActive());
          framesAloft[number] = rival.goalIn || rival.bike.Check_EitherWheelGrounded() ? 0 : framesAloft[number] + 1;
          // Counts a flight at its hundredth frame only, so a longer one still counts once. The
          // addition also makes an entry for a rider that never jumps, which then fails below with
          // 0 instead of going unnoticed.
          jumps[number] += framesAloft[number] == kFramesOfAJump;
        }
        return HasFailure() || CragfallRider::Instance()->Check_RacingState(RacingState::Racing_Ending);
      },
      120));
  for (const auto& [number, count] : jumps) EXPECT_EQ(count, std::ssize(FindNodesWithTag(race_tag::kJumpTrigger)));
}

}  // namespace
}  // namespace playtest
