// The tutor's introduction in the select scene, and his call to pick a rider.
#include "content/screens/tutorial/tutor.h"
#include "content/screens/tutorial/tutorial.h"
#include "engine/ui/world.h"
#include "game/frontend/character_select.h"
#include "game/tutorial/select_steps.h"

namespace content {
namespace {

using namespace tutor;

constexpr int kTextIntroduction = 60020000;

class Countdown : public WidgetTween {
 public:
  using WidgetTween::WidgetTween;
  void Apply(float eased) override { GetNode().Get<Sprite>()->fillAmount = 1 - eased; }
};

SelectSceneMrLee& AddIntroduction(Node& screen) {
  auto& step = AddStep<SelectSceneMrLee>(screen, "SelectSceneMrLee");
  const Speech speech = AddSpeech(step, {.pose = Pose::Waving, .y = 60, .dimming = 0, .height = 340});
  step.speechKey = kTextIntroduction;
  step.mrLeeImg = speech.tutor;
  step.mrLeeSpeech = speech.bubble;
  step.mrSpeedLabel = speech.text;
  speech.text.GetNode().Add<AlphaTween>(1, 0, 0.5f);
  // Shows that the speech goes on by itself, since a touch here would skip far more than it.
  Sprite& time = AddImage(speech.bubble, {470, -100, 76}, "Ring", kOrange);
  time.fill = Fill::CounterClockwise;
  time.GetNode().Add<Countdown>(step.timer).Easing(Ease::Linear).PlayOnEveryShow();
  AddImage(speech.bubble, {470, -100, 40}, "icon:timer-sand", kSlate);

  // The backdrop goes by the size of the widget above it.
  speech.root.Add<Stretch>();
  step.tutorialBack = AddBackdrop(speech.root);
  step.tutorialBackWhite = Named("White", AddCover(speech.root, kWhite)).GetNode();
  PopIn(AddImage(*step.tutorialBackWhite, {0, 0, 1000}, "CragfallLogo"), 0.2f);
  return step;
}

}  // namespace

void AddSelectTutorial(Node& root, Node& screen, Vorlane::CharacterSelect& select) {
  SelectSceneMrLee& introduction = AddIntroduction(screen);
  introduction.onSkipped.Connect(select, [&select] { select.exitButton->SetActive(true); });
  Vorlane::CharacterSelect::OnTutorialWanted().Connect(
      introduction, [&introduction](Vorlane::CharacterSelect&) { introduction.GetNode().SetActive(true); });

  auto& pick = AddStep<TutoCharacterSelect00>(screen, "TutoCharacterSelect00");
  AddStepSpeech(pick, {.pose = Pose::Pointing, .y = -330, .dimming = 0.15f, .tutorOnRight = true});
  pick.activeArrows = select.tutorialCharacterArrows;
  pick.physicsRaycaster = root.GetInTree<CameraPicking>();
  introduction.nextTutorialElement = pick.GetNode();
}

}  // namespace content
