// The hub as the switchboard of its popups: which are open, closing them all, and paying out rewarded videos.
#include <algorithm>

#include "engine/platform/game_service.h"
#include "game/home/home_scene.h"
#include "game/home/popups/task_refill_popup.h"
#include "game/player/item_db.h"
#include "game/services/ads_helper.h"
#include "game/services/social_manager.h"
#include "game/services/sound_mgr.h"

namespace game {

void HomeScene::Set_Popup(HomePopup popup, Node& root, Handler close, std::function<bool()> isOpen) {
  // Registering the same popup again replaces its entry. The isOpen test may be left empty.
  popups[popup] = {root, std::move(close), std::move(isOpen)};
}

bool HomeScene::Check_PopupIsActive() const {
  return std::ranges::any_of(popups, [](const auto& entry) {
    const PopupEntry& popup = entry.second;
    // A popup with its own test is judged by that; otherwise the root's active state decides.
    return popup.isOpen ? popup.isOpen() : popup.root->IsActiveSelf();
  });
}

void HomeScene::ClosePopup() {
  // During the tutorial nothing is closed, so callers such as Progress_EventStart must check again
  // whether a popup is still open.
  if (!ItemDB::Check_TutorialFinished_All()) return;
  AllTaskBtnNonFocus();
  for (const auto& entry : popups) To_ClosePopup(entry.first);
}

void HomeScene::To_ClosePopup(HomePopup popup) {
  const auto found = popups.find(popup);
  // Here only the root's state counts, not isOpen. A popup that is unregistered or already
  // inactive is passed over, so its close handler does not run twice.
  if (found != popups.end() && found->second.root->IsActiveSelf()) found->second.close.call();
}

void HomeScene::Button_Help() {
  if (!ItemDB::Check_TutorialFinished_All()) return;
  SoundMgr::Play(SoundMgr::popupSound);
  helpPopup->SetActive(true);
}

void HomeScene::Button_AchievementsUI() {
  if (!ItemDB::Check_TutorialFinished_All()) return;
  SoundMgr::Play(SoundMgr::clickSound);
  SocialReportInfo::Progress_ShowAchievementsUI();
}

void HomeScene::Button_LeaderboardUI() {
  if (!ItemDB::Check_TutorialFinished_All()) return;
  SoundMgr::Play(SoundMgr::clickSound);
  SocialReportInfo::Progress_ShowLeaderboardUI();
}

void HomeScene::To_CloudPopup(Node* popup) {
  // Without a sign-in the tap starts one and the popup stays shut, so it takes another tap to open
  // it.
  if (!SocialManager::IsAuthenticated()) return SocialManager::Progress_SignIn();
  GameService::Current().Synchronize();
  // Null is allowed and means synchronizing without a popup.
  if (popup) popup->SetActive(true);
}

void HomeScene::Progress_Rewarded(AdReward reward) {
  switch (reward) {
    case AdReward::Box: return OnRewardedBox();
    case AdReward::FlyBox: return OnRewardedFlyBox();
    case AdReward::Refill: return OnRewardedRefill();
    case AdReward::OpenBox: return OnRewardedOpenBox();
    case AdReward::FreeRace: return OnRewardedFreeRace();
  }
}

void HomeScene::OnRewardedRefill() { taskRefillPopup->ShowResultRewarded(); }

void HomeScene::OnRewardedFreeRace() {
  // A reward that arrives while the home is being left must not start a second race.
  if (isLeaving) return;
  Progress_StartJustRace();
  // LoadNextScene reads the course when it runs, so it has to be named before then.
  SetNexRaceMap("World_10");
}

}  // namespace game
