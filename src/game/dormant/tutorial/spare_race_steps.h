// Steps of the race tutorial that are in its template but that nothing on today's course starts: two timed speeches,
// and the moves of a ride that the tutor steers from start to finish.
#pragma once

#include <span>
#include <string_view>

#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"
#include "game/tutorial/race_controls.h"
#include "game/tutorial/step.h"

namespace game {

class TutorialMgrPlay;

// Pauses the race for `timer` seconds and shows a row of the older text table.
class TimedRaceSpeech : public TutorialStep {
 public:
  void OnStart() override;

  float timer = 3;
  int drLeeSpeedTextIdx = 0;
  Handle<Sprite> mrLeeImg;
  Handle<Label> mrLeeSpeech;
  Handle<TutorialMgrPlay> tutorialMgrPlay;
  Handle<Node> mobileUIObject;

 private:
  virtual void Init_Buttons() = 0;
  Routine Progress_Speech();
};

// Steering.
class PlaySceneTuto03 : public TimedRaceSpeech {
  void Init_Buttons() override { race_controls::Set_FirstButtons(); }
};

// Drifting.
class PlaySceneTuto06 : public TimedRaceSpeech {
 public:
  // Halfway through the speech, moves the brake's picture to the other side. Nothing starts it.
  Routine InpuyScale();

  Handle<ScaleTween> rightTouchTweenScale, leftTouchTweenScale;
  Handle<Node> brakeTouchBtnImg, brakeTouchBtnImg2;

 private:
  void Init_Buttons() override;
};

// What one step without a speech does to the buttons and the bike.
struct RaceMove {
  using Touch = void (PlayerUI::*)();
  enum class End { Never, AtOnce, AfterTimer };

  std::string_view name;
  std::array<Touch, 2> touches;
  End end;
  const race_controls::TeleportPoint* teleport = nullptr;
  // The teleport takes the course's heading; without that node there is none, and the step stays.
  bool facesStraight = false;
  // When the timer has run out, and how long the step stays after that.
  Touch timedTouch = nullptr;
  float lingerSeconds = 0;
};

class RaceMoveStep : public TutorialStep {
 public:
  static std::span<const RaceMove> Get_Moves();

  explicit RaceMoveStep(const RaceMove& move) : move(move) {}
  void OnStart() override;

  float timer = 1;

 private:
  bool Progress_Teleport() const;
  Routine Progress_Timer();

  const RaceMove& move;
};

}  // namespace game
