/*
 * Runs the race from its mode to its results. The mode is settled at the start; then a throttled
 * update feeds the HUD clock and, once somebody has arrived, counts down the time left to the
 * others. Arrivals of humans and computer riders go into one list, whose length gives the rank and
 * whose first entry starts the countdown. When that runs out, whoever is still riding is retired
 * and the race moves to its ending state.
 */
#include "game/race/cragfall_rider.h"

#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/player/race_setup.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/tables/defines.h"

namespace game {

float CragfallRider::Get_SkillBoostEnergy(int skillID) {
  using namespace Defines::SuccessSkillPoint;
  if (skillID == RudozSkill::SKILL_03 || skillID == RudozSkill::SKILL_06) return RudozSkillLargePoint;
  if (skillID == RudozSkill::SKILL_01 || skillID == RudozSkill::SKILL_04) return RudozSkillMiddlePoint;
  // Any other id ends here, unknown ones included.
  return RudozSkillSmallPoint;
}

void CragfallRider::OnCreate() {
  InstanceSlot<CragfallRider>() = this;
  GlobalDataManager& global = GlobalDataManager::GetInstance();
  global.goNextStage = false;
  global.Set_CurrentChapterAndStage(-1, -1);
  ItemDB::Init_CharBasicDataInsert();
}

void CragfallRider::OnStart() {
  gameMode = GameStruct::Instance().mode;
  Init_TutorialState();
}

void CragfallRider::Init_TutorialState() {
  // An unfinished tutorial overrides the mode of the set-up, except in multiplayer.
  if (ItemDB::Check_TutorialFinished_Race() || Check_GameMode(RIDING_GAME_MODE::MULTY_GAME)) return;
  gameMode = RIDING_GAME_MODE::TUTORIAL;
  GlobalDataManager::Set_CharacterEnum(TYPE_KEY::CHARACTER_RUDOZ);
  GameStruct::Instance().AddStartPlayer(PlayerNum::Player_Num1, TYPE_KEY::CHARACTER_RUDOZ);
}

void CragfallRider::OnUpdate() {
  if (!tick.Tick()) return;
  const double now = Run::Current().ScaledTime();
  // Counts the skipped frames too. It is taken before the return below, so that the first step of
  // the countdown covers one tick and not the whole race so far.
  const float elapsed = static_cast<float>(now - std::exchange(lastTickTime, now));
  PlayUIManager::Instance()->UpdateRaceTimer(sw.Milliseconds());
  // A timer that is already at 0 retires nobody; it has to be above 0 when the first racer
  // arrives.
  if (!Check_WinnerGoalIn() || retireTimer <= 0) return;
  retireTimer -= elapsed;
  if (retireTimer <= 0 && !isTimeOver) Progress_Retire();
}

PlayerRaceData* CragfallRider::GetPlayerData(int index) const {
  return index >= 0 && index < std::ssize(playerDataList) ? playerDataList[index].get() : nullptr;
}

void CragfallRider::Set_RacingStateChange(RacingState state) {
  racingState = state;
  if (state == RacingState::Racing_Ending) sw.Stop();
  if (state != RacingState::Raicng_Riding) return;
  sw.Start();
  const PlayerRaceData* player = GetPlayerData(PlayerNum::Player_Num1);
  if (player && player->riderPlayer) player->riderPlayer->Progress_StartRacing();
  for (const auto& [num, rival] : dicOpponetControl) rival->Progress_StartRacing();
}

ResultRank CragfallRider::Set_AddRank(PlayerNum num) {
  arrivals.push_back({num, sw.Milliseconds()});
  // Counted after the append: the third arrival makes the size 3 and takes rank 3.
  return static_cast<ResultRank>(arrivals.size());
}

void CragfallRider::PlayerGoalIn(PlayerNum num) {
  PlayerRaceData* record = GetPlayerData(num);
  if (!record) return;
  record->Set_ResultRank(Set_AddRank(num));
  record->Set_Winner(record->Check_ResultRank(ResultRank::Rank_1ST));
}

void CragfallRider::AIGoalIn(PlayerNum num) {
  const auto found = dicOpponetControl.find(num);
  // A second arrival of the same rider would take another rank and push the later ones down.
  if (found == dicOpponetControl.end() || Get_ArrivalTime(num)) return;
  found->second->Set_Winnder(Set_AddRank(num) == ResultRank::Rank_1ST);
}

bool CragfallRider::IsRetirePlayer(PlayerNum num) const {
  return std::find(retirePlayerList.begin(), retirePlayerList.end(), num) != retirePlayerList.end();
}

std::optional<std::int64_t> CragfallRider::Get_ArrivalTime(PlayerNum num) const {
  for (const Arrival& arrival : arrivals) {
    if (arrival.racer == num) return arrival.milliseconds;
  }
  return std::nullopt;
}

// The late are made to arrive where they are, the computer riders first, and so take the last places.
void CragfallRider::Progress_Retire() {
  isTimeOver = true;
  for (const auto& [num, rival] : dicOpponetControl) {
    if (rival->goalIn) continue;
    // Listed first, so that IsRetirePlayer already holds while the arrival is handled.
    AddRetire(num);
    rival->Progress_GoalIn();
  }
  PlayUIManager& screen = *PlayUIManager::Instance();
  for (const auto& record : playerDataList) {
    if (record->raceFinish) continue;
    AddRetire(record->playerNum);
    record->Progress_RaceEnd();
    Check_GameMode(RIDING_GAME_MODE::MULTY_GAME) ? screen.Progress_ShowRaceResult() : screen.Pve4PlayerModeAIRetire();
  }
  Set_RacingStateChange(RacingState::Racing_Ending);
}

}  // namespace game
