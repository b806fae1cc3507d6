#include "game/tutorial/home_steps.h"

#include "game/home/boxes/random_box_hud.h"
#include "game/home/boxes/random_box_obj.h"
#include "game/home/home_scene.h"
#include "game/home/skills/skill_popup.h"
#include "game/home/tasks/home_menu_bt.h"
#include "game/inventory/inventory_ui_manager.h"
#include "game/player/item_db.h"

namespace game {
namespace {

constexpr int kTextWelcome = 60002354, kTextSwipe = 60002355, kTextFarewell = 60002360, kTextTricks = 60002361;
constexpr int kTextGear = 60002362, kTextGrandPrix = 60002363, kTextFreeRace = 60002364, kTextBox = 60002373;
constexpr int kTextRace = 60002377;
constexpr int kWelcomedKey = 3, kLevelUpKey = 6, kFinishedKey = 11;
constexpr float kSwipePatience = 10, kAfterSwipe = 1;

HomeScene& Home() { return *HomeScene::Instance(); }

void Set_BoxArrows(bool shown) {
  for (const auto& slot : Home().activeRandomBoxObjs) slot->Progress_TutorialArrow(shown);
}

}  // namespace

namespace Tutorial {

void HomeSceneStreet01::OnStart() { Progress_Speak(kTextWelcome); }

void HomeSceneStreet01::Button_NextTutorial() {
  Progress_HandOver();
  ItemDB::Set_TutorialVersion(kWelcomedKey);
}

void HomeSceneStreet02::OnStart() {
  Home().bScreenLock = false;
  Progress_HomePopupSound();
  Progress_Speak(kTextSwipe);
}

void HomeSceneStreet03::OnStart() {
  Progress_HomePopupSound();
  disableEventCollider->SetEnabled(true);
  StartRoutine(Progress_Hint());
}

Routine HomeSceneStreet03::Progress_Hint() {
  co_yield Seconds(kSwipePatience);
  Event_Release();
}

void HomeSceneStreet03::Event_Release() {
  // A release just as the patience runs out would turn the house past the office.
  if (std::exchange(hasTurned, true)) return;
  fingerEff->SetActive(false);
  Home().TutorialSwipe();
  disableEventCollider->SetEnabled(false);
  StartRoutine(Progress_End());
}

Routine HomeSceneStreet03::Progress_End() {
  co_yield Seconds(kAfterSwipe);
  Progress_HandOver();
}

void HomeSceneStreet06::OnStart() {
  Home().bScreenLock = true;
  StartRoutine(Progress_Point());
}

// After the manager's set-up, which greys every button.
Routine HomeSceneStreet06::Progress_Point() {
  co_yield Frames(2);
  Home().Progress_HomeTutoStreetButtonDisable();
  Home().Progress_StreetButtonArrowActive(arrowBtType);
}

}  // namespace Tutorial

void HomeSceneStreet04::OnStart() {
  Progress_HomePopupSound();
  Progress_Speak(texKey);
}

void HomeSceneStreet04::Button_NextTutorial() {
  Home().bScreenLock = false;
  Home().Init_TaskCount();
  Init_Tasks();
  Home().Progress_TutoArrowActive(taskRoom);
  disableObj->SetActive(false);
  StartRoutine(Progress_WaitForTasks());
}

// A player who quit in the middle of the stage must not have to wait for a cool-down, for energy or for tomorrow: a
// task that is still cooling down counts as done, and what unfinished ones have cost is made good as far as it is
// needed.
void HomeSceneStreet04::Init_Tasks() const {
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  int energyNeeded = 0;
  for (const auto& button : Home().Get_HomeMenuBTs(taskRoom)) {
    HomeTaskInfo& task = *button->buttonTaskInfo;
    const CharacterTaskData* row = task.Get_TaskRow();
    if (!row || !task.Check_TaskLevel()) continue;
    if (!rider.Check_CoolTimeIsDone(row->iTaskID)) {
      Home().Progress_AddTutoTaskCount();
      continue;
    }
    energyNeeded += row->iUseResourceVal;
    if (task.Get_Count() > 0) continue;
    task.Set_CountChange(1);
    task.Refresh_Button();
  }
  const int lacking = energyNeeded - rider.Get_FinalAP();
  if (lacking > 0) ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_ACTION_POINT, lacking, false);
}

bool HomeSceneStreet04::Check_StageDone() { return Home().Check_TutoTaskFinish(); }

Routine HomeSceneStreet04::Progress_WaitForTasks() {
  while (!Check_StageDone()) {
    reminderObj->SetActive(!Home().taskReservation.Check_IsRunning());
    co_yield NextFrame();
  }
  ItemDB::Set_TutorialVersion(tutorialVersion);
  Progress_HandOver();
}

bool HomeSceneStreet05::Check_StageDone() {
  if (!levelUpPopup || !levelUpPopup->IsActiveSelf()) return HomeSceneStreet04::Check_StageDone();
  ItemDB::Set_TutorialVersion(kLevelUpKey);
  return false;
}

void HomeSceneStreer12::OnStart() {
  Progress_PopupSound();
  StartRoutine(Progress_Swipe());
}

Routine HomeSceneStreer12::Progress_Swipe() {
  co_yield Seconds(timer);
  // The house does not turn under a task, and the player may have queued a third.
  while (Home().taskReservation.Check_IsRunning()) co_yield NextFrame();
  Home().TutorialSwipe();
  Progress_HandOver();
}

void HomeSceneStreet07Skill::OnStart() {
  prevDisable->SetActive(false);
  Progress_Speak(kTextTricks);
}

void HomeSceneStreet07Skill::Button_NextTutorial() {
  Progress_Hide();
  skillPopup->Progress_TutoArrow();
}

void HomeSceneStreet08::OnStart() {
  Progress_HomePopupSound();
  Progress_Speak(kTextRace);
}

void HomeSceneStreet09::OnStart() {
  eventSystem->SetEnabled(false);
  Progress_HomePopupSound();
  Progress_Speak(kTextBox);
  StartRoutine(Progress_HideArrows());
}

Routine HomeSceneStreet09::Progress_HideArrows() {
  co_yield NextFrame();
  // The hub has presented the box already, but here the player is to find it on the shelf.
  Home().randomBoxHUDPopup->Button_Close();
  Set_BoxArrows(false);
}

void HomeSceneStreet09::Button_NextTutorial() {
  Progress_Hide();
  Set_BoxArrows(true);
  eventSystem->SetEnabled(true);
}

void HomeSceneStreet10::OnStart() {
  Progress_HomePopupSound();
  Progress_Speak(kTextGear);
}

void HomeSceneStreet10::Button_NextTutorial() {
  Progress_Hide();
  inventoryUIManager->Progress_TutoWearItems();
}

void HomeSceneStreet11::OnStart() {
  // With the key raised, swipes and the back key would work behind the speech.
  Home().bScreenLock = true;
  Progress_HomePopupSound();
  Progress_Speak(kTextFarewell);
  ItemDB::Set_TutorialVersion(kFinishedKey);
}

void HomeSceneStreet11::Button_NextTutorial() { tutorialHomeManager->Progress_TutorialFinish(); }

void HomeSceneStreet13::OnStart() {
  ItemDB::userData().firstFreeMode = false;
  Progress_HomePopupSound();
  Progress_Speak(kTextFreeRace);
}

void HomeSceneStreet14::OnStart() {
  ItemDB::userData().firstWorldGrandPrix = false;
  worldBossUI->SetActive(false);
  Progress_HomePopupSound();
  Progress_Speak(kTextGrandPrix);
}

void HomeSceneStreet14::OnHide() {
  if (worldBossUI) worldBossUI->SetActive(true);
}

}  // namespace game
