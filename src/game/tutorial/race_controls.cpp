/*
 * Turns the tutorial's requests into calls on the first player's HUD panel, and finds the bike
 * through that same panel. Apart from Get_Panel, the functions here therefore need a running race.
 */
#include "game/tutorial/race_controls.h"

#include "game/race/bike/rider_controll.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/race/hud/player_ui.h"

namespace game::race_controls {

PlayerUI* Get_Panel() { return PlayUIManager::Instance() ? PlayUIManager::Instance()->Get_PlayerUI(0) : nullptr; }

// The cast to a reference throws std::bad_cast if the panel's rider is of another type.
RiderControll& Get_Rider() { return dynamic_cast<RiderControll&>(*Get_Panel()->Get_Rider()); }

void Set_Paused(bool paused) { PlayUIManager::Instance()->GamePause(paused); }

void Progress_Teleport(const TeleportPoint& point) {
  // The points store w last, but Quat takes it first.
  const auto [x, y, z, w] = point.rotation;
  Get_Rider().GetNode().SetLocalPose(point.position, Normalized(Quat(w, x, y, z)));
}

void Set_FirstButtons() {
  PlayerUI& panel = *Get_Panel();
  for (const auto& button : {panel.leftTouchBtn, panel.rightTouchBtn, panel.brakeTouchBtn}) button->SetActive(true);
  panel.SetActiveJump(false);
  panel.SetActiveBooster(false);
}

void Set_ButtonsAble(bool steeringAndBrake, bool jump) {
  PlayerUI& panel = *Get_Panel();
  panel.Set_BoosterButtonAble(false);
  panel.Set_JumpButtonAble(jump);
  panel.Set_LeftButtonAble(steeringAndBrake);
  panel.Set_RightButtonAble(steeringAndBrake);
  panel.Set_BrakeButtonAbel(steeringAndBrake);
}

}  // namespace game::race_controls
