// One button of the home. On the street it opens a menu. In a room it is a task, and goes from active to reserved to
// running to cooling down.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"
#include "game/home/tasks/character_button_info.h"

namespace game {

class CharacterBase;
class HomeScene;

class HomeMenuBT : public Component {
 public:
  // Shows the entry and becomes its button.
  void Init_HomeTaskInfo(HomeTaskInfo& info);
  // For a copy that only shows it.
  void Init_HomeTaskFill(HomeTaskInfo& info);
  // Shows only the reward display of that index; -1 hides them all.
  void Init_TaskObjsActive(int index);
  void SetParentHomeScene(HomeScene& scene);
  void Set_HomeCharacter(CharacterBase* rider);
  void Set_TaskOrder(int order) { iTaskOrder = order; }
  bool FocusState() const { return bFocus; }
  void FocusState(bool focus) { bFocus = focus; }

  bool Check_ButtonType(int type) const { return buttonTaskInfo->Check_ButtonType(type); }
  bool Check_TaskUID(int uid) const { return Get_TaskUID() == uid; }
  int Get_TaskUID() const { return buttonTaskInfo->Get_TaskUID(); }
  int Get_ButtonType() const { return buttonTaskInfo->eBtType; }
  KEY_ANIM_LIST Get_CharacterAni() const { return buttonTaskInfo->ePlayAnim; }
  HomeTaskInfo* Get_TaskInfo() const { return buttonTaskInfo; }
  int Get_TaskLocation() const { return iTaskOrder; }
  int Get_TaskButtonNumber() const { return buttonTaskInfo->taskInfoIdx; }
  // True too for an entry that is no task.
  bool Check_ButtonCoolTime() const;
  // Puts another task of the same line on the button's entry.
  void Set_HomeTaskUpgrage(int taskID);
  void Progress_NewActive(bool active) { newSprite->SetActive(active); }
  void Progress_RefreshTaskCounts() { Progress_ShowTaskCounts(buttonTaskInfo->Get_Count()); }
  void Progress_ShowTaskCounts(int runsLeft);
  void Progress_RefreshGymCounts();
  void Progress_GymStatupLabel() { statupAlpha->Restart(); }

  // `place` in the queue counts from 1.
  void ReservationTask(int place);
  void UnreservationTask() { To_Look(Look::Active); }
  void Progress_StartTaskProgressCircle() { RunUI(); }
  // Street buttons have no looks.
  void ActiveUI();
  void ReservationUI() { To_Look(Look::Reserved); }
  void RunUI();
  void Progress_StartClockAlarm(float seconds);
  void EndClockAlarm() { Progress_StartClockAlarm(0); }
  static std::string Get_CountString(int place);

  void Progress_TutoDisable() { To_Available(false); }
  void Progress_TutoEnd() { To_Available(true); }
  void Progress_TutoActive();

  void TouchSelectHomeMenuBtn();
  // Does what the button stands for.
  void HomeMenuEvent();

  void OnUpdate() override;

  // The hub's catalogue owns it.
  HomeTaskInfo* buttonTaskInfo = nullptr;
  Handle<HomeScene> homeScene;
  // Its animation drives the circle.
  Handle<CharacterBase> character;
  int iTaskOrder = 0;
  bool bFocus = false;
  // Seconds of cool-down left.
  float alarmTime = 0;
  // Lets the template fill in what the rules do not know of, such as a caption.
  Signal<const HomeTaskInfo&> onFilled;

  Handle<Button> touch;
  Handle<Sprite> taskIcon;
  Handle<Node> newSprite, tutorialArrow;

  // The rest is on task buttons only.
  Handle<Node> taskClockObj, backCircle;
  Handle<Sprite> frontCircle;
  Handle<Label> leftTimeLabel, homeExpLabel, officeGoldLabel, reservationLabel;
  // The rewards of the gym, the home room and the office.
  std::vector<Handle<Node>> setObjs;
  std::vector<Handle<Sprite>> countsSprite, gymCounts;
  Handle<AlphaTween> statupAlpha;
  // Dimmed while the task is reserved or running.
  std::vector<Handle<Widget>> tinted;
  Color activeColor = kWhite, deactiveColor{0.5f, 0.5f, 0.5f, 1};

 private:
  enum class Look { Active, Reserved, Running };

  void To_Look(Look look);
  void To_Available(bool available);
  void Progress_ClockAlarm(bool on);
  void Progress_Clock();
  void Progress_Circle();
  void Progress_WatchRuns();
  void Progress_StreetDoor();

  bool circleStart = false;
  // What the runs-left bars show.
  int shownRuns = -1;
};

}  // namespace game
