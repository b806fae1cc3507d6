/*
 * Opens one frame for three race modes and routes its start button to the mode on show. Each Show_
 * method first calls Show_Frame, which stores the start action, hides all the modes and refreshes
 * the rider's stats, and then lets the mode set up and reveal its own panel. One of them must have
 * run before Button_Start, since calling an empty std::function throws. The campaign and the grand
 * prix also lock the home screen, and closing the frame releases it.
 */
#include "game/home/popups/race_ready_popup.h"

#include "game/common/gage_stat_info.h"
#include "game/home/home_scene.h"
#include "game/home/ladder/boss_manager.h"
#include "game/home/popups/map_select_popup.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/services/ads_helper.h"
#include "game/services/sound_mgr.h"

namespace game {
namespace {

constexpr int kTextCampaign = 60002325, kTextGrandPrix = 60002217, kTextFreeRace = 60002365, kTextStart = 60002327;

// Shows a first-visit hint once per account; the cleared flag is saved at once, or a relaunch would bring it back.
void ShowFirstVisitHint(Node& hint, bool& firstVisit) {
  hint.SetActive(firstVisit);
  // The exchange returns the old value while clearing the flag, so later visits return here
  // without another save.
  if (!std::exchange(firstVisit, false)) return;
  ItemDB::Progress_Save();
}

}  // namespace

void FreeModePopup::Init_JusrRacePopup() {
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  GetNode().SetActive(true);
  bestRecord->SetText(FormatText("[{0}]", rider.Get_FreeModeRecord()));
  for (const auto& lock : {freeModeLock, freeMode20Lock}) lock->SetActive(rider.Get_Level() < kFirstLevel);
  ShowFirstVisitHint(*fistTuto, ItemDB::userData().firstFreeMode);
  const int left = rider.Get_LeftFreeModeCount();
  // The video mark and the counted label exclude each other: at 0 left the mark shows, from 1 up
  // the label does.
  adStart->SetActive(left <= 0);
  noneAdStartLabel->GetNode().SetActive(left > 0);
  noneAdStartLabel->Set_TextFormat("{0} {1}/{2}", kTextStart, {left, kFreeRacesPerDay});
}

void FreeModePopup::Button_Start() {
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  HomeScene& home = *HomeScene::Instance();
  // The level is checked again because the locks are just pictures. The check for leaving keeps a
  // second tap from spending another ticket once the home is on its way out.
  if (rider.Get_Level() < kFirstLevel || home.Check_IsLeaving()) return;
  // Without a ticket this shows the video and returns, so no race starts from this call.
  if (!rider.Check_LeftFreeModeCount()) return AdsHelper::Instance()->ShowRewardADFreeRace();
  rider.Progress_FreeModeCountReduce();
  // Saved before the race, so that quitting it does not give the ticket back.
  ItemDB::Progress_Save();
  SoundMgr::Play(SoundMgr::clickSound);
  home.Progress_StartJustRace();
  home.SetNexRaceMap(kCourse);
}

void PopupWorldGrandPrix::Refresh_ShowWorldGrandPrixPopup() {
  HomeScene::Instance()->bScreenLock = true;
  GetNode().SetActive(true);
  bossManager->Progress_StartBossManager();
  bossManager->Refresh_Start();
  ShowFirstVisitHint(*fistTuto, ItemDB::userData().firstWorldGrandPrix);
}

void PopupWorldGrandPrix::Button_Close() {
  HomeScene::Instance()->bScreenLock = false;
  GetNode().SetActive(false);
  bossManager->Button_Close();
}

void PopupWorldGrandPrix::Progress_Start() {
  SoundMgr::Play(SoundMgr::clickSound);
  bossManager->Progress_RaceStart();
}

void RaceReadyPlayerInfo::Refresh_PlayerInfo() const {
  const CharacterDB& rider = *ItemDB::Get_CharacterDB();
  const WorldGrandPrixBossData* lastBeaten = rider.Get_LastBossClearData();
  portrait->SetSprite(GlobalDataManager::Get_PortraitString());
  // A rider who has beaten no boss has a null record and gets the disabled badge.
  playerBadge->SetSprite(lastBeaten ? lastBeaten->Get_TropyBadgeName() : "Icon_1_Disable");
  charNameLabel->Set_TextKey(rider.bodyID);
  levelLabel->SetText(FormatText("LV.{0}", rider.Get_Level()));
  goldLabel->SetText(std::to_string(rider.Get_FinalGold()));
}

// Has to run before the mode's own set-up. Run afterwards, it would hide the panel just shown and
// re-enable a start button that a locked stage had disabled.
void RaceReadyPopup::Show_Frame(int titleKey, std::function<void()> start) {
  startAction = std::move(start);
  // A locked chapter has left it disabled.
  startButton->SetInteractable(true);
  popupLabel->Set_TextKey(titleKey);
  for (Node* panel : {&mapSelectPopup->GetNode(), &worldGrandPrixPopup->GetNode(), &freeModePopup->GetNode()}) {
    panel->SetActive(false);
  }
  plyerInfo.Refresh_PlayerInfo();
  for (const auto& gage : infos) gage->Refresh_All();
  tutoPopupClose->SetEnabled(ItemDB::Check_TutorialFinished_All());
  raceStartArrow->SetActive(!ItemDB::Check_TutorialFinished_All());
  GetNode().SetActive(true);
}

void RaceReadyPopup::Show_MapSelectPopup() {
  Show_Frame(kTextCampaign, [this] { mapSelectPopup->Button_Start(); });
  mapSelectPopup->Init_MapSelectPopup();
}

void RaceReadyPopup::Show_WorldGrandPrixPopup() {
  Show_Frame(kTextGrandPrix, [this] { worldGrandPrixPopup->Progress_Start(); });
  worldGrandPrixPopup->Refresh_ShowWorldGrandPrixPopup();
}

void RaceReadyPopup::Show_FreeModePopup() {
  Show_Frame(kTextFreeRace, [this] { freeModePopup->Button_Start(); });
  freeModePopup->Init_JusrRacePopup();
}

// One press closes one layer. With both the chooser and the rules open, the first press hides the
// chooser, the second the rules and the third the frame.
void RaceReadyPopup::Button_Close() {
  SoundMgr::Play(SoundMgr::clickSound);
  for (const auto& above : {consumablePopup, InfoPopupOBJ}) {
    if (above && above->IsActiveSelf()) return above->SetActive(false);
  }
  // Goes through the mode's own close, because hiding the frame alone would leave the boss manager
  // unclosed.
  if (worldGrandPrixPopup->GetNode().IsActiveSelf()) worldGrandPrixPopup->Button_Close();
  HomeScene::Instance()->bScreenLock = false;
  GetNode().SetActive(false);
}

}  // namespace game
