/*
 * Builds the tutor's speech, his reminders and the pointing aids out of the theme's basic pieces.
 * A speech lies in three layers: the dimming cover, then the controls that a spotlight lifts, then
 * the stage with tutor and bubble. Pins and spotlights are layout rules that look for their target
 * while being arranged, so they can be added before the target exists. AddStepSpeech joins a
 * speech to its step and gives it the touch that ends it.
 */
#include "content/screens/tutorial/tutor.h"

#include "content/screens/key_legend.h"
#include "game/tutorial/race_manager.h"

namespace content::tutor {
namespace {

constexpr int kTextName = 60020001, kTextContinue = 60001050;
// What a spotlight lifts lies between the dimming and the speech.
constexpr int kLiftedOrder = kTutorialOrder + 1, kSpeechOrder = kTutorialOrder + 2;
constexpr int kReminderOrder = kPopupOrder / 2;
constexpr float kBubbleX = 210, kBubbleWidth = 1120, kTutorX = 650, kLowestFeet = -535;
constexpr TextStyle kSpoken = kStrong.In(kSlate).Scaled(1.24f).Left();

// Looks for its target on each pass until it has one, then keeps it and copies its position. A
// finder that returns null is harmless: the node stays where it is until a later pass.
class Pin : public LayoutRule {
 public:
  explicit Pin(FindTarget find) : find(std::move(find)) {}

  void Arrange() override {
    if (!target) target = find();
    if (target) GetNode().SetPosition(target->Position());
  }

 protected:
  FindTarget find;
  Handle<Node> target;
};

// Lifts the target itself instead of drawing a copy, by giving it a panel with a higher order for
// as long as the spotlight shows.
class Spotlight : public Pin {
 public:
  using Pin::Pin;

  void Arrange() override {
    Pin::Arrange();
    if (!target) return;
    if (!lift) lift = target->Add<Panel>();
    lift->order = kLiftedOrder;
    // A ring has no frame to fit and stays on the target's position. A frame is centred on the
    // target's box instead, since a pivot away from the middle would put it off centre.
    if (!frame) return;
    const Rect box = target->Get<Widget>()->CanvasRect();
    GetNode().SetPosition(Vec3((box.min + box.max) / 2.0f, 0));
    // The margin is the sum of both sides: a box of 200 by 100 gets a frame of 224 by 124, with 12
    // free all round.
    frame->size = box.max - box.min + kMargin;
  }

  // Without this the target would stay above the dimming after the speech has gone. The next
  // showing adds a new panel.
  void OnHide() override {
    Pin::OnHide();
    if (lift) lift->RemoveFromNode();
  }

  Handle<Sprite> frame;

 private:
  static constexpr float kMargin = 24;
  Handle<Panel> lift;
};

// `side` is 1 with the tutor on the right and -1 on the left. The bubble moves 210 away from him,
// and the tail sits just past its edge on his side, at 560 + 28. The name tag stays at the left
// end either way.
Node& AddBubble(Node& stage, float y, float height, float side) {
  Node& bubble = AddGroup(stage, "Bubble", {-side * kBubbleX, y});
  PopIn(bubble, 0.08f);
  AddShadow(bubble, {0, 0, kBubbleWidth, height}, 30);
  AddImage(bubble, {side * (kBubbleWidth / 2 + 28), -44, 64}, "Tutor_BubbleTail").mirrorX = side > 0;
  AddBox(bubble, {0, 0, kBubbleWidth, height}, kWhite, 40);
  Sprite& tag = AddSlantedBox(bubble, {170 - kBubbleWidth / 2, height / 2 + 6, 250, 60}, kOrange);
  AddText(tag, {0, 0, 220}, kTextName, kNumber.In(kInk));
  return bubble;
}

// Returned hidden, for the step to show when a touch may end the speech. The fade replays on each
// showing.
Node& AddContinueMark(Node& bubble, float height) {
  Sprite& mark = Named("Continue", AddSlantedBox(bubble, {kBubbleWidth / 2 - 260, -height / 2 - 8, 440, 68}, kLime));
  AddText(mark, {-52, 0, 290}, kTextContinue, kNumber.In(kInk).Scaled(0.9f));
  AddKey(mark, {152, 0}, "Enter", kWhite);
  mark.GetNode().Add<AlphaTween>(0, 1, 0.15f).PlayOnEveryShow();
  Pulse(mark);
  return Hidden(mark).GetNode();
}

}  // namespace

// Cover and stage get panels two orders apart, which leaves the order between them for lifted
// targets. The text starts empty, and callers pass the label on to their step.
Speech AddSpeech(NodeRef parent, SpeechLook look) {
  Node& root = AddGroup(parent, "Speech");
  root.Add<Panel>().order = kTutorialOrder;
  Sprite& cover = AddCover(root, kInk.WithAlpha(look.dimming));

  Node& stage = AddGroup(root, "Stage");
  stage.Add<Panel>().order = kSpeechOrder;
  const float side = look.tutorOnRight ? 1 : -1;
  // The feet go 440 below the bubble's middle, but no lower than -535. A bubble at 120 puts them
  // at -320, while one at -300 would give -740 and is held at -535.
  Node& place = AddGroup(stage, "Tutor", {side * kTutorX, std::max(look.y - 440, kLowestFeet)});
  SlideIn(place, {side * 120, 0});
  Sprite& tutor = AddImage(place, {}, Get_MrLeePose(static_cast<int>(look.pose)));
  tutor.mirrorX = look.tutorOnRight;
  // He breathes, from his feet up.
  tutor.pivot.y = 0;
  tutor.GetNode()
      .Add<ScaleTween>(Vec3(1), Vec3(0.994f, 1.016f, 1), 1.1f)
      .Easing(Ease::InOutSine)
      .Loop(Looping::PingPong);

  Node& bubble = AddBubble(stage, look.y, look.height, side);
  TextLabel& text = AddText(bubble, {52 - kBubbleWidth / 2, 0, kBubbleWidth - 104, look.height - 70}, "", kSpoken);
  return {root, cover, stage, tutor, bubble, text};
}

// The tap area is added after the shield and so lies over it. The step holds the area and can
// switch it off, and the shield then still takes the touches.
Speech AddStepSpeech(SpeechStep& step, SpeechLook look) {
  const Speech speech = AddSpeech(step, look);
  step.mrLeeSpeech = speech.text;
  step.skipObj = AddContinueMark(speech.bubble, look.height);
  // Until the touch is wanted, this keeps it from what a spotlight has lifted.
  Named("Shield", AddGroup(speech.stage, "", {0, 0, speech.cover.size.x, speech.cover.size.y})).Add<TouchArea>();
  step.buttonCollider =
      AddTapArea(speech.stage, {0, 0, speech.cover.size.x, speech.cover.size.y}, HANDLER(step, Button_NextTutorial));
  step.buttonCollider->key = Key::Enter;
  return speech;
}

// Returns the edge node, not the plate, so hiding it hides the whole reminder. The panel on the
// plate sets its order apart from that of the step around it.
Node& AddReminder(NodeRef parent, int textId, float below) {
  constexpr Vec2 kSize{760, 112};
  Node& reminder = AddEdge(parent, edge::kTop);
  reminder.name = "Reminder";
  Node& plate = AddGroup(reminder, "Plate", {30, -below});
  plate.Add<Panel>().order = kReminderOrder;
  PopIn(plate);
  AddShadow(plate, {0, 0, kSize.x, kSize.y}, 20);
  AddBox(plate, {0, 0, kSize.x, kSize.y}, kWhite, 32);
  AddImage(plate, {-kSize.x / 2, 6, 156}, "Tutor_Face");
  AddText(plate, {36, 0, kSize.x - 130, kSize.y - 12}, textId, kStrong.In(kSlate).Scaled(1.1f));
  return reminder;
}

// The dark box is 50 high and the face 40, raised by 2. That leaves 7 of the edge below and 3
// above, which makes the key look thick.
Sprite& AddKey(NodeRef parent, Spot spot, const std::string& legend, Color face) {
  const float width = IsArrowKey(legend) ? 52 : 96;
  Sprite& edge = Named("Key", AddBox(parent, {spot.x, spot.y, width + 6, 50}, kInk, 11));
  AddBox(edge, {0, 2, width, 40}, face, 8);
  AddKeyLegend(edge, {0, 2}, legend, 26, width - 8, kCaption.In(kInk));
  return edge;
}

Node& AddFinger(NodeRef parent, Spot spot) {
  Node& finger = AddGroup(parent, "Finger", spot);
  Node& ripple = AddImage(finger, {0, 0, 150}, "Ring", kLime).GetNode();
  // The ripple grows from 45 to 195 wide while it fades. Both tweens last half a second, so they
  // start over together.
  ripple.Add<ScaleTween>(Vec3(0.3f), Vec3(1.3f), 0.5f).Loop(Looping::Restart);
  ripple.Add<AlphaTween>(1, 0, 0.5f).Easing(Ease::InQuad).Loop(Looping::Restart);
  Node& wrist = finger.AddChild("Wrist", {16, -150, 0});
  // The picture hangs on the wrist, 150 below the spot, so the turn swings the fingertip onto the
  // spot.
  wrist.Add<RotationTween>(-28, 0, 0.25f).Easing(Ease::OutBack);
  AddImage(wrist, {0, 72}, "Tutor_Finger");
  return finger;
}

Node& AddPin(NodeRef parent, FindTarget find) { return AddGroup(parent, "Pin").Add<Pin>(std::move(find)).GetNode(); }

// Ring and frame go under the root rather than the stage, so they lie below the lifted target and
// show around it.
void AddSpotlight(const Speech& speech, FindTarget find, float ringWidth) {
  Node& node = AddGroup(speech.root, "Spotlight");
  Spotlight& spotlight = node.Add<Spotlight>(std::move(find));
  if (ringWidth > 0) {
    Pulse(AddImage(node, {0, 0, ringWidth + 22}, "RingThin", kLime));
    AddImage(node, {0, 0, ringWidth + 4}, "RingThin", kLime);
  } else {
    spotlight.frame = AddOutline(node, {}, kLime, 30);
  }
}

}  // namespace content::tutor
