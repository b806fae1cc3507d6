/*
 * Plays small clips through state machines on a four-bone model and checks states, events and
 * poses. A test fills the machine first and then calls Start, which adds the animator, listens to
 * its events and takes the first step. Events and the Recorder's entries go into one log, so their
 * order relative to each other can be checked.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/skeleton.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

using testing::ElementsAre;

// A key starts with its time in seconds, and a word after an exclamation mark is an event raised
// there. Without a stated length a clip ends at its last key, so t_once lasts 0.5 seconds.
constexpr const char* kClips = R"(
clip t_low 1 loop
0 Box.pos 0 0 0
0.5 !step
clip t_high 1 loop
0 Box.pos 0 10 0
clip t_once
0 !begin
0.5 Box.pos 4 !end
clip t_grab
0 Hand.on Box 0 0 0.1
1 Hand.free
clip t_held
0 Cup.on Hand
)";

// The log is borrowed and must outlive the state machine's use of this behaviour.
struct Recorder : StateBehaviour {
  explicit Recorder(std::vector<std::string>* log) : log(log) {}
  void OnEnter(Animator&, const StateInfo& state) override { log->push_back("+" + std::string(state.name)); }
  void OnExit(Animator&, const StateInfo& state) override { log->push_back("-" + std::string(state.name)); }
  std::vector<std::string>* log;
};

struct AnimatorTest : testing::Test {
  AnimatorTest() {
    AddClips({"test", kClips});
    Skeleton skeleton;
    skeleton.Add("Box", "", {0, 0, 0});
    skeleton.Add("Arm", "", {0, 1, 0});
    skeleton.Add("Elbow", "Arm", {0, 0.4f, -0.05f});
    skeleton.Add("Hand", "Elbow", {0, -0.2f, 0}).isLimbEnd = true;
    skeleton.Build(model);
  }
  Animator& Start(Posing posing = Posing::EveryFrame) {
    Animator& animator = model.Add<Animator>(machine, posing);
    // Connected before the first step, or the event at time 0 of t_once would be missed.
    animator.onEvent.Connect(model, [this](std::string_view event) { log.emplace_back(event); });
    run.Step();
    return animator;
  }
  Node& Bone(const char* name) { return *model.FindDescendant(name); }

  // First among the members and so destroyed last, after the run and the machine whose recorders
  // point to it.
  std::vector<std::string> log;
  engine::Run run;
  Node& model = CreateNode("Model");
  StateMachine machine;
};

TEST_F(AnimatorTest, TriggersWaitForTheirTransitionAndExitComesBeforeEntry) {
  machine.Add("Once", "t_once").With<Recorder>(&log).To("Low").On("Go").AtEnd();
  machine.Add("Low", "t_low").With<Recorder>(&log).To("Once").On("Go");
  Animator& animator = Start();
  animator.SetTrigger("Go");
  animator.SetTrigger("Unknown");
  // Start's step shows time 0, so 29 more steps at 60 a second reach 29/60, just short of the
  // clip's end at 0.5. The trigger set at the beginning waits until then.
  run.Step(29);
  EXPECT_TRUE(animator.IsIn("Once"));
  run.Step();
  EXPECT_TRUE(animator.IsIn("Low"));
  // Low would also leave on Go, so staying here shows that the first transition used the trigger
  // up. The whole part of the normalized time counts the loops, and the event at 0.5 comes at 0.5
  // and 1.5 but not yet at 2.5.
  run.StepSeconds(2.25f);
  EXPECT_NEAR(animator.State().normalizedTime, 2.25f, 1e-4f);
  model.Destroy();
  run.Step();
  EXPECT_THAT(log, ElementsAre("+Once", "begin", "end", "-Once", "+Low", "step", "step"));
}

TEST_F(AnimatorTest, AFlagFromAnyStateDoesNotRestartItsTarget) {
  machine.Add("Low", "t_low");
  machine.Add("High", "t_high").With<Recorder>(&log);
  machine.FromAnyTo("High").If("Up").Fade(1);
  Start().SetBool("Up", true);
  // The first step starts the fade and 30 more bring it to 0.5 of its 1 second, so Box is halfway
  // between 0 and 10. The flag stays true all along, yet High is entered once.
  run.Step(31);
  EXPECT_NEAR(Bone("Box").LocalPosition().y, 5, 0.01f);
  EXPECT_THAT(log, ElementsAre("+High"));
}

TEST_F(AnimatorTest, BlendsByAParameterAndPosesLazily) {
  machine.Add("Mix").Blend("Height", {{0, "t_low"}, {2, "t_high"}});
  Animator& animator = Start(Posing::WhenRead);
  // A height of 0.5 lies a quarter of the way from 0 to 2, so y is 0.25 * 10 = 2.5, and the extra
  // offset adds 1 to x.
  animator.SetFloat("Height", 0.5f);
  animator.SetExtraOffset("Box", {1, 0, 0});
  run.StepSeconds(1);
  EXPECT_THAT(log, ElementsAre("step"));
  // Events have been raised by now, but the bone keeps its old pose until PoseAnimators runs.
  EXPECT_EQ(Bone("Box").LocalPosition(), Vec3(0));
  PoseAnimators();
  EXPECT_EQ(Bone("Box").LocalPosition(), Vec3(1, 2.5f, 0));
}

TEST_F(AnimatorTest, AHandReachesItsTargetCarriesAPropAndLetsGo) {
  // A turned and scaled model shows any mix-up of local and world space in the reach.
  model.SetLocalPose({5, 0, 3}, FromEuler({0, 70, 0}));
  model.SetLocalScale(Vec3(1.5f));
  const Vec3 handAtRest = Bone("Hand").Position();
  Bone("Box").SetLocalPose({0.2f, 0.8f, 0.5f}, FromEuler({30, 0, 0}));
  Node& prop = model.AddChild("Prop");
  prop.AddChild("Cup");
  // Hand is not below Prop, so the clip has to find it in the model that Prop hangs under.
  prop.Add<Animator>(StateMachine::Playing("t_held"));
  machine.AddClip("t_grab");
  Start();
  EXPECT_LT(Distance(Bone("Hand").Position(), Bone("Box").ToWorld({0, 0, 0.1f})), 1e-3f);
  EXPECT_LT(Distance(Bone("Hand").Up(), Bone("Box").Up()), 1e-3f);
  EXPECT_LT(Distance(Bone("Cup").Position(), Bone("Hand").Position()), 1e-4f);
  EXPECT_LT(Bone("Elbow").Position().y, Bone("Hand").Position().y);
  // Past the key at 1 second that frees the hand, which must then be back where it was before the
  // animator started.
  run.StepSeconds(1.1f);
  EXPECT_LT(Distance(Bone("Hand").Position(), handAtRest), 1e-4f);
}

TEST_F(AnimatorTest, WhatIsMissingIsLoggedByNameAndTheRestPlays) {
  LogCapture capture;
  machine.AddClip("t_held");
  machine.AddClip("t_nothing");
  Start().Play("Nowhere");
  // The missing clip is reported before the missing bone, although t_held was added first.
  EXPECT_THAT(capture.errors,
              ElementsAre(testing::HasSubstr("t_nothing"), testing::HasSubstr("Cup"), testing::HasSubstr("Nowhere")));
}

}  // namespace
}  // namespace engine
