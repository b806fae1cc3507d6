/*
 * Drives a car through CarController and checks the motion that results as well as the values
 * passed on to the wheels. The fixture builds the car and lets it settle for half a second, so
 * tests start from rest on the ground. One call of Move stays in force over the steps that follow.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/racing/car_controller.h"
#include "support/proving_ground.h"

namespace engine {
namespace {

// A box on four wheels, driven at the back and steered at the front.
class Car : public testing::Test {
 protected:
  Car() {
    AddFlatGround();
    Node& node = CreateNode("Car");
    node.SetPosition({0, 0, -400});
    body = node.Add<Rigidbody>();
    body->mass = 1000;
    body->inertia = {1500, 1500, 800};
    body->angularDrag = 2;
    node.Add<BoxCollider>(Vec3(1.6f, 0.8f, 3.6f), Vec3(0, 0.9f, 0));
    controller = node.Add<CarController>();
    for (const float z : {1.3f, -1.3f}) {
      const auto wheel = [&](float x) {
        return Handle<WheelCollider>(node.AddChild("Wheel", {x, 0.35f, z}).Add<WheelCollider>());
      };
      // The last two values say whether the axle steers and whether it is driven: front at z =
      // 1.3, back at z = -1.3.
      controller->axles.push_back({wheel(-0.8f), wheel(0.8f), z > 0, z < 0});
    }
    run.StepSeconds(0.5f);
  }
  Node& Self() const { return body->GetNode(); }

  engine::Run run;
  Handle<Rigidbody> body;
  Handle<CarController> controller;
};

TEST_F(Car, PullsAwaySteersAndStopsOnTheHandBrake) {
  controller->Move(0, 1, 0, 0);
  run.StepSeconds(3);
  EXPECT_GT(Self().Position().z, -395);
  EXPECT_NEAR(Self().Position().x, 0, 0.5f);
  const float speed = body->Speed();
  EXPECT_GT(speed, 2);

  const float heading = Self().Euler().y;
  controller->Move(1, 1, 0, 0);
  run.StepSeconds(1);
  EXPECT_GT(DeltaAngle(heading, Self().Euler().y), 5);

  controller->Move(0, 0, 0, 1);
  run.StepSeconds(4);
  EXPECT_LT(body->Speed(), 0.5f);
}

TEST_F(Car, InputsOutsideTheirRangeAreHeldToIt) {
  // Steering of -7 counts as -1 and gives the full angle to the left. Throttle of 3 counts as 1,
  // and the engine's torque is shared by the two rear wheels.
  controller->Move(-7, 3, 0, 0);
  run.Step();
  const CarController::Axle &front = controller->axles[0], &rear = controller->axles[1];
  EXPECT_EQ(front.left->steerAngle, -controller->maxSteerAngle);
  EXPECT_EQ(rear.right->steerAngle, 0);
  EXPECT_EQ(rear.left->motorTorque, controller->engineTorque / 2);
  EXPECT_EQ(front.right->motorTorque, 0);
}

}  // namespace
}  // namespace engine
