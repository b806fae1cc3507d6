// The hub's doors into the menus.
#include "game/home/home_scene.h"
#include "game/home/popups/attendance_popup.h"
#include "game/home/popups/cash_shop_popup.h"
#include "game/home/popups/month_popup.h"
#include "game/home/popups/quest_panel.h"
#include "game/home/popups/race_ready_popup.h"
#include "game/home/profile/profile_popup.h"
#include "game/home/skills/skill_popup.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/services/sound_mgr.h"

namespace game {

// The race set-up.

void HomeScene::Progress_ShowRaceMapSelectPopup() { raceReadyPopup->Show_MapSelectPopup(); }

void HomeScene::Progress_PopupJustRace() { raceReadyPopup->Show_FreeModePopup(); }

void HomeScene::Progress_ShowGrandPrixPopup() {
  raceReadyPopup->Show_WorldGrandPrixPopup();
  // Each opening puts the index back to 0, so a choice made earlier does not carry over.
  GlobalDataManager::GetInstance().iEnemyCharIdx = 0;
}

// Tricks.

void HomeScene::Progress_ShowSkillPopup(bool active) {
  // Opening has a sound, while closing through here is silent.
  if (active) SoundMgr::Play(SoundMgr::popupSound);
  skillPopup->GetNode().SetActive(active);
}

// The profile.

void HomeScene::Progress_ShowProfilePopup() { profilePopup->Show_ProfilePopup(); }

// The shop, the monthly pass and attendance.

void HomeScene::Button_Shop() { To_Shop(CashShopPopup::kGemTab); }

// Takes the same way in as Button_Shop, but lands on the gold tab.
void HomeScene::Button_ShortGold() { To_Shop(CashShopPopup::kGoldTab); }

// Differs from To_Shop in that it opens through MustShowShop and clicks even when the screen is
// already locked.
void HomeScene::Button_MustShortGem() {
  if (!ItemDB::Check_TutorialFinished_All()) return;
  SoundMgr::Play(SoundMgr::clickSound);
  cashShopPopup->MustShowShop(CashShopPopup::kGemTab);
  bScreenLock = true;
}

void HomeScene::To_Shop(int tab) {
  if (!ItemDB::Check_TutorialFinished_All()) return;
  // Has to be read before the lock is set below. A call while the screen is locked still opens the
  // shop on the given tab, only without the click.
  if (!bScreenLock) SoundMgr::Play(SoundMgr::clickSound);
  cashShopPopup->Init_CashShop(tab);
  // While this lock holds, Check_CanTurn and To_NeighbourRoom refuse to turn the house and
  // Button_CharacterSelect refuses to leave.
  bScreenLock = true;
}

void HomeScene::Button_MonthEvent() { monthEventPopup->Init_MonthEvent(); }

void HomeScene::Init_GemRequirePopup() { gemRequirePopup->Init_Popup(); }

void HomeScene::Progress_TutorialFinishAttendence() { attendancePopup->Init_Popup(); }

// Reached through Progress_Rewarded once a video has paid out; the shop popup shows the result.
void HomeScene::OnRewardedBox() { cashShopPopup->ShowResultRewardedBox(); }

void HomeScene::OnRewardedFlyBox() { cashShopPopup->ShowResultRewardedFlyBox(); }

// Daily quests.

void HomeScene::Init_SyncDailyQuest() { questPanel->Progress_SyncDailyQuest(); }

void HomeScene::Init_DailyFinishPopup() { dailyFinishPopup->Init_Popup(); }

// CharacterShow also comes through here after each turn, and drops the panel only on the street
// with the tutorial finished.
void HomeScene::Set_QuestPanelDropped(bool dropped) { questPanel->Progress_DailyDropToggle(dropped); }

void HomeScene::Progress_QuestPanelActiveTutoFinished() { Set_QuestPanelDropped(true); }

}  // namespace game
