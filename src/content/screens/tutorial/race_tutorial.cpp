// The race tutorial's template, and its course with the triggers that start the steps.
#include "content/courses/course.h"
#include "content/screens/tutorial/tutor.h"
#include "content/screens/tutorial/tutorial.h"
#include "engine/scene/scenes.h"
#include "game/dormant/tutorial/spare_race_steps.h"
#include "game/race/hud/player_ui.h"
#include "game/tables/scene_keys.h"
#include "game/tutorial/race_manager.h"
#include "game/tutorial/race_steps.h"

namespace content {
namespace {

using namespace tutor;
using enum PLAYSCENE_TUTO;

// Text keys for the two reminders that ask the player to act.
constexpr int kTextHoldJump = 60020002, kTextYourTurn = 60020003;
// AddTimedSpeech stores these in its steps instead of showing them itself.
constexpr int kOlderTextSteer = 60020900, kOlderTextDrift = 60020901;
// High up, clear of the trail and the thumb buttons.
constexpr float kSpeechY = 335, kReminderBelow = 196;
// Ring widths for spotlights. AddSpotlight draws slightly outside them: 220 gives a steady ring of
// 224 and a pulsing one of 242.
constexpr float kLargeButton = 220, kSmallButton = 190;

// Names a button by its member in PlayerUI and reads it only when called. The template can thus be
// built without a HUD, but the panel must exist by the time a pin or spotlight is first arranged.
FindTarget HudButton(Handle<Node> PlayerUI::*button) {
  return [button] { return (race_controls::Get_Panel()->*button).Get(); };
}

// A likeness of a race button with its key, for when the HUD is out of view.
Node& AddButtonPicture(NodeRef parent, Spot spot, std::string_view icon, const std::string& key, Color face = kCard) {
  // The disc is 190 wide, so the key at -98 straddles its lower rim. The steering picture is
  // mirrored for "ArrowRight", which lets one sprite serve both directions. Any other key leaves
  // the icon as drawn.
  Sprite& disc = AddImage(parent, {spot.x, spot.y, 190}, "Disc", face);
  AddImage(disc, {0, 0, 190}, "RingThin");
  AddImage(disc, {0, 0, 100}, icon).mirrorX = key == "ArrowRight";
  AddKey(disc, {0, -98}, key);
  return disc.GetNode();
}

// The opening pair: a welcome with pictures of the steering buttons, then a speech that lights the
// real ones. They are linked directly, so the second needs no trigger on the course.
void AddStartSteps(TutorialMgrPlay& manager) {
  auto& welcome = AddStep<PlaySceneTuto00>(manager, "PlaySceneTuto00");
  const Speech steering = AddStepSpeech(welcome, {Pose::Waving, kSpeechY, 0.3f});
  // Positions count from the bubble's middle. The bubble is 250 high and ends at -125, and the
  // discs reach up to -225, so 100 stays free between them.
  AddButtonPicture(steering.bubble, {190, -320}, "Race_Steer", "ArrowLeft");
  AddButtonPicture(steering.bubble, {420, -320}, "Race_Steer", "ArrowRight");

  auto& braking = AddStep<PlaySceneTuto01>(manager, "PlaySceneTuto01");
  const Speech speech = AddStepSpeech(braking, {Pose::Explaining, kSpeechY});
  AddSpotlight(speech, HudButton(&PlayerUI::leftTouchBtn), kLargeButton);
  AddSpotlight(speech, HudButton(&PlayerUI::rightTouchBtn), kLargeButton);
  AddSpotlight(speech, HudButton(&PlayerUI::brakeTouchBtn), kSmallButton);
  // The speech starts switched off inside its step, so showing the step does not show the speech.
  // The handle lets the step do that.
  braking.speechObj = Hidden(speech.root);

  // The link needs the node of the second step, so both are built before they are joined.
  welcome.nextTutorialElement = braking.GetNode();
  manager.Set_Step(TUTO00, welcome.GetNode());
  manager.Set_Step(TUTO01, braking.GetNode());
}

// Three steps for one jump: the approach, holding the button, and letting go. The course's
// triggers carry the same three values that they are filed under here.
void AddJumpSteps(TutorialMgrPlay& manager) {
  auto& ramp = AddStep<PlaySceneTuto15>(manager, "PlaySceneTuto15");
  const Speech speech = AddStepSpeech(ramp, {Pose::Pointing, kSpeechY, 0.35f});
  AddSpotlight(speech, HudButton(&PlayerUI::jumpTouchBtn), kLargeButton);
  // The pointer sits 110 + 10 above the button's middle, just outside its edge. Its pin belongs to
  // the stage, whose order is higher than that of the lifted button, so the pointer is not
  // covered.
  AddPointer(AddPin(speech.stage, HudButton(&PlayerUI::jumpTouchBtn)), {0, kLargeButton / 2 + 10});

  auto& press = AddStep<PlaySceneTuto16JumpPress>(manager, "PlaySceneTuto16JumpPress");
  AddReminder(press, kTextHoldJump, kReminderBelow);
  // Disc and finger are children of the pin and follow the button wherever the HUD places it.
  Node& held = AddPin(press, HudButton(&PlayerUI::jumpTouchBtn));
  AddImage(held, {0, 0, kLargeButton}, "Disc", kLime.WithAlpha(0.55f));
  AddFinger(held, {50, 30});

  auto& release = AddStep<PlaySceneTuto17JumpRelease>(manager, "PlaySceneTuto17JumpRelease");
  // The release step has nothing of its own to show. It refers back to the press step, which
  // therefore has to be made first.
  release.preTutorialElement = press.GetNode();

  manager.Set_Step(TUTO15, ramp.GetNode());
  manager.Set_Step(TUTO16, press.GetNode());
  manager.Set_Step(TUTO17, release.GetNode());
}

// Shows the keys of a trick one after another. The step is not filed with Set_Step, so it is
// reached through the node returned here, which the explaining step takes as its next.
Node& AddTrickDemonstration(TutorialMgrPlay& manager, Node& next) {
  auto& step = AddStep<PlaySceneTuto1802>(manager, "PlaySceneTuto1802");
  step.nextTutorialElement = next;
  step.mobileUIObject = AddGroup(step, "Fingers");
  step.fingerImgL = AddFinger(AddPin(*step.mobileUIObject, HudButton(&PlayerUI::leftTouchBtn)), {50, 20});
  step.fingerImgR = AddFinger(AddPin(*step.mobileUIObject, HudButton(&PlayerUI::rightTouchBtn)), {50, 20});
  AddSlantedBox(step, {0, 310, 400, 180}, kGlass, 20);
  // Each stage has its own group of icons, all at the same place. Stage 0 has one full icon and
  // one faint, stage 1 has two full, and a stage 2 would have three full.
  for (std::size_t stage = 0; stage < step.skillInputObjs.size(); ++stage) {
    Node& keys = AddGroup(step, "Keys", {0, 310});
    step.skillInputObjs[stage] = keys;
    // At least two icons are made, so the first stage already shows that another key follows. They
    // lie at x = -80 and 80, even about the middle of the box.
    for (std::size_t key = 0; key < std::max<std::size_t>(stage + 1, 2); ++key) {
      Sprite& icon = AddImage(keys, {key * 160.0f - 80, 0, 136}, "Icon_SkillInput");
      icon.alpha = key <= stage ? 1 : 0.2f;
      // Only the stage's newest key shrinks into place. It replays on every show, because the
      // groups are switched on and off.
      if (key == stage) icon.GetNode().Add<ScaleTween>(Vec3(1.5f), Vec3(1), 0.25f).PlayOnEveryShow();
    }
  }
  return step.GetNode();
}

// The chain runs from the explanation through the demonstration to the player's own try. It is
// built from its end, since each step takes the node of the one after it.
void AddTrickSteps(TutorialMgrPlay& manager) {
  auto& trick = AddStep<PlaySceneTuto19Skill>(manager, "PlaySceneTuto19Skill");

  auto& explain = AddStep<PlaySceneTuto18>(manager, "PlaySceneTuto18");
  const Speech speech = AddStepSpeech(explain, {Pose::Explaining, kSpeechY, 0.35f});
  AddSpotlight(speech, HudButton(&PlayerUI::leftTouchBtn), kLargeButton);
  Sprite& combo = AddSlantedBox(speech.bubble, {290, -270, 480, 120}, kSlate, 16);
  // Aligned right, the text has its right edge at x = -4 and reaches to -214. The two icons end at
  // 168 + 46 = 214, so the whole is centred in the box. The text starts empty and is handed to the
  // step.
  explain.skillCommand = AddText(combo, {-4, 0, 210}, "", kHeading.Right());
  for (const float x : {64.0f, 168.0f}) AddImage(combo, {x, 0, 92}, "Icon_SkillInput");
  explain.nextTutorialElement = AddTrickDemonstration(manager, trick.GetNode());

  auto& ownTurn = AddStep<PlaySceneTuto21Booster>(manager, "PlaySceneTuto21Booster");
  AddReminder(ownTurn, kTextYourTurn, kReminderBelow);
  AddPointer(AddPin(ownTurn, HudButton(&PlayerUI::jumpTouchBtn)), {0, kLargeButton / 2});

  manager.Set_Step(TUTO18, explain.GetNode());
  manager.Set_Step(TUTO19, trick.GetNode());
  // This step has no picture or speech. It is made for its behaviour and filed like the others.
  manager.Set_Step(TUTO20, AddStep<PlaySceneTuto20>(manager, "PlaySceneTuto20").GetNode());
  manager.Set_Step(TUTO21, ownTurn.GetNode());
}

void AddEndStep(TutorialMgrPlay& manager) {
  auto& end = AddStep<PlaySceneTuto26TutoEnd>(manager, "PlaySceneTuto26TutoEnd");
  const Speech speech = AddStepSpeech(end, {Pose::Cheering, kSpeechY, 0.25f});
  Node& boost = AddButtonPicture(speech.bubble, {290, -330}, "Race_Boost", "Shift", kOrange);
  // Index 1 puts the gauge above the disc's thin ring but behind the icon and the key, which were
  // added after that ring.
  AddRingGauge(boost, {0, 0, 204}, kAmber).GetNode().SetSiblingIndex(1);
  end.speechObj = speech.root;
  manager.Set_Step(TUTO26, end.GetNode());
}

// Uses AddSpeech rather than AddStepSpeech, so there is no continue mark and no area to tap. The
// group returned is also the step's mobileUIObject, and what a caller adds to it is switched along
// with it.
Node& AddTimedSpeech(TimedRaceSpeech& step, TutorialMgrPlay& manager, int olderText) {
  const Speech speech = AddSpeech(step, {.y = kSpeechY});
  step.drLeeSpeedTextIdx = olderText;
  step.mrLeeImg = speech.tutor;
  step.mrLeeSpeech = speech.text;
  step.tutorialMgrPlay = manager;
  return *(step.mobileUIObject = AddGroup(speech.bubble, "Buttons", {0, -300}));
}

void AddSpareSteps(TutorialMgrPlay& manager) {
  for (const RaceMove& move : RaceMoveStep::Get_Moves()) AddStep<RaceMoveStep>(manager, std::string(move.name), move);
  AddTimedSpeech(AddStep<PlaySceneTuto03>(manager, "PlaySceneTuto03"), manager, kOlderTextSteer);

  auto& drift = AddStep<PlaySceneTuto06>(manager, "PlaySceneTuto06");
  Node& buttons = AddTimedSpeech(drift, manager, kOlderTextDrift);
  Node& left = AddButtonPicture(buttons, {-330, 0}, "Race_Steer", "ArrowLeft");
  Node& right = AddButtonPicture(buttons, {-90, 0}, "Race_Steer", "ArrowRight");
  // The casts hold because Pulse adds a ScaleTween, although it returns the base type. If Pulse
  // used another tween, these two lines would still compile and go wrong when run.
  drift.leftTouchTweenScale = static_cast<ScaleTween&>(Pulse(left));
  drift.rightTouchTweenScale = static_cast<ScaleTween&>(Pulse(right));
  drift.brakeTouchBtnImg = AddButtonPicture(buttons, {150, 0}, "Race_Brake", "ArrowDown");
  drift.brakeTouchBtnImg2 = AddButtonPicture(buttons, {-570, 0}, "Race_Brake", "ArrowDown");
}

// The manager comes first, since the builders hang their steps under it and file them with it.
void BuildTemplate(Node& node) {
  node.Add<Widget>();
  node.Add<Stretch>();
  TutorialMgrPlay& manager = node.Add<TutorialMgrPlay>();
  AddStartSteps(manager);
  AddJumpSteps(manager);
  AddTrickSteps(manager);
  AddEndStep(manager);
  AddSpareSteps(manager);
}

// The course plan must hold a "Triggers" node with a child for each name in the table and one
// called "Retry". The results of FindChild are used without a check.
void BuildTutorialCourse(Node& root, const std::string& name) {
  // TUTO00, TUTO01 and TUTO19 have no trigger. The second is linked to the first, and the trick
  // step follows its demonstration.
  constexpr std::pair<const char*, PLAYSCENE_TUTO> kTriggers[] = {
      {"TUTO15", TUTO15}, {"TUTO16", TUTO16}, {"TUTO17", TUTO17}, {"TUTO18", TUTO18},
      {"TUTO20", TUTO20}, {"TUTO21", TUTO21}, {"TUTO26", TUTO26}};
  Node& course = BuildCourse(root, ReadCoursePlan(name));
  Node& triggers = *course.FindChild("Triggers");
  for (const auto& [trigger, step] : kTriggers) triggers.FindChild(trigger)->Add<PlaySceneTutoTrigger>(step);
  triggers.FindChild("Retry")->Add<PlaySceneTutoTriggerSkill>();
  triggers.name = "Collider_TutorialTrigger";
  // Any other race on this course switches that node off.
  triggers.SetParent(&course.AddChild("TutorialTrigger"));
  course.AddChild(race_controls::kStraightHeadingNode);
}

}  // namespace

void RegisterRaceTutorial() {
  RegisterTemplate(kRaceTutorialTemplate, BuildTemplate);
  const std::string course = KeyEnum::GetKeyValue(KEY_SCENE_LIST::KEY_TUTORIAL_SCENE);
  // The name is captured by value because the scene is built long after this function has
  // returned. It serves both as the scene's name and as that of the course plan.
  RegisterScene(course, [course](Node& root) { BuildTutorialCourse(root, course); });
}

}  // namespace content
