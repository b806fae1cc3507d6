/*
 * Keeps one player's race state and passes orders on to the two bikes, the camera and the screen.
 * An arrival runs both ways: Progress_RaceEnd tells the active bike to arrive, and the bike
 * reports back through Progress_GoalIn, which informs the controller and the HUD. Both set
 * raceFinish, after which Set_PlayerMode changes nothing.
 */
#include "game/race/player_race_data.h"

#include "game/player/item_db.h"
#include "game/player/race_setup.h"
#include "game/race/camera/camera_rig.h"
#include "game/race/camera/flexible_cam.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/race/hud/player_ui.h"
#include "game/tables/ids.h"

namespace game {
namespace {
constexpr float kFullGauge = 500;
constexpr float kPassivePercent = 20;
}  // namespace

int Get_StarCount(ResultRank rank) {
  // With 1ST as 1, the subtraction gives 4 - 1 = 3 stars down to 4 - 3 = 1 for third place.
  return rank >= ResultRank::Rank_1ST && rank <= ResultRank::Rank_3ST ? 4 - static_cast<int>(rank) : 0;
}

PlayerRaceData::PlayerRaceData(PlayerNum num, int riderID) : characterID(riderID), playerNum(num) {
  const CragfallRider* race = CragfallRider::Instance();
  // The race may be absent, in which case no skill book is made here.
  if (race && race->Check_GameMode(RIDING_GAME_MODE::MULTY_GAME)) Init_AllSkillObtain();
}

void PlayerRaceData::Init_InGameStat(const InGameStatData& stat) {
  // Both bikes must exist by now; neither handle is checked.
  riderPlayer->Init_LvPerInGameStat(stat);
  runnerPlayer->Init_LvPerInGameStat(stat);
}

void PlayerRaceData::Set_PlayerMode(RideMode mode) {
  if (raceFinish) return;
  riderState = mode;
  const bool onFoot = mode == RideMode::CarryBike;
  riderPlayer->GetNode().SetActive(!onFoot);
  runnerPlayer->GetNode().SetActive(onFoot);
  if (CamBasePos* rig = CameraMgr::Instance()->GetCamBasePos(playerNum)) rig->SetTarget(mode);
  PlayUIManager::Instance()->Get_PlayerUI(0)->Progress_RunnerUI(onFoot);
}

void PlayerRaceData::Init_AllSkillObtain() {
  // A second call keeps the existing book, so the inputs are not added twice.
  if (skillManager) return;
  skillManager.emplace();
  for (int i = 0; i < SkillManager::kSkillCount; ++i) skillManager->AddSkillInput(RudozSkill::SKILL_01 + i);
}

int PlayerRaceData::Get_StarCountByResultRank() const { return Get_StarCount(resultRank); }

void PlayerRaceData::Progress_UseActiveItem(int itemKey) {
  if (itemKey == CONSUM_KEY::CONSUMABLEITEM_ACTIVE_00) riderPlayer->Reset_CrashCount();
  if (itemKey == CONSUM_KEY::CONSUMABLEITEM_ACTIVE_01) riderPlayer->Set_AddBoosterEnergy(kFullGauge);
  if (itemKey == CONSUM_KEY::CONSUMABLEITEM_ACTIVE_02) riderPlayer->Progress_UseSpeedItem();
}

void PlayerRaceData::Progress_UsePassiveItem(int itemKey) {
  // Assigned, not added: using the same item twice still leaves 20 percent.
  if (itemKey == CONSUM_KEY::CONSUMABLEITEM_PASSIVE_00) riderPlayer->modiHP = kPassivePercent;
  if (itemKey == CONSUM_KEY::CONSUMABLEITEM_PASSIVE_01) riderPlayer->modiBooster = kPassivePercent;
  if (itemKey == CONSUM_KEY::CONSUMABLEITEM_PASSIVE_02) riderPlayer->modiSpeed = kPassivePercent;
}

void PlayerRaceData::Progress_RaceEnd() {
  raceFinish = true;
  // Get_Racer picks by riderState and gives null once that bike is gone.
  if (Get_Racer()) Get_Racer()->Progress_GoalIn();
}

void PlayerRaceData::Progress_GoalIn() {
  raceFinish = true;
  CragfallRider::Instance()->PlayerGoalIn(playerNum);
  PlayUIManager& screen = *PlayUIManager::Instance();
  screen.Progress_PlayerRaceGoalInUI(playerNum, characterID, resultRank);
  screen.Set_HighSpeedEffect(playerNum, false);
}

bool PlayerRaceData::Progress_ArrivalAmongRivals() {
  const RIDING_GAME_MODE mode = CragfallRider::Instance()->gameMode;
  if (mode != RIDING_GAME_MODE::PVE_4PLAYER && mode != RIDING_GAME_MODE::WORLD_GRAND_PRIX) return false;
  if (flexibleCam) flexibleCam->PlayArrivalCamera();
  if (mode == RIDING_GAME_MODE::PVE_4PLAYER) {
    const GameStruct& setup = GameStruct::Instance();
    // The stars come from resultRank, so it has to be set before this runs.
    ItemDB::Get_CharacterDB()->chapterDataContainer.Set_StageClear(setup.chapterIndex, setup.stageIndex,
                                                                   Get_StarCountByResultRank());
  }
  return true;
}

void PlayerRaceData::Progress_DestroyObj() {
  // Either handle may be empty, since Init_RiderPlayer gives up before filling them when a
  // template cannot be instantiated.
  if (runnerPlayer) runnerPlayer->GetNode().Destroy();
  if (riderPlayer) riderPlayer->GetNode().Destroy();
}

}  // namespace game
