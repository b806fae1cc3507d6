/*
 * Draws one home button from its HomeTaskInfo entry and passes taps on to the home scene. An Init
 * method has to come first, because nearly everything here reads through `buttonTaskInfo`.
 * HomeMenuEvent sorts a tap into a popup, a street door or the task queue, and the queue answers
 * by changing the button's look, which goes through To_Look. Meanwhile OnUpdate counts the
 * cool-down, drains the circle of a running task and watches for a changed number of runs.
 */
#include "game/home/tasks/home_menu_bt.h"

#include "engine/core/text.h"
#include "game/home/home_scene.h"
#include "game/home/riders/character_base.h"
#include "game/player/home_tasks.h"
#include "game/player/item_db.h"
#include "game/services/delegate_event.h"
#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr Color kUnavailable{0.3f, 0.3f, 0.3f, 1};
// The rooms of `setObjs`.
constexpr HOME_ROOM kRewardRooms[] = {HOME_ROOM::GYM_ROOM, HOME_ROOM::HOME_ROOM, HOME_ROOM::OFFICE_ROOM};

// Lights from the front: `lit` = 2 with three marks gives full, full, empty. A count above the
// number of marks lights them all, zero or less lights none, and an empty list is fine.
void LightFirst(const std::vector<Handle<Sprite>>& marks, int lit, const char* full, const char* empty) {
  for (int i = 0; i < std::ssize(marks); ++i) marks[i]->SetSprite(i < lit ? full : empty);
}

}  // namespace

void HomeMenuBT::Init_HomeTaskInfo(HomeTaskInfo& info) {
  Init_HomeTaskFill(info);
  GetNode().name = info.sName;
  // The entry points back to one button only. Progress_WatchRuns checks this, so a copy that went
  // through Init_HomeTaskFill alone does not poll the count.
  info.myBt = this;
  Progress_RefreshTaskCounts();
}

void HomeMenuBT::Init_HomeTaskFill(HomeTaskInfo& info) {
  buttonTaskInfo = &info;
  taskIcon->SetSprite(info.sIcon);
  // `setObjs` and `kRewardRooms` are matched by index, so their orders must agree and `setObjs`
  // may not be the longer one. An entry without a room matches none and hides every display.
  for (std::size_t i = 0; i < setObjs.size(); ++i) setObjs[i]->SetActive(info.eRoom == kRewardRooms[i]);
  if (const CharacterTaskData* row = info.Get_TaskRow()) {
    const auto& amount = info.eRoom == HOME_ROOM::OFFICE_ROOM ? officeGoldLabel : homeExpLabel;
    amount->SetText(std::to_string(row->iRewardItemCount1));
    Progress_RefreshGymCounts();
  }
  onFilled.Emit(info);
}

void HomeMenuBT::Init_TaskObjsActive(int index) {
  for (const auto& display : setObjs) display->SetActive(false);
  if (index >= 0 && index < std::ssize(setObjs)) setObjs[index]->SetActive(true);
}

void HomeMenuBT::SetParentHomeScene(HomeScene& scene) { homeScene = &scene; }

void HomeMenuBT::Set_HomeCharacter(CharacterBase* rider) { character = rider; }

bool HomeMenuBT::Check_ButtonCoolTime() const {
  const TaskData* task = buttonTaskInfo->taskInfo;
  return !task || task->Check_CoolTimeIsDone();
}

void HomeMenuBT::Set_HomeTaskUpgrage(int taskID) {
  // Writes to the rider's record itself, not to a copy in the entry. Nothing is redrawn here.
  if (TaskData* task = buttonTaskInfo->taskInfo) task->iCurTaskID = taskID;
}

void HomeMenuBT::Progress_ShowTaskCounts(int runsLeft) {
  shownRuns = runsLeft;
  LightFirst(countsSprite, runsLeft, "Icon_Bar_Fill", "Icon_Bar_Empty");
}

void HomeMenuBT::Progress_RefreshGymCounts() {
  const CharacterDB* rider = ItemDB::Get_CharacterDB();
  const CharacterTaskData* row = buttonTaskInfo->Get_TaskRow();
  if (!rider || !row) return;
  // A task whose row has an `iRewardCount` of 0 shows all its gym marks empty.
  const int workouts = row->iRewardCount > 0 ? rider->Get_GymCount(row->iRewardItemIdx1) : 0;
  LightFirst(gymCounts, workouts, "Icon_Gym_Fill", "Icon_Gym_Empty");
}

// Each look sets every part again, so looks may follow one another in any order. `circleStart` is
// more than a display flag: it also blocks taps and lets OnUpdate move the circle.
void HomeMenuBT::To_Look(Look look) {
  for (const auto& widget : tinted) widget->color = look == Look::Active ? activeColor : deactiveColor;
  circleStart = look == Look::Running;
  backCircle->SetActive(circleStart);
  frontCircle->GetNode().SetActive(circleStart);
  reservationLabel->GetNode().SetActive(look == Look::Reserved);
}

std::string HomeMenuBT::Get_CountString(int place) {
  return place == 1 ? "1st" : place == 2 ? "2nd" : place == 3 ? "3rd" : FormatText("{0}th", place);
}

void HomeMenuBT::ReservationTask(int place) {
  To_Look(Look::Reserved);
  reservationLabel->SetText(Get_CountString(place));
}

void HomeMenuBT::ActiveUI() {
  // The label serves as the sign of a task button. A street button lacks the nodes that To_Look
  // dereferences.
  if (homeExpLabel) To_Look(Look::Active);
}

void HomeMenuBT::RunUI() {
  To_Look(Look::Running);
  // Starts full, since Progress_Circle leaves the fill alone while the play time is above 1.
  frontCircle->fillAmount = 1;
}

void HomeMenuBT::Progress_StartClockAlarm(float seconds) {
  // Leaves the running look first, which stops the circle. With 0 seconds the icon comes straight
  // back in place of the clock.
  To_Look(Look::Active);
  alarmTime = seconds;
  Progress_ClockAlarm(seconds > 0);
}

void HomeMenuBT::Progress_ClockAlarm(bool on) {
  taskIcon->GetNode().SetActive(!on);
  taskClockObj->SetActive(on);
  // Fractions are cut off and minutes do not roll over into hours: 125.7 shows as 02:05, and 3700
  // as 61:40.
  const int seconds = static_cast<int>(alarmTime);
  if (on) leftTimeLabel->SetText(FormatText("{0:D2}:{1:D2}", seconds / 60, seconds % 60));
}

void HomeMenuBT::OnUpdate() {
  if (alarmTime > 0) Progress_Clock();
  if (circleStart && character) Progress_Circle();
  Progress_WatchRuns();
}

// The stored cool-down goes by the calendar, which also runs while a phone sleeps with the home open.
void HomeMenuBT::Progress_Clock() {
  // The lower of the two wins, so the shown time never jumps up. If 90 seconds were left before a
  // sleep and the record now says 30, the clock goes on from 30.
  alarmTime = std::min(alarmTime - DeltaTime(), ItemDB::Get_CharacterDB()->Get_CoolTime(buttonTaskInfo->Get_TaskUID()));
  Progress_ClockAlarm(alarmTime > 0);
}

// For a moment the rider may still be in the looping state before the task, whose time says nothing about it.
void HomeMenuBT::Progress_Circle() {
  const float played = character->Get_CurrentAnimatorPlayTime();
  if (played <= 1) frontCircle->fillAmount = 1 - played;
}

// The runs come back at midnight, also while the home stays open; reading the count is what renews it.
void HomeMenuBT::Progress_WatchRuns() {
  if (!buttonTaskInfo || !buttonTaskInfo->taskInfo || buttonTaskInfo->myBt.Get() != this) return;
  // `shownRuns` starts at -1 and is set by each redraw, so the sprites are touched only when the
  // count differs.
  if (buttonTaskInfo->Get_Count() != shownRuns) Progress_RefreshTaskCounts();
}

void HomeMenuBT::To_Available(bool available) {
  taskIcon->color = available ? kWhite : kUnavailable;
  touch->SetInteractable(available);
}

void HomeMenuBT::Progress_TutoActive() {
  To_Available(true);
  tutorialArrow->SetActive(true);
}

void HomeMenuBT::TouchSelectHomeMenuBtn() {
  // Running and cooling buttons ignore taps. A reserved one does not, since queueing it a second
  // time is what takes it out.
  if (!homeScene || circleStart || alarmTime > 0) return;
  homeScene->SetSelectButton(*this);
  homeScene->Progress_StartTaskEvent();
}

void HomeMenuBT::HomeMenuEvent() {
  // Progress_ClockAlarm hides the icon during the cool-down, so its node doubles as the test for a
  // button that may act.
  if (!taskIcon->GetNode().IsActiveSelf()) return;
  tutorialArrow->SetActive(false);
  switch (buttonTaskInfo->eBtType) {
    case HOME_BT_TYPE::STREET_CUSTOM_SKILL: return homeScene->Progress_ShowSkillPopup(true);
    case HOME_BT_TYPE::STREET_WORLDGRANDPRIX: return homeScene->Progress_ShowGrandPrixPopup();
    case HOME_BT_TYPE::STREET_BUY: return homeScene->Button_Shop();
    case HOME_BT_TYPE::STREET_RACE: return homeScene->Progress_ShowRaceMapSelectPopup();
    case HOME_BT_TYPE::STREET_FREERACE: return homeScene->Progress_PopupJustRace();
  }
  // Reached only by types without a popup of their own. An entry that is neither a door nor has a
  // task row does nothing.
  if (Check_IsStreetAction(buttonTaskInfo->ePlayAnim)) return Progress_StreetDoor();
  if (buttonTaskInfo->Get_TaskRow()) homeScene->Progress_TaskReservation(*this);
}

void HomeMenuBT::Progress_StreetDoor() {
  SoundMgr::Play(SoundMgr::clickSound);
  DelegateEvent::NotifyPlayCharacterAnimation(&GetNode(), buttonTaskInfo->ePlayAnim);
  homeScene->Progress_SteetDoorOpen();
  // Keeps a second tap from starting the walk again.
  touch->SetEnabled(false);
}

}  // namespace game
