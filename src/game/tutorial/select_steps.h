// The steps of the tutorial in the select scene. Picking a rider is that scene's own work.
#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"
#include "game/tutorial/step.h"

namespace game {

// The tutor introduces himself. Any touch or key meanwhile skips all that is left of the tutorials, but for a touch in
// the first half second.
class SelectSceneMrLee : public TutorialStep {
 public:
  void OnStart() override;
  void OnUpdate() override;
  void SkipTutorial();

  float timer = 6;
  int speechKey = 0;
  Handle<Sprite> mrLeeImg;
  Handle<Node> mrLeeSpeech, tutorialBack, tutorialBackWhite;
  // Has an AlphaTween, which fades it out.
  Handle<Label> mrSpeedLabel;
  Signal<> onSkipped;

 private:
  void Set_Speaking(bool speaking);
  Routine Progress_Speech();

  // On the run's clock, which counts frames.
  float startedAt = 0;
};

// Asks for a pick, then points at the riders.
class TutoCharacterSelect00 : public SpeechStep {
 public:
  void OnStart() override;
  void Button_NextTutorial() override;

  std::vector<Handle<Node>> activeArrows;
  // Lets touches reach the riders.
  Handle<Component> physicsRaycaster;
};

}  // namespace game
