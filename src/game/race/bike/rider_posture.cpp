#include "game/race/bike/rider_posture.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"

namespace game {
namespace {

constexpr float kMaxLean = 36;
// The sideways acceleration, in m/s², that takes three quarters of the full lean.
constexpr float kHardCornering = 13;
// In radians a second, and a little under-damped, so that the bike swings back up with some life.
constexpr float kLeanFrequency = 13;
constexpr float kLeanDamping = 0.8f;
constexpr float kLongestBump = 0.22f;
constexpr float kWalkingPace = 3, kDustyPace = 7;
// Turns of the crank against the clip's own, from a standstill to kFastPace.
constexpr float kSlowCadence = 0.8f, kFastCadence = 1.45f;
constexpr float kFastPace = 24;

}  // namespace

void RiderPosture::OnStart() {
  animator = GetNode().GetInTree<Animator>();
  body = GetNode().Get<Rigidbody>();
}

void RiderPosture::OnUpdate() {
  if (!animator || !body) return;
  const float seconds = DeltaTime();
  const float pace = body->Speed();
  const bool grounded = animator->GetBool("Grounded");
  secondsAloft = grounded || pace < kWalkingPace ? 0 : secondsAloft + seconds;
  const bool aloft = secondsAloft > kLongestBump;

  const float cornering = aloft ? 0 : body->AngularVelocity().y * pace;
  const float wanted = kMaxLean * std::tanh(cornering / kHardCornering);
  leanRate += ((wanted - lean) * kLeanFrequency - 2 * kLeanDamping * leanRate) * kLeanFrequency * seconds;
  lean += leanRate * seconds;

  animator->SetBool("Aloft", aloft);
  animator->SetFloat("Pace", pace);
  animator->SetFloat("Lean", std::abs(lean));
  animator->SetFloat("Cadence", Lerp(kSlowCadence, kFastCadence, pace / kFastPace));
  Refresh_Bones();

  const bool dusty = grounded && pace > kDustyPace;
  if (wheelDust && std::exchange(raisesDust, dusty) != dusty) dusty ? wheelDust->Play() : wheelDust->Stop();
}

// On dirt the bike is laid over further than its rider, who keeps the eyes level and looks through the bend.
void RiderPosture::Refresh_Bones() {
  animator->SetExtraRotation("Root", {0, 0, -lean});
  animator->SetExtraRotation("Spine", {0, lean * 0.25f, lean * 0.2f});
  animator->SetExtraRotation("Head", {0, lean * 0.45f, lean * 0.35f});
  animator->SetExtraOffset("Hips", {-lean * 0.0016f, -std::abs(lean) * 0.0018f, 0});
}

}  // namespace game
