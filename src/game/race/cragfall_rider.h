// The race controller. It builds the field from the set-up in GameStruct (race_field.cpp), keeps the state and the
// clock, ranks arrivals and retires the late (cragfall_rider.cpp), and leads out of the race (race_exits.cpp).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/race/player_race_data.h"
#include "game/race/race_clock.h"

namespace game {

// The scene that holds the controller. A course is loaded on top of it.
inline constexpr char kBaseRaceScene[] = "Divodovor";

// Player numbers count from 1, the lists that hold something for each player from 0.
constexpr int Get_PlayerIndex(PlayerNum num) { return static_cast<int>(num) - 1; }

class CragfallRider : public Component {
 public:
  static CragfallRider* Instance() { return InstanceSlot<CragfallRider>().Get(); }
  // The template of a rider on the bike or on foot; any other body gets that of Rudoz.
  static std::string Get_RiderTemplate(int bodyID, RideMode mode);
  // What a computer rider's landed trick adds to its gauge.
  static float Get_SkillBoostEnergy(int skillID);

  void OnCreate() override;
  void OnStart() override;
  // The mode has to be known when the screen manager starts and calls Init.
  int StartPriority() const override { return -20; }
  void OnUpdate() override;

  // Builds the computer riders and the human racers, and wires the cameras and the HUD.
  void Init();

  // Both null outside the list.
  PlayerRaceData* GetPlayerData(PlayerNum num) const { return GetPlayerData(Get_PlayerIndex(num)); }
  PlayerRaceData* GetPlayerData(int index) const;
  // One human racer for each device.
  static int GetRiderCount() { return 1; }
  bool Check_GameMode(RIDING_GAME_MODE mode) const { return gameMode == mode; }
  bool Check_RacingState(RacingState state) const { return racingState == state; }
  void Set_RacingStateChange(RacingState state);
  // In milliseconds.
  std::int64_t CallGetResultTime() const { return sw.Milliseconds(); }
  // The seconds that the others have left, which run once somebody has arrived.
  float GetRetireTimer() const { return retireTimer; }
  bool Check_WinnerGoalIn() const { return !arrivals.empty(); }

  void PlayerGoalIn(PlayerNum num);
  void AIGoalIn(PlayerNum num);
  void AddRetire(PlayerNum num) { retirePlayerList.push_back(num); }
  bool IsRetirePlayer(PlayerNum num) const;
  // The clock at which a racer arrived or was retired.
  std::optional<std::int64_t> Get_ArrivalTime(PlayerNum num) const;

  void GoHomeScene();
  void GoTitleScene();
  void GoMultyPlayerSettingScene();
  // The same mode, stage and course again.
  void PushRestartGame();
  // Takes down the racers, the set-up and the cameras, and goes nowhere.
  void CallDestroyGamdObj();

  RIDING_GAME_MODE gameMode = RIDING_GAME_MODE::NONE;
  RaceClock sw;
  // Raised by the three exits above, and not by a restart.
  Signal<> onLeave;
  // Hands a placed marker to the run's ghost store, which listens on onGhostMarker.
  void SaveGhostColliderData(Node& marker) { onGhostMarker.Emit(marker); }
  Signal<Node&> onGhostMarker;
  std::vector<std::unique_ptr<PlayerRaceData>> playerDataList;
  std::map<PlayerNum, Handle<Rival>> dicOpponetControl;
  // The human racers of the set-up.
  int iRiderCount = 0;

 private:
  struct Arrival {
    PlayerNum racer;
    std::int64_t milliseconds;
  };

  void Init_TutorialState();
  void Init_CreateCourse();
  // Null for an unknown id.
  Rival* Get_CreatedAI(int aiID, PlayerNum num);
  void Init_CreateRider();
  void Init_RiderPlayer(PlayerRaceData& record, int clothIndex, int standByPose);
  // Returns the rank that the arrival takes.
  ResultRank Set_AddRank(PlayerNum num);
  void Progress_Retire();
  void DestroyPlayerObject();
  Routine Progress_Reload();

  RacingState racingState = RacingState::Racing_Start;
  std::vector<Arrival> arrivals;
  std::vector<PlayerNum> retirePlayerList;
  float retireTimer = 0;
  bool isTimeOver = false;
  SeventhFrame tick;
  double lastTickTime = 0;
};

}  // namespace game
