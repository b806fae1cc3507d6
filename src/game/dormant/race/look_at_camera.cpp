/*
 * Carries a camera behind its target while the race is being ridden. OnUpdate moves the camera's
 * parent and eases the field of view, and SetTargetSpeed sets the distance that it keeps. The
 * animator on the camera's own node is switched on and off separately.
 */
#include "game/dormant/race/look_at_camera.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/race/cragfall_rider.h"

namespace game {
namespace {

constexpr float kMaxDistance = 3.5f;
constexpr float kDistancePerSpeed = 0.1f;
constexpr float kRiseRate = 2;
constexpr int kMostRacers = 4;

}  // namespace

void LookAtCamera::OnUpdate() {
  const CragfallRider* race = CragfallRider::Instance();
  if (!target || !race || !race->Check_RacingState(RacingState::Raicng_Riding)) return;
  // At a rate of 2 the camera rises to its full height in half a second.
  if (jump.height != 0) jump.progress += (jump.isFalling ? -kRiseRate : kRiseRate) * DeltaTime();
  Node& holder = *GetNode().Parent();
  holder.SetLocalPosition(target->LocalPosition() - target->Forward() * fDist +
                          kUp * jump.height * Clamp01(jump.progress));
  holder.LookAt(target->Position());
  float& fieldOfView = GetNode().Get<Camera>()->fieldOfView;
  fieldOfView = Lerp(fieldOfView, wantedFiedOfView, heightDamping * DeltaTime());
}

void LookAtCamera::Progress_Play(std::string_view state) {
  Animator& animator = *GetNode().Get<Animator>();
  animator.SetEnabled(true);
  if (!state.empty()) animator.Play(state);
}

void LookAtCamera::StopSkillCamera() { GetNode().Get<Animator>()->SetEnabled(false); }

void LookAtCamera::PlayCeremonyCamera() {
  const int count = CragfallRider::Instance()->iRiderCount;
  // One rider gives the name without a number, and three give CeremonyCamAnimation3.
  const std::string state = "CeremonyCamAnimation" + (count == 1 ? "" : std::to_string(count));
  Progress_Play(count >= 1 && count <= kMostRacers ? state : "");
}

void LookAtCamera::SetTargetSpeed(float speed) {
  const int count = CragfallRider::Instance()->iRiderCount;
  const int factor = count >= 2 && count <= kMostRacers ? count : 1;
  // Three riders at speed 10 give 0.1 * 3 * 10 = 3; at speed 20 the result of 6 is cut to 3.5.
  fDist = std::min(kDistancePerSpeed * static_cast<float>(factor) * speed, kMaxDistance);
}

}  // namespace game
