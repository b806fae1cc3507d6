/*
 * Drives the race screen from set-up to result. Init_PlayUI builds one hidden panel per rider, and
 * until then the panel list is empty, which the per-frame and timer calls take as a sign to do
 * nothing. PlayTrafficEffect shows the panels and runs the countdown, and EndTrafficGameGo
 * switches the race to riding. Distance weights feed the live rank, while arrivals are collected
 * in order in goalInList and copied to each panel's result banners. Delays run as routines on this
 * component, so leaving the race cancels them.
 */
#include "game/race/hud/play_ui_manager.h"

#include <fmt/core.h>

#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/player/item_db.h"
#include "game/player/race_setup.h"
#include "game/race/course/course_map_info.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/hud_widgets.h"
#include "game/race/hud/player_ui.h"
#include "game/race/hud/result_ui.h"
#include "game/services/input_manager.h"
#include "game/services/social_manager.h"

namespace game {
namespace {

constexpr float kPassiveItemSeconds = 1;
constexpr float kSecondsBeforeCountdown = 0.8f;

CragfallRider& Race() { return *CragfallRider::Instance(); }

}  // namespace

void PlayUIManager::OnStart() {
  Vorlane::InputManager::Instance().Init_ESCAction(*this, &PlayUIManager::Button_PopupPauseMenu);
  Race().Init();
  RunWide<Renderer>().WarmUp();
}

void PlayUIManager::OnUpdate() {
  // No panels means the set-up has not run, and UpdateRank would index an empty list.
  if (playerUIList.empty()) return;
  ItemDB::Get_CharacterDB()->skillManager.UpdateSkillInput();
  if (isRankGame && rankTick.Tick()) UpdateRank();
}

void PlayUIManager::OnDestroy() {
  // The time scale is not part of this component, so a pause still in force is undone here before
  // the manager goes.
  if (bPause) SetTimeScale(1);
}

// Turns the first free slot from -1 into 0, which marks it as claimed. With all four taken, a
// further call changes nothing.
void PlayUIManager::AddPlayerRankSlot() {
  const auto slot = std::find(rankWeights.begin(), rankWeights.end(), kFreeSlot);
  if (slot != rankWeights.end()) *slot = 0;
}

void PlayUIManager::Init_PlayUI() {
  using enum RIDING_GAME_MODE;
  // Comes first because the mode set-up below already uses panel 0.
  Init_GameUIBarsInfoList();
  bgm = FindNode("AudioBGM");
  const RIDING_GAME_MODE mode = Race().gameMode;
  playerUIList[0]->SetModeUI(mode);
  isRankGame = mode == MULTY_GAME || mode == PVE_4PLAYER || mode == WORLD_GRAND_PRIX;
  // The tutorial keeps its triggers; in other modes they are switched off if the scene has them.
  if (Node* triggers = mode == TUTORIAL ? nullptr : FindNode("TutorialTrigger")) triggers->SetActive(false);
  restartButton->SetActive(Check_CanRestart());

  // The skill book outlives a race that was left in mid-air.
  ItemDB::Get_CharacterDB()->skillManager.SkillEnd();
  PlayerEvents& events = PlayerEvents::Get();
  events.trickWindowShown.Connect(*this, &PlayUIManager::Set_SkillInputSkillScrollView);
  events.trickKeyEntered.Connect(*this, &PlayUIManager::Set_AddInputSkillUI);
}

void PlayUIManager::Set_SkillInputSkillScrollView(PlayerNum num, bool active) {
  Get_PlayerUI(num)->ShowSkillInput(active);
}

void PlayUIManager::Set_AddInputSkillUI(int key) { Get_PlayerUI(0)->CreatSkillInputUI(key); }

void PlayUIManager::Init_GameUIBarsInfoList() {
  for (int i = 0; i < CragfallRider::GetRiderCount(); ++i) {
    Node& panel = Instantiate(panelTemplate, "PlayerUI", &GetNode());
    // Below the countdown, the tutorial and the menu.
    panel.SetSiblingIndex(i);
    playerUIList.push_back(panel.Get<PlayerUI>());
    playerUIList.back()->Init_Player(Race().GetPlayerData(i));
    // Panels are filled while hidden and come into view together in Progress_TutorialUIActive.
    panel.SetActive(false);
  }
}

void PlayUIManager::SetRankUI() {
  // Counts the claimed slots, so the player starts in last place: with weights 0, 0, 0 and -1 the
  // first rank shown is 3.
  rankTemp = static_cast<int>(rankWeights.size() - std::count(rankWeights.begin(), rankWeights.end(), kFreeSlot));
  for (const auto& panel : playerUIList) {
    if (Race().Check_GameMode(RIDING_GAME_MODE::TUTORIAL)) panel->SetActiveRaceRank(false);
    panel->raceRank->Refresh_RankInfo(rankTemp);
  }
}

PlayerUI* PlayUIManager::Get_PlayerUI(int index) const {
  if (playerUIList.empty()) return nullptr;
  // An index outside the list falls back to panel 0. With one panel, index 2 gives the same panel
  // as index 0.
  return playerUIList[index >= 0 && index < std::ssize(playerUIList) ? index : 0].Get();
}

PlayerUI* PlayUIManager::Get_PlayerUI(PlayerNum num) const { return Get_PlayerUI(Get_PlayerIndex(num)); }

void PlayUIManager::SetRecordRankWeight(PlayerNum num, double weight) {
  const int slot = Get_PlayerIndex(num);
  if (slot >= 0 && slot < std::ssize(rankWeights)) rankWeights[slot] = weight;
}

// Slot 0 is the player, who begins at 1 and drops a place for each rival with a larger weight or
// an arrival time. With weights 50, 70, 40 and -1 the rank is 2; if the racer in slot 2 has
// already arrived, it is 3.
void PlayUIManager::UpdateRank() {
  // Those who have arrived are ahead, wherever they came to a stop.
  const PlayerRaceData* player = Race().GetPlayerData(PlayerNum::Player_Num1);
  int rank = 1;
  for (int slot = 1; slot < std::ssize(rankWeights); ++slot) {
    rank += rankWeights[slot] > rankWeights[0] || Race().Get_ArrivalTime(static_cast<PlayerNum>(slot + 1));
  }
  // After the finish the recorded result replaces the estimate, so later movement on the course
  // cannot change the place shown.
  if (player && player->raceFinish) rank = static_cast<int>(player->resultRank);
  // The label is refreshed only when the rank differs from the last one stored.
  if (std::exchange(rankTemp, rank) != rank) playerUIList[0]->raceRank->Refresh_RankInfo(rank);
}

void PlayUIManager::UpdateRaceTimer(std::int64_t milliseconds) {
  PlayerUI* panel = Get_PlayerUI(0);
  if (!panel || panel->Check_OwnerGoalIn()) return;
  // Minutes, seconds and milliseconds: 83456 becomes 01:23:456. Minutes wrap after 59, so a full
  // hour reads 00:00:000.
  panel->SetTimer(
      fmt::format("{:02}:{:02}:{:03}", milliseconds / 60000 % 60, milliseconds / 1000 % 60, milliseconds % 1000));
}

void PlayUIManager::SetSpeedLabel(PlayerNum num, int speed) {
  if (PlayerUI* panel = Get_PlayerUI(num)) panel->UpdateSpeedLabel(speed);
}

void PlayUIManager::Set_HighSpeedEffect(PlayerNum num, bool active) {
  if (PlayerUI* panel = Get_PlayerUI(num)) panel->BoosterEffectActive(active);
}

void PlayUIManager::Progress_TutorialUIActive() {
  for (const auto& panel : playerUIList) panel->GetNode().SetActive(true);
}

void PlayUIManager::PlayTrafficEffect() {
  // Without a course there is no field to count down for. The pause menu still leads out.
  if (!playerUIList.empty()) StartRoutine(Progress_StartSequence());
}

// Without a passive consumable the countdown starts 0.8 seconds after the panels appear. With one
// it takes 2.8: a second before the item is used, a second with its pop-up in view, then the usual
// wait.
Routine PlayUIManager::Progress_StartSequence() {
  Progress_TutorialUIActive();
  if (ItemDB::Get_CharacterDB()->usePassiveItem != 0) {
    co_yield Seconds(kPassiveItemSeconds);
    Get_PlayerUI(0)->Progress_UsePassiveItem();
    co_yield Seconds(kPassiveItemSeconds);
    Get_PlayerUI(0)->Progress_PassiveNotShow();
  }
  co_yield Seconds(kSecondsBeforeCountdown);
  trafficLightPanel->GetNode().SetActive(true);
  trafficLightPanel->Progress_CountDownStart();
}

void PlayUIManager::EndTrafficGameGo() {
  CourseMapInfo::Instance()->GameStart();
  Race().Set_RacingStateChange(RacingState::Raicng_Riding);
  // The menu can be open when the countdown ends. The clock is held here, and GamePause(false)
  // starts it later because the state is by then riding.
  if (bPause) Race().sw.Stop();
}

void PlayUIManager::Progress_PlayerRaceGoalInUI(PlayerNum num, int bodyID, ResultRank rank) {
  const std::int64_t time = Race().CallGetResultTime();
  const GameStruct& setUp = GameStruct::Instance();
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  // A retired racer sets no record but still gets a banner below. The boss race reports a time
  // only for first place, while the free and four-player modes hand over the time whatever the
  // rank.
  if (!Race().IsRetirePlayer(num)) {
    if (Race().Check_GameMode(RIDING_GAME_MODE::WORLD_GRAND_PRIX) && rank == ResultRank::Rank_1ST) {
      SocialReportInfo::Progress_WorldClearReport(time, setUp.woldIndex);
    } else if (Race().Check_GameMode(RIDING_GAME_MODE::FREE_MODE)) {
      rider.Set_FreeModeRecord(time);
    } else if (Race().Check_GameMode(RIDING_GAME_MODE::PVE_4PLAYER)) {
      rider.chapterDataContainer.Set_ChapterBestTime(setUp.chapterIndex, time);
    }
  }
  Progress_RaceGoalInUI(num, bodyID);
  Get_PlayerUI(num)->Progress_ShowArrival();
}

void PlayUIManager::Progress_RaceGoalInUI(PlayerNum num, int bodyID) {
  // A second call for the same racer is dropped; otherwise it would take another place and push
  // later arrivals down.
  if (std::find(goalInList.begin(), goalInList.end(), num) != goalInList.end()) return;
  goalInList.push_back(num);
  const int place = static_cast<int>(goalInList.size());
  const std::string time = Get_RaceTimeText(Race().CallGetResultTime());
  for (const auto& panel : playerUIList) {
    // Place counts from 1 and the banner index from 0, so the third arrival has place 3 and fills
    // banner 2 on every panel.
    panel->resultUIPanel->Get_ResultPanel().Init_RiderResultData(place - 1, num, place, time, bodyID);
  }
}

void PlayUIManager::ViewResultUIPlayer(PlayerNum num) {
  if (!Race().Check_GameMode(RIDING_GAME_MODE::TUTORIAL)) Pve4PlayerModeAIRetire();
  Get_PlayerUI(num)->ShowPopUpResult();
}

void PlayUIManager::Pve4PlayerModeAIRetire() {
  // Several callers may ask for the hand-over, but only the first starts the wait.
  if (!std::exchange(handOverStarted, true)) StartRoutine(Call_ViewResult());
}

Routine PlayUIManager::Call_ViewResult() {
  // A retire timer already below zero counts as no wait.
  co_yield Seconds(std::max(Race().GetRetireTimer(), 0.0f));
  Progress_ShowRaceResult();
}

void PlayUIManager::Progress_ShowRaceResult() {
  if (bgm) bgm->SetActive(false);
  for (const auto& panel : playerUIList) panel->Progress_ShowRaceResult();
  ItemDB::Progress_Save();
}

}  // namespace game
