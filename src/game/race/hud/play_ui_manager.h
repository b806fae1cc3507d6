// The race's screen manager. It starts the set-up, owns the HUD panels, plays the countdown, keeps the live rank, adds
// the result banners as racers arrive, hands over to the result screen, and runs the pause menu and the exits.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "game/race/race_clock.h"
#include "game/tables/enums.h"

namespace engine {
class AlphaTween;
}

namespace game {

class PlayerUI;
class TraffocCountMgr;

class PlayUIManager : public Component {
 public:
  static PlayUIManager* Instance() { return InstanceSlot<PlayUIManager>().Get(); }

  void OnCreate() override { InstanceSlot<PlayUIManager>() = this; }
  void OnStart() override;
  // After the controller, and before all that needs the racers.
  int StartPriority() const override { return -10; }
  void OnUpdate() override;
  void OnDestroy() override;

  // The controller's set-up claims a slot for each racer, then calls the other two.
  void AddPlayerRankSlot();
  void Init_PlayUI();
  void SetRankUI();

  // Panel 0 for one that does not exist; null before the set-up.
  PlayerUI* Get_PlayerUI(int index) const;
  PlayerUI* Get_PlayerUI(PlayerNum num) const;
  void SetRecordRankWeight(PlayerNum num, double weight);
  int Get_LiveRank() const { return rankTemp; }
  void UpdateRaceTimer(std::int64_t milliseconds);
  void SetSpeedLabel(PlayerNum num, int speed);
  void Set_HighSpeedEffect(PlayerNum num, bool active);
  // The trick keys: a racer's row of entered keys shown or hidden, and a key added to the player's row.
  void Set_SkillInputSkillScrollView(PlayerNum num, bool active);
  void Set_AddInputSkillUI(int key);

  // Shows the panels and the passive consumable, then counts down.
  void PlayTrafficEffect();
  void EndTrafficGameGo();
  void Progress_TutorialUIActive();

  void Progress_PlayerRaceGoalInUI(PlayerNum num, int bodyID, ResultRank rank);
  // Adds a racer's banner, once. A computer rider gives its AI id.
  void Progress_RaceGoalInUI(PlayerNum num, int bodyID);
  // The rank pop-up; the result screen follows when the others' time is up.
  void ViewResultUIPlayer(PlayerNum num);
  void Pve4PlayerModeAIRetire();
  void Progress_ShowRaceResult();

  void GamePause(bool pause);
  bool Check_IsPause() const { return bPause; }
  void Button_PopupPauseMenu();
  void Button_Return();
  void Button_GoHome();
  void Button_NextStage();
  // Only where another go costs nothing: a boss race or a free race is paid for at home.
  bool Check_CanRestart() const;
  void Button_ReStart();
  void Button_QuitGame();
  void BackTitleScene();

  // Builds a node with a PlayerUI.
  Template panelTemplate;
  Handle<AlphaTween> fadeTexture;
  Handle<TraffocCountMgr> trafficLightPanel;
  Handle<Node> popupMenu;
  // The pause menu's, shown only when the race may be ridden again from here.
  Handle<Node> restartButton;
  bool bPause = false;

 private:
  static constexpr double kFreeSlot = -1;

  void Init_GameUIBarsInfoList();
  void UpdateRank();
  Routine Progress_StartSequence();
  Routine Call_ViewResult();
  // Resumes and fades. False when the race is already being left.
  bool Progress_BeginLeaving();

  std::vector<Handle<PlayerUI>> playerUIList;
  std::array<double, 4> rankWeights{kFreeSlot, kFreeSlot, kFreeSlot, kFreeSlot};
  std::vector<PlayerNum> goalInList;
  Handle<Node> bgm;
  SeventhFrame rankTick;
  int rankTemp = 0;
  bool isRankGame = false;
  bool handOverStarted = false;
  bool isLeaving = false;
};

}  // namespace game
