#include "game/race/player_race_data.h"

#include "game/race/cragfall_rider.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/tables/ids.h"

namespace game {
namespace {
constexpr float kFullGauge = 500;
constexpr float kPassivePercent = 20;
}  // namespace

int Get_StarCount(ResultRank rank) {
  return rank >= ResultRank::Rank_1ST && rank <= ResultRank::Rank_3ST ? 4 - static_cast<int>(rank) : 0;
}

PlayerRaceData::PlayerRaceData(PlayerNum num, int riderID) : characterID(riderID), playerNum(num) {
  const CragfallRider* race = CragfallRider::Instance();
  if (race && race->Check_GameMode(RIDING_GAME_MODE::MULTY_GAME)) Init_AllSkillObtain();
}

void PlayerRaceData::Init_InGameStat(const InGameStatData& stat) { riderPlayer->Init_LvPerInGameStat(stat); }

void PlayerRaceData::Init_AllSkillObtain() {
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
  if (itemKey == CONSUM_KEY::CONSUMABLEITEM_PASSIVE_00) riderPlayer->modiHP = kPassivePercent;
  if (itemKey == CONSUM_KEY::CONSUMABLEITEM_PASSIVE_01) riderPlayer->modiBooster = kPassivePercent;
  if (itemKey == CONSUM_KEY::CONSUMABLEITEM_PASSIVE_02) riderPlayer->modiSpeed = kPassivePercent;
}

void PlayerRaceData::Progress_RaceEnd() {
  raceFinish = true;
  if (riderPlayer) riderPlayer->Progress_GoalIn();
}

void PlayerRaceData::Progress_GoalIn() {
  raceFinish = true;
  CragfallRider::Instance()->PlayerGoalIn(playerNum);
  PlayUIManager& screen = *PlayUIManager::Instance();
  screen.Progress_PlayerRaceGoalInUI(playerNum, characterID, resultRank);
  screen.Set_HighSpeedEffect(playerNum, false);
}

void PlayerRaceData::Progress_DestroyObj() {
  if (riderPlayer) riderPlayer->GetNode().Destroy();
}

}  // namespace game
