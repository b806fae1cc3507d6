// How a computer rider finds its way: it steers at the target of its lane, wanders a little, slows for bends, dodges
// racers beside it and passes those ahead.
#pragma once

#include "engine/physics/collider.h"

namespace engine {
class CarController;
class MotorbikeController;
class RacerStatistics;
}  // namespace engine

namespace game {

class OpponentNavigation : public Component, public ContactListener {
 public:
  enum class AiDifficulty { Custom, Easy, Meduim, Hard };
  enum class AiState { FollowingPath, Overtaking };

  void OnCreate() override;
  void OnStart() override;
  // Bumping into a racer ahead starts an attempt to pass it.
  void OnCollision(const Collision& collision) override;

  void Progress_StartRacing();
  // Once a frame while racing. Unless both wheels are on the ground, the bike keeps its inputs.
  void Progress_Navigate();
  void Progress_Stop() { CancelAllCalls(); }
  void Set_Difficulty(AiDifficulty value);
  AiState Get_AiState() const { return overtakeTarget ? AiState::Overtaking : AiState::FollowingPath; }
  // One of the three forward rays met a racer close ahead at the last look. The wanted speed does not heed it.
  bool Check_RacerCloseAhead() const { return racerCloseAhead; }

  // For the template to tune.
  AiDifficulty difficulty = AiDifficulty::Hard;
  bool randomBehaviour = true;
  float accelerationSensitivity = 1;
  float accelerationWander = 0.1f;
  float accelerationFluctationRate = 0.5f;
  float brakeSensitivity = 0;
  // Steering for each degree between the heading and the target.
  float steerSensitivity = 0.01f;
  // The share of its top speed that it keeps at full caution, which comes with this angle between its heading and the
  // route's. Its spin counts as an angle too, so many degrees for each radian a second.
  float cautionSpeed = 0.3f;
  float cautionAngle = 45;
  float cautionAmount = 30;
  // The top speed of a rider that is knocked out.
  float brakeSpeed = 50;
  float overtakeStrength = 1.5f;
  float maxOvertakeTime = 5;
  float sensorHeight = 0;
  float forwardDistance = 18;
  // How far to each side of the middle one the two outer forward rays start.
  float forwardLateralDistance = 1.5f;
  float angleDistance = 8;
  float sidewayDistance = 2.5f;

 private:
  float Get_Noise(float rate) const;
  float Get_Throttle(const Node& target) const;
  float Get_Steer(const Node& target) const;
  // In degrees from the heading, positive to the right.
  float Get_Bearing(Vec3 point) const;
  void Progress_GrowWander();
  void Sensors();
  struct Sighting {
    Node* racer = nullptr;
    float distance = 0;
  };
  Sighting Get_RacerSeen(float degrees, float distance, float sideways = 0) const;
  void Progress_Overtake(Node& racer);
  void Progress_Overtaking();

  Handle<MotorbikeController> bikeController;
  // Fed the same inputs when the node has one.
  Handle<CarController> carController;
  Handle<RacerStatistics> stats;
  float randomValue = 0;
  float racingTime = 0;
  float SteerLockTime = 2;
  float maxWanderDistance = 0;
  float wanderRate = 0;
  float avoidanceSteer = 0;
  bool racerCloseAhead = false;
  // Set while an attempt to pass it runs.
  Handle<Node> overtakeTarget;
  float overtakeCounter = 0;
};

}  // namespace game
