// The steps of the race tutorial, in the order in which a player meets them.
#pragma once

#include <array>

#include "engine/ui/widget_tween.h"
#include "game/tutorial/step.h"

namespace game {

// The welcome, in place of the countdown.
class PlaySceneTuto00 : public SpeechStep {
 public:
  void OnStart() override;
};

// Brings up the HUD, explains the brake, and starts the countdown.
class PlaySceneTuto01 : public SpeechStep {
 public:
  void OnStart() override;
  void Button_NextTutorial() override;

  Handle<Node> speechObj;

 private:
  Routine Progress_Input();
};

// Before the ramp. From its touch on the tutor rides.
class PlaySceneTuto15 : public SpeechStep {
 public:
  void OnStart() override;
  void Button_NextTutorial() override;
  // Goes on without a touch. Nothing starts it.
  Routine DrLeeSpeech();
};

class PlaySceneTuto16JumpPress : public TutorialStep {
 public:
  void OnStart() override;
};

class PlaySceneTuto17JumpRelease : public TutorialStep {
 public:
  void OnStart() override;

  Handle<Node> preTutorialElement;
};

// In mid-air: what a trick is.
class PlaySceneTuto18 : public SpeechStep {
 public:
  void OnStart() override;
  void Button_NextTutorial() override;

  Handle<TextLabel> skillCommand;
};

// Shows the trick's keys being tapped, while the race stands still.
class PlaySceneTuto1802 : public TutorialStep {
 public:
  void OnStart() override;
  // Left, left; and left, left, right, which nothing starts.
  Routine skillInputTuto02() { return Progress_ShowKeys(2); }
  Routine skillInputTuto03() { return Progress_ShowKeys(3); }

  float timer = 2.2f, skillInputTime = 1;
  // Each has a RotationTween below it, which is its tap.
  Handle<Node> fingerImgL, fingerImgR;
  // The keys entered so far: one, two and three.
  std::array<Handle<Node>, 3> skillInputObjs;
  Handle<Node> mobileUIObject;

 private:
  void Progress_ShowKey(std::size_t stage);
  Routine Progress_Speech();
  Routine Progress_ShowKeys(std::size_t count);
};

// Enters the trick for the player.
class PlaySceneTuto19Skill : public TutorialStep {
 public:
  void OnStart() override;
  // Goes on from the first key with left and right. Nothing starts it.
  Routine SkillInput03() { return Progress_SkillInput(true); }

 private:
  Routine Progress_SkillInput(bool endsWithRight);
};

// Gives the buttons back after the landing.
class PlaySceneTuto20 : public TutorialStep {
 public:
  void OnStart() override;
};

// The player's own go at a jump. PlaySceneTutoTriggerSkill ends it.
class PlaySceneTuto21Booster : public TutorialStep {
 public:
  void OnStart() override { Init_Input(); }
  // Everything but the booster, which the player is to find for himself.
  void Init_Input();
  // Back to before the first ramp.
  void Refresh_Rider();
  // Puts the bike behind the landing and boosts. Nothing calls it.
  void Progress_OldBoosterInput();
  bool Check_SkillSucess() const { return success; }

  bool success = true;
};

// After the goal: the last word, and on to the choice of rider.
class PlaySceneTuto26TutoEnd : public SpeechStep {
 public:
  void OnStart() override;
  void Button_NextTutorial() override;

  // The tutor, his bubble and the backdrop.
  Handle<Node> speechObj;

 private:
  Routine Progress_End();
};

}  // namespace game
