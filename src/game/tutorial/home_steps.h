// The steps of the home's tutorial in the order in which a player meets them, and the tips of two first visits.
#pragma once

#include "game/tutorial/home_manager.h"

namespace game {

class InventoryUIManager;
class SkillPopup;

namespace Tutorial {

// The welcome.
class HomeSceneStreet01 : public SpeechStep {
 public:
  void OnStart() override;
  void Button_NextTutorial() override;
};

// How to turn the house.
class HomeSceneStreet02 : public SpeechStep {
 public:
  void OnStart() override;
};

// Waits for a swipe. Any touch will do, and after a while the house turns by itself.
class HomeSceneStreet03 : public TutorialStep {
 public:
  void OnStart() override;
  void Event_Press() { fingerEff->SetActive(false); }
  void Event_Release();

  Handle<Button> disableEventCollider;
  Handle<Node> fingerEff;

 private:
  Routine Progress_Hint();
  Routine Progress_End();

  bool hasTurned = false;
};

// Leaves one kind of button on the street to tap, and points at it.
class HomeSceneStreet06 : public TutorialStep {
 public:
  void OnStart() override;

  int arrowBtType = 0;

 private:
  Routine Progress_Point();
};

}  // namespace Tutorial

// A speech about a room, and then two of its tasks.
class HomeSceneStreet04 : public SpeechStep {
 public:
  void OnStart() override;
  void Button_NextTutorial() override;

  // The progress key once they are done.
  int tutorialVersion = 0;
  int texKey = 0;
  HOME_ROOM taskRoom = HOME_ROOM::OFFICE_ROOM;
  // The speech, and what takes its place while no task is under way.
  Handle<Node> disableObj, reminderObj;

 protected:
  virtual bool Check_StageDone();

 private:
  void Init_Tasks() const;
  Routine Progress_WaitForTasks();
};

// The same in the room whose tasks bring the first level: it also waits for that popup to close.
class HomeSceneStreet05 : public HomeSceneStreet04 {
 public:
  Handle<Node> levelUpPopup;

 private:
  bool Check_StageDone() override;
};

// Turns the house to the next room for the player.
class HomeSceneStreer12 : public TutorialStep {
 public:
  void OnStart() override;

  float timer = 2;

 private:
  Routine Progress_Swipe();
};

// In the tree of tricks.
class HomeSceneStreet07Skill : public SpeechStep {
 public:
  void OnStart() override;
  void Button_NextTutorial() override;

  Handle<Node> prevDisable;
  Handle<SkillPopup> skillPopup;
};

// Off to the first race.
class HomeSceneStreet08 : public SpeechStep {
 public:
  void OnStart() override;
};

// The box that the race has paid.
class HomeSceneStreet09 : public SpeechStep {
 public:
  void OnStart() override;
  void Button_NextTutorial() override;

  // Lets touches reach the shelf.
  Handle<Component> eventSystem;

 private:
  Routine Progress_HideArrows();
};

// In the inventory.
class HomeSceneStreet10 : public SpeechStep {
 public:
  void OnStart() override;
  void Button_NextTutorial() override;

  Handle<InventoryUIManager> inventoryUIManager;
};

// The farewell. The tutorials count as finished as soon as it shows.
class HomeSceneStreet11 : public SpeechStep {
 public:
  void OnStart() override;
  void Button_NextTutorial() override;

  Handle<Tutorial::TutorialHomeManager> tutorialHomeManager;
};

// The first visit to the free race.
class HomeSceneStreet13 : public SpeechStep {
 public:
  void OnStart() override;
};

// The first visit to the boss ladder, which stays out of view meanwhile.
class HomeSceneStreet14 : public SpeechStep {
 public:
  void OnStart() override;
  // Also when the popup is closed over the speech.
  void OnHide() override;

  Handle<Node> worldBossUI;
};

}  // namespace game
