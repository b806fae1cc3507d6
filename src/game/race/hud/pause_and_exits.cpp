// The screen manager's pause menu and the buttons that leave the race.
#include "engine/ui/widget_tween.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/player/race_setup.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/services/input_manager.h"
#include "game/services/sound_mgr.h"

namespace game {
namespace {
// At this scale one game second takes 100000 real seconds, so the race all but stands still
// without the scale reaching zero.
constexpr float kPausedTimeScale = 0.00001f;
}  // namespace

// Resuming starts the clock only while the race is being ridden. A menu closed during the
// countdown therefore leaves the clock stopped, and EndTrafficGameGo deals with a race that begins
// while the menu is open.
void PlayUIManager::GamePause(bool pause) {
  bPause = pause;
  SetTimeScale(pause ? kPausedTimeScale : 1);
  CragfallRider& race = *CragfallRider::Instance();
  const bool clockRuns = !pause && race.Check_RacingState(RacingState::Raicng_Riding);
  clockRuns ? race.sw.Start() : race.sw.Stop();
}

void PlayUIManager::Button_PopupPauseMenu() {
  if (!ItemDB::Check_TutorialFinished_All() || popupMenu->IsActiveSelf() || isLeaving) return;
  if (CragfallRider::Instance()->Check_RacingState(RacingState::Racing_Ending)) return;
  SoundMgr::Play(SoundMgr::clickSound);
  // The escape action is swapped together with the menu, so the same key opens it and then closes
  // it.
  Vorlane::InputManager::Instance().Init_ESCAction(*this, &PlayUIManager::Button_Return);
  popupMenu->SetActive(true);
  GamePause(true);
}

void PlayUIManager::Button_Return() {
  if (!popupMenu->IsActiveSelf()) return;
  SoundMgr::Play(SoundMgr::clickSound);
  Vorlane::InputManager::Instance().Init_ESCAction(*this, &PlayUIManager::Button_PopupPauseMenu);
  popupMenu->SetActive(false);
  GamePause(false);
}

// The first caller gets true, and later ones get false until this manager is gone. Stopping the
// routines cancels a countdown or result hand-over that is still waiting, so neither can fire
// during the exit.
bool PlayUIManager::Progress_BeginLeaving() {
  if (std::exchange(isLeaving, true)) return false;
  StopAllRoutines();
  GamePause(false);
  fadeTexture->GetNode().SetActive(true);
  fadeTexture->Restart();
  SoundMgr::Play(SoundMgr::clickSound);
  return true;
}

void PlayUIManager::Button_GoHome() {
  if (!Progress_BeginLeaving()) return;
  CragfallRider& race = *CragfallRider::Instance();
  race.Check_GameMode(RIDING_GAME_MODE::MULTY_GAME) ? race.GoMultyPlayerSettingScene() : race.GoHomeScene();
  NextSceneInfo::Destroy();
}

void PlayUIManager::Button_NextStage() {
  if (isLeaving) return;
  GlobalDataManager& global = GlobalDataManager::GetInstance();
  // The flag and the stage are set before Button_GoHome starts the exit. The check above keeps a
  // late press from changing them once another exit is under way.
  global.goNextStage = true;
  global.Set_CurrentChapterAndStage(GameStruct::Instance().chapterIndex, GameStruct::Instance().stageIndex);
  Button_GoHome();
}

bool PlayUIManager::Check_CanRestart() const {
  const CragfallRider& race = *CragfallRider::Instance();
  return !race.Check_GameMode(RIDING_GAME_MODE::WORLD_GRAND_PRIX) && !race.Check_GameMode(RIDING_GAME_MODE::FREE_MODE);
}

void PlayUIManager::Button_ReStart() {
  // The order matters: a refused restart must not reach Progress_BeginLeaving, which would set
  // isLeaving and so block the other exits.
  if (Check_CanRestart() && Progress_BeginLeaving()) CragfallRider::Instance()->PushRestartGame();
}

void PlayUIManager::Button_QuitGame() {
  SoundMgr::Play(SoundMgr::clickSound);
  Run::Current().Quit();
}

void PlayUIManager::BackTitleScene() {
  if (Progress_BeginLeaving()) CragfallRider::Instance()->GoTitleScene();
}

}  // namespace game
