// The rules of the player's bike, on a bare plain.
#include "engine/physics/queries.h"
#include "game/race/camera/camera_rig.h"
#include "game/race/camera/flexible_cam.h"
#include "game/race/race_layers.h"
#include "game/tables/table_manager.h"
#include "playtest/screen.h"
#include "support/flat_race.h"

namespace playtest {
namespace {

// Puts the player's bike into a running race and checks speed, steering, boost, tricks, crashes,
// respawns and the end of the race. Tests bring the bike to speed, then change the rider's fields
// or pose directly or press buttons through scripts, let session time pass and read the rider's
// state. Waits are part of what is checked, since several rules act after a delay, such as
// counting as airborne or as stuck. The last test leaves the plain for a real course and launches
// a fresh session for each seed.
constexpr float kLeft = -1.5f, kRightPress = 1.5f;
constexpr std::uint64_t kSeeds = 8;
constexpr float kHullHeight = 0.8f;

// The static helpers look the rider up through Rider() at each call and keep no reference, so they
// also serve the tests that reset the session midway.
class Bike : public FlatRace {
 protected:
  // Six seconds are enough to reach the top speed, as the first test confirms to within 0.5. A
  // shorter wait would upset the tests that measure a speed or a distance.
  void StartAtSpeed() {
    Start();
    Wait(6);
  }
  static Vec3 Position() { return Rider().GetNode().Position(); }
  static bool IsIn(std::string_view state) { return Rider().myAnimator->IsIn(state); }
  static float Statistic(int key) { return ItemDB::Get_CharacterDB()->Get_StatisticsData(key); }
  static void Lift(float height) { Rider().GetNode().SetPosition(Position() + kUp * height); }

  // Jumps, is lifted by `height` as if the ground fell away, and enters the trick that every rider starts with.
  void JumpWithTrick(float height) {
    Do("hold jumpTouchBtn\nwait 0.3\nrelease jumpTouchBtn\nwait 0.45");
    Lift(height);
    // The trick's input code is read digit by digit: 1 is a tap on the left button, anything else
    // a tap on the right. A code of 121 would thus be left, right, left.
    for (char key : std::to_string(SkillManager::Get_InputCode(TYPE_KEY::SKILL_01))) {
      Do(key == '1' ? "hold leftTouchBtn\nrelease leftTouchBtn" : "hold rightTouchBtn\nrelease rightTouchBtn");
    }
  }
  // Sends the bike at a wall on its right, or on its left for a negative angle.
  void RideIntoWall(float degrees, const char* tag = race_tag::kTrailWall) {
    // The sign of the angle picks the wall's side, so the turned bike heads for it. The wall stays
    // in line with the world, which makes the speed into it 17 * sin(angle): about 6.4 at 22
    // degrees, 13 at 50 and 17 at 88.
    Node& wall = AddBox(tag, Position() + kRight * std::copysign(3.0f, degrees), {1, 10, 200}).GetNode();
    Rider().GetNode().SetEuler({0, degrees, 0});
    Rider().bike.body.SetVelocity(Rider().GetNode().Forward() * 17.0f);
    Wait(0.5f);
    wall.Destroy();
  }
};

TEST_F(Bike, KeepsToItsTopSpeedWhichConsumablesRaise) {
  StartAtSpeed();
  RiderControll& rider = Rider();
  const float top = rider.curLvPerInGameStat.bikeTopSpeed;
  EXPECT_NEAR(rider.Get_CurrentSpeed(), top, 0.5f);
  // The bonus is in percent, so 20 lifts the settled speed to 1.2 times the base. The item then
  // takes effect without a wait, at 2.7 times the base, or 2.25 times the raised speed.
  rider.modiSpeed = 20;
  Wait(3);
  EXPECT_NEAR(rider.Get_CurrentSpeed(), top * 1.2f, 0.5f);
  rider.Progress_UseSpeedItem();
  EXPECT_NEAR(rider.Get_CurrentSpeed(), top * 2.7f, 0.1f);
}

TEST_F(Bike, BothSteeringButtonsGiveAWheelieAndAPressInTheAirGivesNothing) {
  StartAtSpeed();
  RiderControll& rider = Rider();
  // The right press follows the left one with no release between them, which is what makes a
  // wheelie. The front wheel then points straight ahead, and letting go ends the wheelie without a
  // step.
  rider.Set_Steer(kLeft);
  rider.Set_Steer(kRightPress);
  Wait(0.5f);
  EXPECT_TRUE(IsIn("Willy"));
  EXPECT_TRUE(rider.Check_IsWilly());
  EXPECT_EQ(rider.bike.frontWheel.steerAngle, 0);
  rider.Set_Steer(0);
  EXPECT_FALSE(rider.Check_IsWilly());
  // This press begins on the ground and is kept through the lift, so its angle of -10.5 survives
  // in the air. The later press begins in the air and must leave the wheel straight.
  rider.Set_Steer(kLeft);

  Lift(8);
  // Leaving the ground counts as being in the air only after a delay: not yet at 0.35 s, but by
  // 0.45 s.
  Wait(0.35f);
  EXPECT_FALSE(rider.Check_IsAir());
  Wait(0.1f);
  EXPECT_TRUE(rider.Check_IsAir());
  EXPECT_EQ(rider.bike.frontWheel.steerAngle, -10.5f);
  rider.Set_Steer(0);
  rider.Set_Steer(kRightPress);
  session->Step();
  EXPECT_EQ(rider.bike.frontWheel.steerAngle, 0);
}

TEST_F(Bike, ADriftTurnsItFurtherThanSteeringAlone) {
  StartAtSpeed();
  // Measures one second of steering left plus one second of settling. The earlier heading is the
  // second argument of DeltaAngle, so a left turn comes out positive, and a heading that passes
  // through zero does no harm.
  const auto turnOf = [&](bool brake) {
    const float before = Rider().GetNode().Euler().y;
    Rider().Set_Steer(kLeft);
    Rider().Set_Brake(brake);
    Wait(1);
    EXPECT_EQ(IsIn("DriftLeft"), brake);
    EXPECT_NEAR(DeltaAngle(0, Rider().GetNode().Euler().z), 0, 0.01f);
    Rider().Set_Steer(0);
    Rider().Set_Brake(false);
    Wait(1);
    return DeltaAngle(Rider().GetNode().Euler().y, before);
  };
  const float gripping = turnOf(false);
  EXPECT_GT(gripping, 30);
  // The comparison is relative: if steering alone turned the bike by 40 degrees, the drift would
  // have to turn it by more than 68.
  EXPECT_GT(turnOf(true), gripping * 1.7f);
}

TEST_F(Bike, ABoostNeedsAFifthOfTheGaugeAndBurnsItOnlyOnTheGround) {
  StartAtSpeed();
  RiderControll& rider = Rider();
  rider.curLvPerInGameStat.maxPower = 100;
  // Adding the difference sets the gauge to 19.9 whatever it held before, just short of the fifth
  // of 100 that a boost needs.
  rider.Set_AddBoosterEnergy(19.9f - rider.Get_LeftBoosterGage());
  rider.Progress_StartBoost();
  EXPECT_FALSE(rider.Check_IsBoost());

  // The surplus is cut off at the maximum of 100. One second of boost then leaves 80, so the burn
  // is 20 a second.
  rider.Set_AddBoosterEnergy(500);
  rider.Progress_StartBoost();
  Wait(1);
  EXPECT_NEAR(rider.Get_LeftBoosterGage(), 80, 0.1f);
  EXPECT_GT(rider.Get_CurrentSpeed(), rider.Get_StatMaxSpeed() + 12);
  Lift(20);
  // Of these 1.5 seconds only about 0.4 burn power, 8 units from 80 to 72: the delay before the
  // bike counts as airborne.
  Wait(1.5f);
  EXPECT_NEAR(rider.Get_LeftBoosterGage(), 72, 0.5f);

  ASSERT_TRUE(Until([&] { return rider.Check_IsGround(); }));
  // Either button breaks off a boost that has just been started, and what is left of the gauge is
  // kept.
  for (const char* button : {"brakeTouchBtn", "jumpTouchBtn"}) {
    rider.Progress_StartBoost();
    Do(fmt::format("hold {0}\nrelease {0}", button));
    EXPECT_FALSE(rider.Check_IsBoost()) << button;
    EXPECT_GT(rider.Get_LeftBoosterGage(), 68) << button;
  }
}

TEST_F(Bike, ATrickThatEndsInTheAirPaysItsTiersPowerOnce) {
  StartAtSpeed();
  ItemDB::Get_CharacterDB()->skillManager.Progress_SkillTierUpgrade(TYPE_KEY::SKILL_01);
  RiderControll& rider = Rider();
  // With no charge from riding, the gauge can change only by the trick's pay, which lets the test
  // compare it exactly. The expected sum is taken before the jump and uses tier 2, reached by the
  // upgrade above.
  rider.curLvPerInGameStat.powerCharge = 0;
  rider.curLvPerInGameStat.maxPower = 100;
  const float paid = rider.Get_LeftBoosterGage() + Tables().GetSkillBuyPointData(TYPE_KEY::SKILL_01)->Get_SkillPower(2);
  JumpWithTrick(15);
  Wait(4);
  // A second jump, this time without a trick, must not pay the first trick again.
  Do("hold jumpTouchBtn\nwait 0.3\nrelease jumpTouchBtn\nwait 3");
  EXPECT_EQ(rider.Get_LeftBoosterGage(), paid);
  EXPECT_EQ(Statistic(E_STATISTICS_KEY::KEY_SKILL_SUCCES), 1);
  EXPECT_EQ(Statistic(E_STATISTICS_KEY::KEY_SKILL_FAIL), 0);
  EXPECT_EQ(rider.respawnCount, 0);
}

TEST_F(Bike, ATrickCutShortByTheGroundEndsInAFallAndARespawn) {
  StartAtSpeed();
  RiderControll& rider = Rider();
  rider.respawnObj = CreateNode("SavePoint").Add<GizmoObject>().GetNode();
  // The save point lies off the bike's line and is turned by 90 degrees, so a respawn there cannot
  // be mistaken for riding on. Afterwards the bike must head along x, from -50 to beyond -35
  // within three seconds.
  rider.respawnObj->SetLocalPose({-50, 0, 30}, FromEuler({0, 90, 0}));
  JumpWithTrick(0);
  ASSERT_TRUE(Until([&] { return rider.respawnCount == 1; }));
  EXPECT_LT(Distance(Position(), {-50, 0, 30}), 0.1f);
  EXPECT_EQ(Statistic(E_STATISTICS_KEY::KEY_SKILL_FAIL), 1);
  EXPECT_EQ(Statistic(E_STATISTICS_KEY::KEY_SKILL_SUCCES), 0);
  Wait(3);
  EXPECT_EQ(rider.respawnCount, 1);
  EXPECT_GT(Position().x, -35);
}

TEST_F(Bike, ARespawnAFailedTrickAndAFallEachResetAllTenTrickTriggers) {
  StartAtSpeed();
  Animator& animator = *Rider().myAnimator;
  // The first two mishaps must clear the triggers within the call itself. The fall is started
  // through the animator and gets one step, in which entering the state can take effect.
  const std::function<void()> mishaps[] = {[] { Rider().Progress_Respawn(); }, [] { Rider().Progress_SkillFail(); },
                                           [&] {
                                             animator.Play("CrashNormal");
                                             session->Step();
                                           }};
  for (const auto& mishap : mishaps) {
    Wait(1);
    for (int i = 1; i <= 10; ++i) animator.SetTrigger(fmt::format("RudozSkill{:02}Trigger", i));
    // Proves that the triggers were really set under these names, 01 to 10 with two digits.
    // Without it a misspelt name could let the checks below pass for nothing.
    ASSERT_TRUE(animator.GetBool("RudozSkill10Trigger"));
    mishap();
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(animator.GetBool(fmt::format("RudozSkill{:02}Trigger", i))) << i;
  }
}

TEST_F(Bike, OnlyAHardHitIsACrash) {
  StartAtSpeed();
  struct Case {
    float degrees;
    const char *tag, *state;
  };
  // A null state stands for a hit that is no crash and costs nothing, while a crash takes a tenth
  // of the hit points. The first two cases share angle and speed, so the tag alone makes the
  // difference.
  for (const auto& [degrees, tag, state] : {Case{22, race_tag::kTrailWall, nullptr},
                                            {22, race_tag::kObstacle, "Damage.damageRight"},
                                            {-50, race_tag::kTrailWall, "Damage.damageLeft"},
                                            {88, race_tag::kTrailWall, "Damage.damageFront"}}) {
    SCOPED_TRACE(testing::Message() << degrees << " degrees at " << tag);
    Rider().Reset_CrashCount();
    RideIntoWall(degrees, tag);
    EXPECT_FLOAT_EQ(Rider().Get_ClampHp01(), state ? 0.9f : 1);
    // The null check has to come first, because a string_view must not be built from a null
    // pointer. The next expectation relies on the same short circuit.
    EXPECT_TRUE(!state || IsIn(state));
    // A blow from the front is no damage state.
    EXPECT_EQ(Rider().Check_IsDamageState(), state && std::string_view(state) != "Damage.damageFront");
    // Outlasts the second of peace after a crash, or the next case's blow would not count.
    Wait(1.5f);
  }

  Rider().Reset_CrashCount();
  // Rams the opponent from four units behind. The bike loses speed, but contact with another rider
  // costs no hit points.
  Rider().bike.Set_Place(Opponent().GetNode().Position() - kForward * 4.0f, kNoRotation);
  Rider().bike.body.SetVelocity(kForward * 35.0f);
  Wait(0.5f);
  EXPECT_LT(Rider().bike.body.Speed(), 30);
  EXPECT_EQ(Rider().Get_ClampHp01(), 1);
}

TEST_F(Bike, TheLastHitPointCostsARespawnAndACrashGivesASecondOfPeace) {
  StartAtSpeed();
  RiderControll& rider = Rider();
  // Twenty percent more turns ten hit points into twelve, so the twelfth crash is the one that
  // costs a respawn.
  rider.modiHP = 20;
  for (int crash = 1; crash <= 12; ++crash) {
    EXPECT_EQ(rider.respawnCount, 0);
    rider.Progress_RiderCrash(RiderCrashSide::CrashSide_Left, false);
    Wait(0.9f);
    // Falls 0.9 s after the first blow and must be ignored. If it counted, the twelve points would
    // be gone after six rounds and the check at the top of the seventh would fail. The next round
    // starts 1.1 s after the first blow, when crashes count again.
    rider.Progress_RiderCrash(RiderCrashSide::CrashSide_Left, false);
    Wait(0.2f);
  }
  EXPECT_EQ(rider.respawnCount, 1);
  EXPECT_EQ(rider.Get_ClampHp01(), 1);
}

TEST_F(Bike, IsPutBackWhenStuckOrFallingButNotWhileBraking) {
  StartAtSpeed();
  RiderControll& rider = Rider();
  rider.Set_Brake(true);
  Wait(10);
  EXPECT_TRUE(rider.Check_IsStop());
  EXPECT_EQ(rider.respawnCount, 0);

  // The box holds the bike in place. Standing still without the brake is borne for 1.9 s and has
  // led to a respawn by 2.2 s.
  AddBox("", Position() + kForward * 1.6f, {9, 9, 1});
  rider.Set_Brake(false);
  Wait(1.9f);
  EXPECT_EQ(rider.respawnCount, 0);
  Wait(0.3f);
  EXPECT_EQ(rider.respawnCount, 1);

  // The plane is removed after three seconds so that it cannot catch the bike again in the steps
  // below.
  AddBox(race_tag::kResetPlane, Position() + Vec3(0, -0.5f, 12), {9, 1, 2}).GetNode().DestroyAfter(3);
  ASSERT_TRUE(Until([&] { return rider.respawnCount == 2; }, 3));

  // The brake rules out the respawn for being stuck, so the third one must come from being below
  // the ground.
  rider.Set_Brake(true);
  Lift(-5);
  ASSERT_TRUE(Until([&] { return rider.respawnCount == 3; }));
  EXPECT_NEAR(Position().y, 0, 0.1f);
}

TEST_F(Bike, TheWheelCollidersChangeParentsInPlaceAndStillCarryTheBike) {
  StartAtSpeed();
  RiderControll& rider = Rider();
  Node& bike = rider.GetNode();
  Node& front = rider.bike.frontWheel.GetNode();
  Node& rear = rider.bike.rearWheel.GetNode();
  const Node* const frontHome = front.Parent();
  // Turned parents, so that a wheel would come out askew if it kept its local turn.
  const auto parentAt = [&bike](const char* name, Vec3 at, float roll) -> Node& {
    Node& node = bike.AddChild(name, at);
    node.SetLocalEuler({0, 0, roll});
    return node;
  };
  rider.frontWheelObjParent = parentAt("FrontHub", {0, 0.3f, 0.6f}, 30);
  rider.backWheelObjParent = parentAt("BackHub", {0, 0.3f, -0.6f}, 30);
  rider.frontWheelBoneFrameParent = parentAt("FrontBone", {0, 0.5f, 0.5f}, 0);
  // Outside the bike: that wheel stays where it is.
  rider.backWheelBoneFrameParent = CreateNode("Elsewhere");

  const Vec3 frontAt = front.Position();
  // The wheels move to their new parents but keep their place in the world, or the bike would jump
  // on its suspension.
  rider.Progress_WheelColliderParentChage();
  EXPECT_EQ(front.Parent(), rider.frontWheelObjParent.Get());
  EXPECT_EQ(rear.Parent(), rider.backWheelObjParent.Get());
  EXPECT_LT(Distance(front.Position(), frontAt), 0.001f);
  EXPECT_EQ(front.LocalRotation(), Quat(1, 0, 0, 0));

  rider.Progress_WheelColliderReinstatement();
  EXPECT_EQ(front.Parent(), rider.frontWheelBoneFrameParent.Get());
  EXPECT_EQ(rear.Parent(), rider.backWheelObjParent.Get());
  EXPECT_NE(front.Parent(), frontHome);
  // Once the rear wheel's target lies inside the bike, calling the same method again completes the
  // move that was refused before.
  rider.backWheelBoneFrameParent = parentAt("BackBone", {0, 0.5f, -0.5f}, 0);
  rider.Progress_WheelColliderReinstatement();
  EXPECT_EQ(rear.Parent(), rider.backWheelBoneFrameParent.Get());

  const float speed = rider.Get_CurrentSpeed();
  Wait(1);
  EXPECT_TRUE(rider.Check_IsGround());
  EXPECT_NEAR(rider.Get_CurrentSpeed(), speed, 2);
}

TEST_F(Bike, AModeEndsInAWinOrARetirementAndThenTheArrivalShot) {
  for (const bool success : {false, true}) {
    SCOPED_TRACE(success);
    // Each outcome needs a race of its own. The references below are taken after the new start,
    // since those of the old session would dangle.
    session.reset();
    StartAtSpeed();
    RiderControll& rider = Rider();
    PlayerRaceData& record = *CragfallRider::Instance()->GetPlayerData(0);
    const FlexibleCam& camera = *CameraMgr::Instance()->GetCamBasePos(PlayerNum::Player_Num1)->ownFlexibleCam;
    success ? rider.Progress_ModeSuccess() : rider.Progress_ModeFail();
    EXPECT_EQ(record.Get_ResultRank(), success ? ResultRank::Rank_1ST : ResultRank::Rank_Retire);
    EXPECT_TRUE(CragfallRider::Instance()->Check_RacingState(RacingState::Racing_Ending));
    EXPECT_FALSE(rider.bike.Check_OnWheels());
    EXPECT_LT(rider.bike.body.Speed(), 0.01f);
    // The camera still follows the bike at 0.9 s and has stopped by 1.1 s, so the arrival shot
    // starts about a second after the end.
    Wait(0.9f);
    EXPECT_TRUE(camera.Check_IsFollowing());
    Wait(0.2f);
    EXPECT_FALSE(camera.Check_IsFollowing());
    // A success holds; a failure may still be followed by one.
    record.Set_ResultRank(ResultRank::Rank_Playing);
    // The rank was just set back to Playing as a marker. After a success the call must leave the
    // marker alone, and after a failure it must write first place.
    rider.Progress_ModeSuccess();
    EXPECT_EQ(record.Get_ResultRank(), success ? ResultRank::Rank_Playing : ResultRank::Rank_1ST);
  }
}

TEST_F(Bike, ArrivesOnceEarnsItsStarsAndComesToRestOnTheGroundEvenFromTheAir) {
  StartAtSpeed();
  Lift(6);
  Rider().Progress_GoalIn();
  // The second arrival must change nothing. The bike then rests for longer than the two seconds
  // that otherwise count as stuck, yet no respawn may follow.
  Rider().Progress_GoalIn();
  Wait(4);
  EXPECT_NEAR(Position().y, 0, 0.1f);
  EXPECT_LT(Rider().bike.body.Speed(), 0.1f);
  EXPECT_TRUE(IsIn("Win"));
  EXPECT_EQ(Rider().respawnCount, 0);
  EXPECT_EQ(ItemDB::Get_CharacterDB()->chapterDataContainer.chapters[0].Get_NotClearMapIndex(), 1);
}

// Buttons at random on the real course, now and then with the consumable that nearly triples the speed.
TEST_F(Bike, NoButtonsLeaveItUnderTheGroundOrStuck) {
  const std::string kButtons[] = {"leftTouchBtn", "rightTouchBtn", "brakeTouchBtn", "jumpTouchBtn", "boosterTouchBtn"};
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    session.reset();
    Launch({.run = {.seed = seed}, .returning = true});
    Do("until reachable Button_LoadNextScene\nrace map 0 0\nuntil stat race.riding == true");
    // With nobody ahead, nobody is retired.
    for (int number : {2, 3, 4}) Opponent(number).GetNode().SetActive(false);
    const Tracked listener;
    int framesBuried = 0;
    engine::Run::Current().On(Phase::End).Connect(listener, [&] {
      // Looks straight up from hull height for a nearly level surface seen from beneath, which
      // means that the bike is under the ground. Loose bodies are left out, and steep faces do not
      // count.
      const auto above = Raycast({Position() + kUp * kHullHeight, kUp}, 3, {.bodies = false});
      framesBuried += above && above->normal.y < -kSteepestGround;
    });

    // The seed drives both the race and the presses, so a failing seed can be played again.
    Random random(seed);
    for (int round = 0; round < 12 && !Rider().goalIn; ++round) {
      if (random.Chance(0.3f)) Rider().Progress_UseSpeedItem();
      for (int press = 0; press < 20; ++press) {
        const std::string& button = random.Pick(kButtons);
        // Each pick toggles a button: a held one is released, a free one is pressed if it can be
        // reached at that moment. Several may be down at once.
        if (session->IsHeld(button)) {
          session->Release(button);
        } else if (const auto spot = ReachableSpot(button)) {
          session->Press(button, *spot);
        }
        session->Step(random.Range(1, 30));
      }
      // Buttons still held would otherwise interfere with the bot's ride.
      session->ReleaseAll();
      const int clock = Stats()["race"]["clock_ms"];
      // Half of the rounds go on without a recovery, so that awkward situations can pile up.
      if (random.Chance(0.5f)) continue;
      try {
        // From wherever the random presses left the bike, the novice must get the race clock on by
        // eight seconds. Reaching the goal first is the one excuse for a failed ride.
        Do(fmt::format("ride novice until stat race.clock_ms > {}", clock + 8000));
      } catch (const Failure&) {
        ASSERT_TRUE(Rider().goalIn);
      }
    }
    Do("ride novice\nexpect stat race.finished == true");
    EXPECT_EQ(framesBuried, 0);
  }
}

}  // namespace
}  // namespace playtest
