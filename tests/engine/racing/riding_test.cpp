/*
 * Rides ButtonBike over flat, rough, banked and ramped ground and into walls, and checks speed,
 * course, slide, pitch and contact with the ground. Tests set the buttons, step the run and read
 * the bike's state, often in every frame so that a brief fault can't hide. The last test rides the
 * same minute twice and compares the end states exactly.
 */
#include <gtest/gtest.h>

#include "support/button_bike.h"
#include "support/proving_ground.h"

namespace engine {
namespace {

class Riding : public testing::Test {
 protected:
  // Divides the distance covered in half a second by the angle turned in it: at 22 m/s, 11 m over
  // 30 degrees (0.524 rad) gives 21 m. It advances the run, and the bike has to be turning, since
  // the angle is the divisor.
  float TurnRadius(ButtonBike& bike) {
    const float before = bike.Course();
    run.Step(30);
    return bike.body.Speed() * 0.5f / Radians(DeltaAngle(before, bike.Course()));
  }

  engine::Run run;
};

TEST_F(Riding, PullsAwayHoldsItsTopSpeedAndBrakesToAStop) {
  AddFlatGround();
  ButtonBike& bike = ButtonBike::Place({0, 0, -500});
  run.StepSeconds(5);
  for (int second = 0; second < 10; ++second) {
    EXPECT_NEAR(bike.body.Speed(), bike.topSpeed, 0.2f);
    run.StepSeconds(1);
  }
  EXPECT_NEAR(bike.Position().x, 0, 0.1f);
  EXPECT_NEAR(bike.Position().y, 0, 0.01f);
  bike.brake = true;
  run.StepSeconds(2.5f);
  EXPECT_LT(bike.body.Speed(), 0.5f);
}

TEST_F(Riding, ADriftSlidesTheTailTurnsTighterAndIsCaught) {
  AddFlatGround();
  for (float speed : {17.0f, 22.0f, 27.0f}) {
    SCOPED_TRACE(speed);
    ButtonBike& bike = ButtonBike::Place({(speed - 22) * 60, 0, 0}, 0, speed);
    bike.steer = 1;
    run.StepSeconds(1);
    const float gripping = TurnRadius(bike);
    EXPECT_LT(std::abs(bike.Slide()), 3);
    // Braking while steering starts a drift instead of a stop: the circle shrinks below 60
    // percent, yet over 80 percent of the speed remains. Letting go of both has to end the slide
    // and the spin within 0.8 s.
    bike.brake = true;
    run.StepSeconds(0.7f);
    EXPECT_LT(TurnRadius(bike), gripping * 0.6f);
    EXPECT_NEAR(bike.Slide(), 25, 12);
    EXPECT_GT(bike.body.Speed(), speed * 0.8f);
    bike.steer = 0;
    bike.brake = false;
    run.StepSeconds(0.8f);
    EXPECT_LT(std::abs(bike.Slide()), 1);
    EXPECT_LT(Length(bike.body.AngularVelocity()), 0.05f);
    bike.GetNode().Destroy();
  }
}

TEST_F(Riding, HoldsItsLineDownARoughBankedSlope) {
  Random bumps;
  // Leans 0.3 sideways and falls 0.15 along the ride, with bumps of up to 4 cm. At z = -100 the
  // height is 15, where the bike is placed.
  AddTerrain(110, 2, [&](float x, float z) { return 0.3f * x - 0.15f * z + bumps.Range(-0.04f, 0.04f); });
  ButtonBike& bike = ButtonBike::Place({0, 15, -100}, 0, 22);
  run.StepSeconds(1);
  const float course = bike.Course();
  for (int frame = 0; frame < 300; ++frame) {
    run.Step();
    ASSERT_TRUE(bike.IsGrounded()) << frame;
  }
  EXPECT_NEAR(bike.Course(), course, 6);
}

TEST_F(Riding, LandsATenMetreDropAtTwiceTopSpeedWithoutSinkingOrBouncing) {
  AddFlatGround();
  for (float pitch : {0.0f, 35.0f, -30.0f}) {
    SCOPED_TRACE(pitch);
    // The pitch also serves as x, so the three bikes, which all stay in the scene, ride in
    // separate lanes.
    ButtonBike& bike = ButtonBike::Place({pitch, 10, -500}, 0, 54);
    bike.GetNode().SetEuler({pitch, 0, 0});
    while (!bike.IsGrounded() && bike.Position().y > -1) run.Step();
    for (int frame = 0; frame < 60; ++frame) {
      run.Step();
      // Staying grounded in each of these frames rules out a bounce, and the height limit rules
      // out sinking in.
      ASSERT_GT(bike.Position().y, -0.25f) << frame;
      ASSERT_TRUE(bike.IsGrounded()) << frame;
    }
    EXPECT_NEAR(bike.Position().y, 0, 0.02f);
    EXPECT_NEAR(bike.Pitch(), 0, 1);
    EXPECT_GT(bike.body.Speed(), 45);
  }
}

TEST_F(Riding, FliesOffARampLevelAndLandsOnce) {
  // The ramp climbs to 2 m over 8 m and then ends in a drop.
  AddTerrain(80, 2, [](float, float z) { return z > -48 && z <= -40 ? (z + 48) / 4 : 0; });
  ButtonBike& bike = ButtonBike::Place({0.5f, 0, -70}, 0, 22);
  int flights = 0, airFrames = 0;
  for (int frame = 0; frame < 300; ++frame) {
    // Skips the first two frames, so that settling after being placed isn't counted as a flight.
    const bool wasGrounded = frame > 1 && bike.IsGrounded();
    run.Step();
    flights += wasGrounded && !bike.IsGrounded();
    airFrames += !bike.IsGrounded();
    ASSERT_LT(std::abs(bike.Pitch()), 25);
  }
  EXPECT_EQ(flights, 1);
  EXPECT_GT(airFrames, 60);
}

TEST_F(Riding, GlancesOffAWallEvenWhenSteeredIntoIt) {
  AddFlatGround();
  AddWall(5);
  for (const auto& [angle, steer] : {std::pair{10.0f, 0.0f}, {10.0f, 1.0f}, {30.0f, 0.0f}, {55.0f, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << angle << " degrees, steering " << steer);
    ButtonBike& bike = ButtonBike::Place({2, 0, -100}, angle, 27);
    bike.steer = steer;
    for (int frame = 0; frame < 180; ++frame) {
      run.Step();
      ASSERT_LT(bike.Position().x, 5);
      ASSERT_LT(std::abs(bike.Pitch()), 3);
    }
    // The wall runs along course 0, so even a hit at 55 degrees has to turn the bike parallel to
    // it and leave it moving.
    EXPECT_NEAR(bike.Course(), 0, 12);
    EXPECT_GT(bike.body.Speed(), 8);
    bike.GetNode().Destroy();
  }
}

// Three bikes jostle between two walls on rolling ground, with buttons pressed at random.
std::vector<Vec3> RideForAMinute() {
  Run run;
  const auto height = [](float x, float z) { return std::sin(x / 9) + std::sin(z / 13) + 1; };
  AddTerrain(130, 10, height);
  AddWall(-6, 1300);
  AddWall(6, 1300);
  std::vector<ButtonBike*> bikes;
  for (float x : {-2.0f, 0.0f, 2.0f}) bikes.push_back(&ButtonBike::Place({x, 2, 0}));
  // The fixed seed repeats the same presses in each ride. 240 presses of 15 steps make 3600
  // frames, one minute.
  Random buttons(7);
  for (int press = 0; press < 240; ++press) {
    for (ButtonBike* bike : bikes) {
      bike->topSpeed = 10;
      bike->steer = static_cast<float>(buttons.Range(-1, 2));
      bike->brake = buttons.Chance(0.2f);
    }
    run.Step(15);
  }
  std::vector<Vec3> state;
  for (const ButtonBike* bike : bikes) {
    EXPECT_GT(Length(bike->Position()), 20);
    EXPECT_NEAR(bike->Position().y, height(bike->Position().x, bike->Position().z), 0.6f);
    state.insert(state.end(), {bike->Position(), bike->GetNode().Euler(), bike->body.Velocity()});
  }
  return state;
}

TEST(RidingTwice, TheSameInputsEndInTheSameState) {
  const std::vector<Vec3> first = RideForAMinute();
  // Shifts the addresses that the second ride gets.
  const std::vector<std::string> clutter(500, std::string(300, 'x'));
  // The strings are too long to be stored inside their objects, so they fill the heap during the
  // second ride. Equality is exact, so a result that hung on the order of addresses could show up
  // here.
  EXPECT_EQ(RideForAMinute(), first);
}

}  // namespace
}  // namespace engine
