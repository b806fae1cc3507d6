/*
 * Steers a computer rider towards the target of its progress tracker. Each frame, throttle, brake
 * and steering are worked out from the target's direction and the bike's speed, with noise added
 * so that riders differ. A slower timer casts rays for other racers, and its findings, a sideways
 * nudge and a racer to pass, are kept in members that the next frames read. Progress_StartRacing
 * must run first, as it resets the race time and starts that timer.
 */
#include "game/race/ai/opponent_navigation.h"

#include <glm/gtc/noise.hpp>

#include "engine/physics/queries.h"
#include "engine/racing/car_controller.h"
#include "engine/racing/motorbike_controller.h"
#include "engine/racing/progress_tracker.h"
#include "engine/scene/node.h"
#include "game/race/race_layers.h"

namespace game {
namespace {

// The field is left to sort itself out for this long before anyone dodges or passes.
constexpr float kSettleSeconds = 5;
constexpr float kSensorInterval = 0.1f;
constexpr float kDodgeSteer = 0.05f;
constexpr float kPassedDistance = 5, kLostDistance = 20;
constexpr float kCloseAhead = 5;

// After the start lock the wander grows by these steps on each navigated frame.
constexpr float kWidestWander = 2, kWanderStep = 0.003f;
constexpr float kQuickestWander = 0.05f, kWanderRateStep = 0.0006f;

// The collider may sit on a child node, so the racer is sought among its parents. Null means that
// something other than a racer was hit.
Node* Get_RacerOf(const Collider& collider) {
  const auto* statistics = collider.GetNode().GetInParents<RacerStatistics>();
  return statistics ? &statistics->GetNode() : nullptr;
}

}  // namespace

void OpponentNavigation::OnCreate() {
  bikeController = GetNode().Get<MotorbikeController>();
  carController = GetNode().Get<CarController>();
  stats = GetNode().Get<RacerStatistics>();
  // Picks this rider's own row of the noise field, so that riders sharing the same race time do
  // not sway together.
  randomValue = GameRandom().Value() * 100;
}

void OpponentNavigation::OnStart() {
  Set_Difficulty(difficulty);
  if (randomBehaviour) accelerationFluctationRate = GameRandom().Range(0.1f, 1.0f);
}

void OpponentNavigation::Set_Difficulty(AiDifficulty value) {
  switch (value) {
    // Returns before anything is assigned, so values set by hand survive OnStart.
    case AiDifficulty::Custom: return;
    case AiDifficulty::Hard:
      accelerationSensitivity = 1;
      accelerationWander = 0;
      break;
    case AiDifficulty::Meduim:
      accelerationSensitivity = 0.8f;
      accelerationWander = GameRandom().Range(0.1f, 0.25f);
      break;
    case AiDifficulty::Easy:
      accelerationSensitivity = 0.5f;
      accelerationWander = GameRandom().Range(0.5f, 0.75f);
      break;
  }
  brakeSensitivity = accelerationSensitivity;
  difficulty = value;
}

void OpponentNavigation::Progress_StartRacing() {
  racingTime = 0;
  SteerLockTime = GameRandom().Range(1.0f, 2.0f);
  CallEvery(kSettleSeconds, kSensorInterval, &OpponentNavigation::Sensors);
}

void OpponentNavigation::Progress_Navigate() {
  racingTime += DeltaTime();
  // Done before the wheel check, so that the time limit of a pass also runs during a jump.
  Progress_Overtaking();
  MotorbikeController& bike = *bikeController;
  // With either wheel in the air the inputs keep their last values.
  if (!bike.frontWheel->IsGrounded() || !bike.rearWheel->IsGrounded()) return;

  const float throttle = Get_Throttle(*stats->target);
  // One signed value feeds both controls: 0.6 gives throttle 0.6 and no brake, -0.3 gives no
  // throttle and brake 0.3.
  bike.motorInput = Clamp01(throttle);
  bike.brakeInput = Clamp01(-throttle);
  bike.steerInput = Get_Steer(*stats->target) + avoidanceSteer;
  if (carController) carController->Move(bike.steerInput, bike.motorInput, bike.brakeInput, 0);
  Progress_GrowWander();
}

// In 0..1.
float OpponentNavigation::Get_Noise(float rate) const {
  return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(racingTime * rate, randomValue)));
}

float OpponentNavigation::Get_Throttle(const Node& target) const {
  // Two signs of a bend: how far the target's heading differs from the bike's, and how fast the
  // bike is turning already. The larger one decides the caution.
  const float aproachingAngle = AngleBetween(target.Forward(), GetNode().Forward());
  const float spinningAngle = Length(bikeController->body->AngularVelocity()) * cautionAmount;
  const float caution = InverseLerp(0, cautionAngle, std::max(aproachingAngle, spinningAngle));
  const float topSpeed = stats->knockedOut ? brakeSpeed : bikeController->topSpeed;
  // Caution lowers the speed aimed for: at caution 0.5 with a cautionSpeed of 0.4 it is 0.7 of the
  // top speed. A negative shortfall means too fast and leads to braking.
  const float shortfall = topSpeed * Mix(1.0f, cautionSpeed, caution) - bikeController->CurrentSpeed();
  const float throttle =
      std::clamp(shortfall * (shortfall < 0 ? brakeSensitivity : accelerationSensitivity), -1.0f, 1.0f);
  // The wander sets how much the noise may take away: 0.25 with noise 0.4 leaves 0.85 of the
  // throttle, and 0 leaves it whole.
  return throttle * Mix(1.0f, Get_Noise(accelerationFluctationRate), accelerationWander);
}

float OpponentNavigation::Get_Steer(const Node& target) const {
  // It passes on the side away from the other racer.
  const float offset = overtakeTarget ? (Get_Bearing(overtakeTarget->Position()) >= 0 ? -1 : 1) * overtakeStrength
                                      : (2 * Get_Noise(wanderRate) - 1) * maxWanderDistance;
  const float steer =
      std::clamp(Get_Bearing(target.Position() + target.Right() * offset) * steerSensitivity, -1.0f, 1.0f);
  // Rolling backwards, the same steering turns the bike the other way, so the sign is flipped.
  return bikeController->CurrentSpeed() < 0 ? -steer : steer;
}

float OpponentNavigation::Get_Bearing(Vec3 point) const {
  // In the bike's own frame z points ahead and x to the right, so 0 is straight ahead, 90 is
  // right, -90 is left and 180 is behind.
  const Vec3 local = Inverse(GetNode().Rotation()) * (point - GetNode().Position());
  return Degrees(std::atan2(local.x, local.z));
}

void OpponentNavigation::Progress_GrowWander() {
  // Until the lock drawn at the start ends, the sway stays at its initial width and rate.
  if (racingTime < SteerLockTime) return;
  if (maxWanderDistance < kWidestWander) maxWanderDistance += kWanderStep;
  if (wanderRate < kQuickestWander) wanderRate += kWanderRateStep;
}

void OpponentNavigation::Sensors() {
  racerCloseAhead = false;
  // Only the middle one starts a pass.
  for (const float sideways : {0.0f, forwardLateralDistance, -forwardLateralDistance}) {
    const Sighting ahead = Get_RacerSeen(0, forwardDistance, sideways);
    if (!ahead.racer) continue;
    if (sideways == 0) Progress_Overtake(*ahead.racer);
    racerCloseAhead = racerCloseAhead || ahead.distance < kCloseAhead;
  }
  // Cleared on each scan, so a dodge ends once no side ray sees a racer.
  avoidanceSteer = 0;
  const std::pair<float, float> rays[] = {
      {30, angleDistance}, {-30, angleDistance}, {90, sidewayDistance}, {-90, sidewayDistance}};
  for (const auto& [degrees, distance] : rays) {
    // Steers away from the ray: a racer at 30 degrees on the right gives -0.05, to the left. If
    // several rays hit, the last in the list wins, so the sideways ones outrank the slanted ones.
    if (Get_RacerSeen(degrees, distance).racer) avoidanceSteer = std::copysign(kDodgeSteer, -degrees);
  }
}

OpponentNavigation::Sighting OpponentNavigation::Get_RacerSeen(float degrees, float distance, float sideways) const {
  const Node& node = GetNode();
  const Vec3 from = node.Position() + kUp * sensorHeight + node.Right() * sideways;
  const Ray ray{from, node.Rotation() * AngleAxis(degrees, kUp) * kForward};
  // The trail's walls are on the ignored layer: they stop the ray, and what lies beyond them is not seen.
  const auto hit = Raycast(ray, distance, {.ignore = &node});
  if (!hit || hit->collider->GetNode().layer == race_layer::kIgnoreCollision) return {};
  // Scenery gives a distance but no racer, so callers test the racer before they use the distance.
  return {Get_RacerOf(*hit->collider), hit->distance};
}

void OpponentNavigation::OnCollision(const Collision& collision) {
  Node* racer = Get_RacerOf(collision.other);
  // A bump counts only if the other racer is in the front half; one hit from behind is no reason
  // to pass.
  if (racer && std::abs(Get_Bearing(racer->Position())) < 90) Progress_Overtake(*racer);
}

void OpponentNavigation::Progress_Overtake(Node& racer) {
  // Collisions can come before the sensors start, so the settling time is enforced here too.
  if (racingTime < kSettleSeconds) return;
  // Changing to another racer in the middle of a pass does not restart the clock, so
  // maxOvertakeTime limits the whole manoeuvre.
  if (!overtakeTarget) overtakeCounter = 0;
  overtakeTarget = racer;
}

void OpponentNavigation::Progress_Overtaking() {
  if (!overtakeTarget) return;
  overtakeCounter += DeltaTime();
  const float distance = Distance(overtakeTarget->Position(), GetNode().Position());
  // Being behind is not enough: the bike keeps its offset until the other is over 5 away, so that
  // it does not cut in.
  const bool passed = std::abs(Get_Bearing(overtakeTarget->Position())) > 90 && distance > kPassedDistance;
  if (passed || distance > kLostDistance || overtakeCounter > maxOvertakeTime) overtakeTarget = nullptr;
}

}  // namespace game
