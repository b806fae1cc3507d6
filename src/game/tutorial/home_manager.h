// Starts the home's tutorial at the stage of the progress key, keeps the rest of the home out of reach meanwhile, and
// gives it back at the end.
#pragma once

#include <array>
#include <vector>

#include "game/home/home_define.h"
#include "game/tutorial/step.h"

namespace game::Tutorial {

class TutorialHomeManager : public TutorialStep {
 public:
  // The places in `tutorials`. The gaps are free.
  enum Element {
    kWelcome = 0,
    kSwipeSpeech,
    kSwipePractice,
    kOffice,
    kToGym,
    kGym = 6,
    kToHomeRoom,
    kHomeRoom = 9,
    kToStreet,
    kTricksPointer = 12,
    kTricksSpeech,
    kRaceSpeech,
    kRacePointer,
    kBoxSpeech,
    kInventoryPointer,
    kFarewell,
    kElementCount
  };

  static HOME_ROOM Get_TutoHomeRoom(int key);
  static Element Get_ActiveTutoIndex(int key);

  void Init_HomeTutorial(int tKey);
  void Refresh_HomeTutorial();
  void Progress_TutorialFinish();

  std::array<Handle<Node>, kElementCount> tutorials;
  // The buttons around the screen's edge, which would lead out of the tutorial or spend what it needs.
  std::vector<Handle<Button>> sideButtons;

 private:
  Routine Progress_Rotation(HOME_ROOM room, Element element);
  Routine Progress_SetUp();
  void Set_ButtonsLocked(bool locked);
};

}  // namespace game::Tutorial
