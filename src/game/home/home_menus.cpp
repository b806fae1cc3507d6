// The hub's doors into the menus. An empty one belongs to a menu that is not built yet: it does nothing and locks
// nothing.
#include "game/home/home_scene.h"
#include "game/home/popups/race_ready_popup.h"
#include "game/home/tasks/home_menu_bt.h"
#include "game/player/global_data_manager.h"

namespace game {

// The race set-up.

void HomeScene::Progress_ShowRaceMapSelectPopup(HomeMenuBT*) { raceReadyPopup->Show_MapSelectPopup(); }

void HomeScene::Progress_PopupJustRace() { raceReadyPopup->Show_FreeModePopup(); }

void HomeScene::Progress_ShowGrandPrixPopup() {
  raceReadyPopup->Show_WorldGrandPrixPopup();
  GlobalDataManager::GetInstance().iEnemyCharIdx = 0;
}

void HomeScene::Progress_ShowRaceMapSelectPopup() {
  const HomeTaskInfo* race = playerInfo->Get_HomeTaskInfo(HOME_BT_TYPE::STREET_RACE);
  Progress_ShowRaceMapSelectPopup(race ? race->myBt.Get() : nullptr);
}

// Tricks.

void HomeScene::Progress_ShowSkillPopup(bool) {}

// The profile.

void HomeScene::Progress_ShowProfilePopup() {}

// The shop, the monthly pass and attendance.

void HomeScene::Button_Shop() {}

void HomeScene::Button_ShortGold() {}

void HomeScene::Button_MustShortGem() {}

void HomeScene::Button_MonthEvent() {}

void HomeScene::Init_GemRequirePopup() {}

void HomeScene::Progress_TutorialFinishAttendence() {}

void HomeScene::OnRewardedBox() {}

void HomeScene::OnRewardedFlyBox() {}

// Daily quests.

void HomeScene::Init_SyncDailyQuest() {}

void HomeScene::Set_QuestPanelDropped(bool) {}

void HomeScene::Progress_QuestPanelActiveTutoFinished() {}

// The shelf of reward boxes.

void HomeScene::Progress_RefreshBoxInfo() {}

void HomeScene::OnRewardedOpenBox() {}

}  // namespace game
