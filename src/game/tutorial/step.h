// What the steps of all three tutorials share. A step is a node that does its work the first time it is shown, and as a
// rule ends by hiding itself and showing the next. docs/tutorial.md has the chains.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/common/text_label.h"

namespace game {

class TutorialStep : public Component {
 public:
  // May be empty.
  Handle<Node> nextTutorialElement;

 protected:
  void Progress_Hide() { GetNode().SetActive(false); }
  void Progress_HandOver();
  static void Progress_PopupSound();
  // The home's steps leave the source's volume as it is.
  static void Progress_HomePopupSound();
};

// Mr. Lee says something, and a touch goes on. The touch is held back at first, so that nobody skips a speech unseen.
class SpeechStep : public TutorialStep {
 public:
  static constexpr float kHoldBackSeconds = 0.8f;

  virtual void Button_NextTutorial() { Progress_HandOver(); }

  Handle<TextLabel> mrLeeSpeech;
  Handle<Button> buttonCollider;
  // Invites the touch.
  Handle<Node> skipObj;

 protected:
  void Progress_Speak(int textId, float holdBack = kHoldBackSeconds);
  void Set_Touchable(bool touchable);

 private:
  Routine Progress_HoldBack(float realSeconds);
};

}  // namespace game
