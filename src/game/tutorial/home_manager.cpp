/*
 * Maps the progress key to a room and a tutorial element, then shows that element. The keys 3 to 5
 * turn the house first, in a timed routine, while others show their element at once. Either way a
 * second routine locks the hub's buttons a frame later, and finishing takes those locks back.
 */
#include "game/tutorial/home_manager.h"

#include "engine/ui/sprite.h"
#include "game/home/home_scene.h"
#include "game/player/item_db.h"

namespace game::Tutorial {
namespace {

constexpr int kOfficeKey = 3, kGymKey = 4, kHomeRoomKey = 5;
constexpr float kBeforeTurn = 0.8f, kTurnSeconds = 1.5f;
constexpr Color kLockedColor{0.3f, 0.3f, 0.3f, 1};

HomeScene& Home() { return *HomeScene::Instance(); }

}  // namespace

HOME_ROOM TutorialHomeManager::Get_TutoHomeRoom(int key) {
  return key == kHomeRoomKey ? HOME_ROOM::HOME_ROOM : key == kGymKey ? HOME_ROOM::GYM_ROOM : HOME_ROOM::OFFICE_ROOM;
}

TutorialHomeManager::Element TutorialHomeManager::Get_ActiveTutoIndex(int key) {
  constexpr Element kFromOfficeKeyOn[] = {kOffice,     kGym,       kHomeRoom,         kTricksPointer,
                                          kRaceSpeech, kBoxSpeech, kInventoryPointer, kFarewell};
  // Key 3 is entry 0 and key 10 is entry 7, the farewell. Keys outside 3 to 10 give the welcome.
  const int stage = key - kOfficeKey;
  return stage >= 0 && stage < std::ssize(kFromOfficeKeyOn) ? kFromOfficeKeyOn[stage] : kWelcome;
}

void TutorialHomeManager::Init_HomeTutorial(int tKey) {
  Progress_HomePopupSound();
  GetNode().SetActive(true);
  const Element element = Get_ActiveTutoIndex(tKey);
  if (tKey >= kOfficeKey && tKey <= kHomeRoomKey) {
    StartRoutine(Progress_Rotation(Get_TutoHomeRoom(tKey), element));
  } else {
    tutorials[element]->SetActive(true);
  }
  StartRoutine(Progress_SetUp());
}

void TutorialHomeManager::Refresh_HomeTutorial() { Init_HomeTutorial(ItemDB::Get_TutorialVersionKey()); }

Routine TutorialHomeManager::Progress_Rotation(HOME_ROOM room, Element element) {
  co_yield Seconds(kBeforeTurn);
  // The lock is lifted just for the turn and is back before the element shows, 2.3 seconds after
  // the start.
  Home().bScreenLock = false;
  Home().Progress_SpinningHome(room);
  co_yield Seconds(kTurnSeconds);
  Home().bScreenLock = true;
  tutorials[element]->SetActive(true);
}

// The hub makes its buttons after it has called.
Routine TutorialHomeManager::Progress_SetUp() {
  co_yield NextFrame();
  Home().Progress_HomeTutoStreetButtonDisable();
  Set_ButtonsLocked(true);
}

void TutorialHomeManager::Set_ButtonsLocked(bool locked) {
  for (const auto& button : sideButtons) button->SetEnabled(!locked);
  for (const auto& button : Home().gameServiceButtons) button->SetActive(!locked);
  Button& select = *Home().characterSelectButton;
  select.SetEnabled(!locked);
  // The tint goes to the last sprite in the button's tree, so the order of its children matters.
  select.GetNode().GetAllInTree<Sprite>().back()->color = locked ? kLockedColor : kWhite;
}

void TutorialHomeManager::Progress_TutorialFinish() {
  for (const auto& step : tutorials) {
    // The free places 5, 8 and 11 of the enum may hold empty handles.
    if (step) step->SetActive(false);
  }
  Home().Progress_HomeTutoStreetButtonActive();
  Home().Progress_QuestPanelActiveTutoFinished();
  Home().bScreenLock = false;
  Set_ButtonsLocked(false);
  Progress_Hide();
  Home().Progress_TutorialFinishAttendence();
}

}  // namespace game::Tutorial
