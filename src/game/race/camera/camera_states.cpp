/*
 * Moves a racer's camera from state to state before the ride and sets off what the screen shows
 * meanwhile. The update callbacks wait for a normalized time above 1, when the state has played
 * through once.
 */
#include "game/race/camera/camera_states.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "game/player/item_db.h"
#include "game/race/camera/flexible_cam.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/race/race_tutorial.h"

namespace game {

void CameraStandByState::OnUpdate(Animator& animator, const StateInfo& state) {
  if (state.normalizedTime > 1) animator.Play("PlayCam01");
}

void StandByCamState::OnExit(Animator& animator, const StateInfo&) {
  PlayUIManager* screen = PlayUIManager::Instance();
  const auto* camera = animator.GetNode().Get<FlexibleCam>();
  // Each player's camera may pass through here, but only player 1's goes on, so that the countdown
  // is not started once per player.
  if (!screen || !camera || camera->playerNum != PlayerNum::Player_Num1) return;
  const bool mayTeach =
      !ItemDB::Check_TutorialFinished_All() && !CragfallRider::Instance()->Check_GameMode(RIDING_GAME_MODE::MULTY_GAME);
  // Without a listener in the scene the countdown starts at once.
  if (auto* tutorial = mayTeach ? FindComponent<RaceTutorialListener>() : nullptr) {
    tutorial->PlayTutorial(static_cast<int>(PLAYSCENE_TUTO::TUTO00));
  } else {
    screen->PlayTrafficEffect();
  }
}

void PlayCamState::OnUpdate(Animator& animator, const StateInfo& state) {
  auto* camera = animator.GetNode().Get<FlexibleCam>();
  if (camera && state.normalizedTime > 1) camera->Progress_StartFollowing();
}

}  // namespace game
