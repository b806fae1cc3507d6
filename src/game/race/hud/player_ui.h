// One racer's HUD panel: the five buttons, gauges, clock, speed, rank, minimap, trick keys, the consumables, and the
// result screen that takes over at the end.
#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "game/race/race_clock.h"
#include "game/tables/enums.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

class BoostEffectAlpha;
class PassivePopup;
class PlayerBike;
class PlayerRaceData;
class RaceRank;
class ResultUI;
class SlideGageUI;
class TrickFeedback;

inline constexpr char kSkillInputIconTemplate[] = "Prefabs/Prefab_SkillInputUI";
// Laid over the panel in the slalom mode when the panel brings no look of its own.
inline constexpr char kSlalomOverlayTemplate[] = "Prefabs/SlalomUI";

class PlayerUI : public Component {
 public:
  void Init_Player(PlayerRaceData* record);
  // Hides what a mode does not use.
  void SetModeUI(RIDING_GAME_MODE mode);
  void OnUpdate() override;

  // The buttons' handlers. Every press also goes to the trick window.
  void LeftBtnPress();
  void LeftBtnRelease();
  void RightBtnPress();
  void RightBtnRelease() { LeftBtnRelease(); }
  void JumpBtnPress();
  void JumpBtnRelease();
  void BoostBtnPress();
  void BrakeBtnPress();
  void BrakeBtnRelease();

  // A disabled button stays in view.
  void Set_LeftButtonAble(bool able) { Set_ButtonAble(*leftTouchBtn, able); }
  void Set_RightButtonAble(bool able) { Set_ButtonAble(*rightTouchBtn, able); }
  void Set_JumpButtonAble(bool able) { Set_ButtonAble(*jumpTouchBtn, able); }
  void Set_BoosterButtonAble(bool able) { Set_ButtonAble(*boosterTouchBtn, able); }
  void Set_BrakeButtonAbel(bool able) { Set_ButtonAble(*brakeTouchBtn, able); }
  void Progress_RunnerUI(bool onFoot) { Set_BrakeButtonAbel(!onFoot); }
  // Ends the jump button's slide-in at once.
  void Set_TutoJumpButtonActive();

  void SetActiveMinimap(bool active) { minimapUI->SetActive(active); }
  void SetActiveRaceRank(bool active);
  void SetActiveBooster(bool active) { boosterTouchBtn->SetActive(active); }
  void SetActiveJump(bool active) { jumpTouchBtn->SetActive(active); }
  void Set_PlayUIActive(bool active) { playUPanel->SetActive(active); }
  void SetResultPanel(bool active);

  void SetTimer(std::string_view text);
  void UpdateSpeedLabel(int speed);
  void BoosterEffectActive(bool active);
  bool Check_OwnerGoalIn() const;
  // Null once the race has been left.
  PlayerBike* Get_Rider() const;

  // The trick window opens or closes; either clears the keys entered.
  void ShowSkillInput(bool open);
  void CreatSkillInputUI(int key);

  // Neither leaves the tutorial race.
  void RestartTouchBtn();
  void GoTitleTouchBtn();
  // A trick key for the racer's own skill book, as in a race between players.
  void InputSkillCode(int key);

  // Opens the panel of consumables.
  void Button_ActiveConsum();
  void Button_UseActiveItem();
  void Progress_UsePassiveItem();
  void Progress_PassiveNotShow();

  void Progress_ShowArrival();
  void ShowPopUpResult();
  void Progress_ShowRaceResult();

  Handle<PlayerRaceData> player;
  // Laid over the panel in the slalom mode. Optional.
  Template slalomPrefab;
  // The part that shows while racing.
  Handle<Node> playUPanel;
  Handle<ResultUI> resultUIPanel;
  Handle<RaceRank> raceRank;
  Handle<Node> minimapUI;
  // Has a Grid.
  Handle<Node> skillInputedGrid;
  Handle<TrickFeedback> trickFeedback;
  Handle<Label> timerLabel, speedLabel;
  Handle<BoostEffectAlpha> boostEff;
  Handle<SlideGageUI> healthGage, boosterGage;
  // Shown while the gauge allows a boost.
  Handle<Node> boostReadyLook;
  Handle<Node> activeItemSlot;
  // Optional.
  Handle<Node> consumablePanel;
  Handle<Sprite> activeItem;
  Handle<Label> activeLabel;
  Handle<PassivePopup> passivePopup;
  // The seconds left once a rival has arrived.
  Handle<Node> retireWarning;
  Handle<Label> retireLabel;
  // Shown as the racer crosses the line; the controls and figures then go.
  Handle<Node> arrivalBanner, controls;
  // Each has a Button; left, right and brake also a hidden child "Sprite_Arrow", which the tutorial shows.
  Handle<Node> leftTouchBtn, rightTouchBtn, jumpTouchBtn, brakeTouchBtn, boosterTouchBtn;

 private:
  static void Set_ButtonAble(Node& button, bool able);
  // Sends the key to the trick window and gives the bike.
  PlayerBike* SetInputSkillCode(int key) const;
  void SetSlalomUI();
  void Refresh_ActiveItemSlot();
  void Refresh_RetireWarning();

  SeventhFrame gaugeTick;
};

}  // namespace game
