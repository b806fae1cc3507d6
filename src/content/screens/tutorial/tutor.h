// How the tutorials look: Mr. Lee with his speech bubble, his short reminders, the finger and the spotlight.
#pragma once

#include <functional>

#include "content/theme/theme.h"
#include "game/tutorial/step.h"

namespace content::tutor {

using namespace theme;

// In the order of their sprites' numbers.
enum class Pose { Waving = 1, Explaining, Pointing, ThumbsUp, Cheering };

struct SpeechLook {
  Pose pose = Pose::Explaining;
  // The bubble's middle. The tutor stands beside it.
  float y = 120;
  float dimming = 0.45f;
  float height = 250;
  bool tutorOnRight = false;
};

struct Speech {
  // All of it: a cover that takes every touch, and the stage.
  Node& root;
  Sprite& cover;
  // The tutor and the bubble.
  Node& stage;
  Sprite& tutor;
  Node& bubble;
  TextLabel& text;
};

Speech AddSpeech(NodeRef parent, SpeechLook look);
// The same as the step's own, with the touch that ends it.
Speech AddStepSpeech(SpeechStep& step, SpeechLook look);

// A hidden node with a step on it.
template <class Step, class... Args>
Step& AddStep(NodeRef parent, std::string name, Args&&... args) {
  Node& node = Hidden(AddGroup(parent, std::move(name)));
  node.Add<Stretch>();
  return node.Add<Step>(std::forward<Args>(args)...);
}

// One line beside the tutor's face, which takes no touches and lies below the popups. It hangs `below` the top edge.
Node& AddReminder(NodeRef parent, int textId, float below);
// The key that does the same as a touch. An arrow key's legend is its sprite.
Sprite& AddKey(NodeRef parent, Spot spot, const std::string& legend, Color face = kWhite);
// Its tip is at the spot, with a ripple around it. Restarting its RotationTween taps once.
Node& AddFinger(NodeRef parent, Spot spot);

// Asked when it is needed, since many controls are made after the steps.
using FindTarget = std::function<Node*()>;
// A node that stays on the target's middle.
Node& AddPin(NodeRef parent, FindTarget find);
// While the speech shows, the target stands out of the dimming with a line around it: a ring of that width, or
// without a width a frame around its box.
void AddSpotlight(const Speech& speech, FindTarget find, float ringWidth = 0);

}  // namespace content::tutor
