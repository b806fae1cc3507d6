// The record of one human racer. Most race code reaches the player's bike, camera and result through it.
#pragma once

#include <optional>

#include "game/player/skill_manager.h"
#include "game/race/racer.h"

namespace game {

class PlayerRaceData : public Tracked {
 public:
  PlayerRaceData(PlayerNum num, int riderID);

  void Init_InGameStat(const InGameStatData& stat);
  // Gives the racer a skill book of its own, with all ten tricks.
  void Init_AllSkillObtain();

  bool Check_RiderState(RideMode mode) const { return riderState == mode; }
  bool Check_ResultRank(ResultRank rank) const { return resultRank == rank; }
  ResultRank Get_ResultRank() const { return resultRank; }
  void Set_ResultRank(ResultRank rank) { resultRank = rank; }
  bool Check_RaceFinish() const { return raceFinish; }
  // Null once the race has been left.
  PlayerBike* GetRider() const { return riderPlayer.Get(); }
  PlayerBike* GetRunner() const { return runnerPlayer.Get(); }
  // Whichever of the two is out on the course.
  PlayerBike* Get_Racer() const { return Check_RiderState(RideMode::RideBike) ? GetRider() : GetRunner(); }
  // Switches between bike and foot. No race of this game does.
  void Set_PlayerMode(RideMode mode);
  int Get_StarCountByResultRank() const;
  float Get_BoosterGauge() const { return Get_Racer() ? Get_Racer()->Get_ClampBooster01() : 0; }
  float Get_HPGauge() const { return Get_Racer() ? Get_Racer()->Get_ClampHp01() : 0; }

  void Progress_UseActiveItem(int itemKey);
  void Progress_UsePassiveItem(int itemKey);

  void Progress_Win() { Get_Racer()->Progress_Win(); }
  void Progress_Defeat() { Get_Racer()->Progress_Defeat(); }
  void Set_Winner(bool won) { won ? Progress_Win() : Progress_Defeat(); }
  // Makes the bike arrive where it is.
  void Progress_RaceEnd();
  // The bike calls this when it arrives.
  void Progress_GoalIn();
  // In a map or boss race, plays the arrival shot and records a stage's stars. False in the other modes.
  bool Progress_ArrivalAmongRivals();
  void Progress_DestroyObj();

  int characterID;
  PlayerNum playerNum;
  RideMode riderState = RideMode::RideBike;
  ResultRank resultRank = ResultRank::Rank_Playing;
  Handle<PlayerBike> riderPlayer;
  // Hidden; see game/dormant/race/.
  Handle<PlayerBike> runnerPlayer;
  Handle<FlexibleCam> flexibleCam;
  // Only in a race between players.
  std::optional<SkillManager> skillManager;
  // Arrived or retired.
  bool raceFinish = false;
  int tricksLanded = 0;
};

// 3, 2 and 1 for the podium, else 0.
int Get_StarCount(ResultRank rank);

}  // namespace game
