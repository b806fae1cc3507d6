/*
 * Left and right choose between two games, and RefreshType lights the sprite of the chosen one.
 * Showing the popup locks the parent scene and swaps the key hints; hiding it undoes both.
 */
#include "game/dormant/interface/game_center_select_popup.h"

namespace game {

void GameCenterSelectPoup::PS4UDRL(PSKEY_LIST key) {
  if (key == PSKEY_LIST::PSKEY_RIGHT) eType = GAMECENTER_TYPE::GAMECENTER_SLARUM;
  if (key == PSKEY_LIST::PSKEY_LEFT) eType = GAMECENTER_TYPE::GAMECENTER_TRICK;
  // Other keys keep the choice, which is then drawn again as it was.
  RefreshType();
}

void GameCenterSelectPoup::RefreshType() {
  if (eType == GAMECENTER_TYPE::NONE) return;
  const bool trick = eType == GAMECENTER_TYPE::GAMECENTER_TRICK;
  objTrick->SetSprite(trick ? "Gcenter1_merchin01_on" : "Gcenter1_merchin01");
  objSlarum->SetSprite(trick ? "Gcenter1_merchin02" : "Gcenter1_merchin02_on");
}

// The scene may be gone already when it ends with the popup open.
void GameCenterSelectPoup::To_HoldScreen(bool held) {
  if (mParentScene) mParentScene->bScreenLock = held;
  if (objKeyInfo) objKeyInfo->SetActive(!held);
  if (objKeyPopupInfo) objKeyPopupInfo->SetActive(held);
}

}  // namespace game
