// What the race asks of those who ride in it. The controller, the sensors, the cameras and the HUD know racers only by
// these types; how a bike moves is in bike/ and ai/.
#pragma once

#include "engine/scene/node.h"
#include "game/tables/enums.h"

namespace game {

struct AIData;
struct InGameStatData;
class FlexibleCam;

class IRespawn {
 public:
  // Puts the racer back on the course.
  virtual void Progress_Respawn() = 0;

 protected:
  ~IRespawn() = default;
};

class Racer : public Component, public IRespawn {
 public:
  virtual void Progress_StartRacing() = 0;
  // The racer arrives, once however often it is told to.
  virtual void Progress_GoalIn() = 0;
  virtual void Progress_Win() = 0;

  // A rank marker was passed. Its number goes to the screen manager at once.
  void Set_RankWeight(int number, Node& marker);
  // The last marker's number plus a hundredth for each metre from it; 0 before the first.
  double Get_RankWeight() const;
  // Tells the screen manager.
  void Progress_ReportRankWeight() const;

  PlayerNum playerNum = PlayerNum::Player_Num_None;
  // The last save point passed.
  Handle<Node> respawnObj;
  bool goalIn = false;
  int respawnCount = 0;

 private:
  Handle<Node> rankMakerObj;
  int rankMarkerNumber = 0;
};

class PlayerBike : public Racer {
 public:
  virtual void Progress_Defeat() = 0;
  virtual void Init_PlayerParts(const Node& start, PlayerNum num, int stanbyAniIdx, int multyModeClothIdx) = 0;
  virtual void Init_LvPerInGameStat(const InGameStatData& stat) = 0;

  // The five buttons.
  virtual void Set_Steer(float value) = 0;
  virtual void Set_Brake(bool held) = 0;
  virtual void Progress_LeaningForTheJump() = 0;
  virtual void Progress_Jump() = 0;
  virtual void Progress_StartBoost() = 0;

  // Consumables.
  virtual void Reset_CrashCount() = 0;
  virtual void Set_AddBoosterEnergy(float points) = 0;
  virtual void Progress_UseSpeedItem() = 0;

  virtual bool Check_IsGround() const = 0;
  virtual bool Check_IsAir() = 0;
  virtual float Get_CurrentSpeed() const = 0;
  virtual float Get_ClampHp01() const = 0;
  virtual float Get_ClampBooster01() const = 0;

  // Set by the camera rig.
  Handle<FlexibleCam> flexibleCam;
  // In percent, from the passive consumables.
  float modiSpeed = 0, modiHP = 0, modiBooster = 0;

  // For the HUD and the camera. A landed trick gives its skill id.
  Signal<int> onTrickLanded;
  Signal<> onTrickFailed;
  Signal<> onCrash;
};

// A computer rider. Its Progress_GoalIn calls CragfallRider::AIGoalIn and PlayUIManager::Progress_RaceGoalInUI.
class Rival : public Racer {
 public:
  virtual void Init_AiData(const AIData& row, Node& start) = 0;
  virtual void Progress_Lose() = 0;
  // Plays the win for the first to arrive, and the defeat for the others.
  void Set_Winnder(bool won) { won ? Progress_Win() : Progress_Lose(); }
};

}  // namespace game
