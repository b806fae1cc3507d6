/*
 * Ties effects, sound, the jump clip's speed and the ceremony camera to entering and leaving the
 * animator states of the runner. The states read the runner's handles and keep only their own
 * effects.
 */
#include "game/dormant/race/runner_states.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/queries.h"
#include "game/race/camera/flexible_cam.h"
#include "game/race/course/markers.h"

namespace game {
namespace {
constexpr float kDeepestLook = 10;
constexpr float kAirSpeedCut = 0.4f;
}  // namespace

void RunState::Enter(RunnerControll& runner) {
  runEffectObj.Show(&runner.GetNode());
  if (runner.runnerSound) runner.runnerSound->Play();
}

void RunState::Exit(RunnerControll& runner) {
  runEffectObj.Hide();
  if (runner.runnerSound) runner.runnerSound->Stop();
}

void RunnerJumpStart::Exit(RunnerControll& runner) {
  const Node& node = runner.GetNode();
  const auto hit = Raycast({node.Position(), -node.Up()}, kDeepestLook, {.ignore = &node});
  // With no ground within reach, or at a distance of zero, the clip keeps its speed; this also
  // guards the division below.
  if (!hit || hit->distance <= 0) return;
  for (const auto& [name, position] : {std::pair("JumpHitObj", hit->point), {"JumpObj", node.Position()}}) {
    Node& marker = CreateNode(name);
    marker.SetPosition(position);
    marker.Add<GizmoObject>();
  }
  const float nearness = 1 / hit->distance;
  // Ground 1 metre below gives 1 - 0.4 = 0.6, while 4 metres give 0.25, which is under the cut and
  // used as it is. RunnerJumpAirState sets the speed back to 1 when it ends.
  runner.myAnimator->SetFloat("JumpAirSpeed", nearness >= kAirSpeedCut ? nearness - kAirSpeedCut : nearness);
}

void RunnerJumpEndState::Enter(RunnerControll& runner) {
  // Showing it anew plays it again.
  landing.Hide();
  landing.Show(&runner.GetNode());
}

void RunCeremonyState::Enter(RunnerControll& runner) {
  if (runner.flexibleCam) runner.flexibleCam->PlayCeremonyCamera();
}

}  // namespace game
