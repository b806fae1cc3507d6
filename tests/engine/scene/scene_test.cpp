/*
 * Covers a node's life, the order within a frame, routines, tweens, parenting and scene loading.
 * Most tests step a Run by whole frames and compare either a trace of hook names or exact frame
 * numbers. A frame lasts 1/60 s of real time, and timeScale stretches whatever waits on scaled
 * time, so each expected number can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"

namespace engine {
namespace {

using testing::ElementsAre;

class SceneTest : public testing::Test {
 protected:
  // Writes "node.hook " into a string owned by the test, so one comparison checks which hooks ran
  // and in what order.
  struct Probe : Component {
    Probe(std::string& trace, int priority = 0) : trace(trace), priority(priority) {}
    void Note(const char* hook) { trace += GetNode().name + "." + hook + " "; }
    void OnCreate() override { Note("create"); }
    void OnShow() override { Note("show"); }
    void OnHide() override { Note("hide"); }
    void OnStart() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
    int StartPriority() const override { return priority; }
    std::string& trace;
    int priority;
  };

  std::string Take() { return std::exchange(trace, ""); }

  // Declared before the run and so destroyed after it: a hook called while the run is torn down
  // still has a string to write to.
  std::string trace;
  engine::Run run;
};

TEST_F(SceneTest, HooksWaitForTheWholeTemplateAndForTheNodeToBeShown) {
  RegisterTemplate("Things/a", [this](Node& a) {
    a.Add<Probe>(trace, 1);
    a.AddChild("b").Add<Probe>(trace);
    a.AddChild("c").Add<Probe>(trace).GetNode().SetActive(false);
    trace += "wired ";
  });
  const Handle<Node> a = Instantiate("Things/a");
  // "wired" comes first because no hook runs until the template function has returned. Node c was
  // switched off inside it, so it gets no hook, not even create.
  EXPECT_EQ(Take(), "wired a.create b.create a.show b.show ");
  run.Step();
  // The lower StartPriority goes first: b has 0 and a has 1.
  EXPECT_EQ(Take(), "b.start a.start ");
  EXPECT_EQ(FindNode("c"), nullptr);

  a->FindChild("b")->SetActive(false);
  a->FindChild("c")->SetActive(true);
  a->Destroy();
  // Hiding and showing act at once, and c is created on its first showing. Destroy waits for the
  // next step, so it adds nothing here and the handle stays valid.
  EXPECT_EQ(Take(), "b.hide c.create c.show ");
  ASSERT_TRUE(a);
  run.Step();
  // The doomed nodes still get their part of the frame, hence c.start. Then parents go before
  // children, and b is not hidden a second time.
  EXPECT_EQ(Take(), "c.start a.hide a.destroy b.destroy c.hide c.destroy ");
  EXPECT_FALSE(a);
}

TEST_F(SceneTest, AFrameKeepsItsOrderAndPhysicsFollowsScaledTime) {
  struct Ticker : Probe {
    using Probe::Probe;
    void OnFixedUpdate() override { trace += "fixed "; }
    void OnUpdate() override { trace += "update "; }
    void OnLateUpdate() override { trace += "late "; }
  };
  Ticker& ticker = CreateNode("t").Add<Ticker>(trace);
  run.On(Phase::PhysicsEvents).Connect(ticker, [&] { trace += "events "; });
  run.On(Phase::Animation).Connect(ticker, [&] { trace += "animation "; });
  ticker.CallAfter(0, [&] { trace += "call "; });
  Take();
  run.Step();
  EXPECT_EQ(Take(), "t.start fixed events update call animation late ");
  run.timeScale = 0.5f;
  run.Step(2);
  // At half speed two frames hold one fixed step, which falls in the second. The events phase runs
  // in both regardless.
  EXPECT_EQ(Take(), "events update animation late fixed events update animation late ");
}

Routine Inner(std::vector<std::int64_t>& frames) {
  co_yield RealSeconds(0.1f);
  frames.push_back(Run::Current().Frame());
}

Routine Outer(std::vector<std::int64_t>& frames) {
  frames.push_back(Run::Current().Frame());
  co_yield Seconds(0.1f);
  frames.push_back(Run::Current().Frame());
  Routine inner = Inner(frames);
  // Waits until the inner routine has finished; it is a local, so it lives in this routine's own
  // frame.
  co_yield inner;
  co_yield Frames(2);
  frames.push_back(Run::Current().Frame());
  co_yield NextFrame();
  frames.push_back(-1);
}

TEST_F(SceneTest, RoutinesWaitOnTheirOwnClocksAndStopWithTheNodeWhileCallsGoOn) {
  Component& owner = CreateNode("n").Add<Component>();
  std::vector<std::int64_t> frames;
  int calls = 0;
  run.timeScale = 0.5f;
  const Handle<Task> routine = owner.StartRoutine(Outer(frames));
  owner.CallEvery(0.25f, 0.25f, [&] { ++calls; });
  run.Step(20);
  owner.GetNode().SetActive(false);
  run.Step(40);
  // Seconds(0.1) at half speed takes 12 frames, RealSeconds(0.1) takes 6 more and Frames(2) takes
  // 2. The node is hidden before frame 21, so -1 is never added.
  EXPECT_THAT(frames, ElementsAre(0, 12, 18, 20));
  EXPECT_FALSE(routine);
  // A scaled 0.25 s is 30 frames, so calls fall on frames 30 and 60, both after the node was
  // hidden.
  EXPECT_EQ(calls, 2);
  owner.GetNode().Destroy();
  run.Step(60);
  EXPECT_EQ(calls, 2);
}

TEST_F(SceneTest, TweensArriveExactlyAndPassThroughTheirPath) {
  Node& node = CreateNode("n");
  bool arrived = false;
  TweenPath(node, {{3, 0, 0}, {3, 0, 1}}, 1).Then([&] { arrived = true; });
  run.Step(45);
  // The path is 3 + 1 units long, so 45 of 60 frames at even speed end exactly at the corner.
  EXPECT_LT(Distance(node.Position(), {3, 0, 0}), 1e-3f);
  run.Step(15);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(node.Position(), Vec3(3, 0, 1));

  run.timeScale = 0;
  TweenScale(node, Vec3(2), 0.5f).Easing(Ease::OutBack).After(0.5f).InRealTime();
  // The delay and the tween take 30 real frames each. OutBack overshoots its target on the way, so
  // the last frame must set the exact value.
  run.Step(29);
  EXPECT_EQ(node.LocalScale(), Vec3(1));
  run.Step(31);
  EXPECT_EQ(node.LocalScale(), Vec3(2));
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndCanLeaveItInPlace) {
  Node& parent = CreateNode("parent");
  Node& child = parent.AddChild("child", {0, 0, 1});
  const auto version = child.PlaceVersion();
  parent.SetEuler({0, 90, 0});
  parent.SetLocalScale(Vec3(2));
  EXPECT_NE(child.PlaceVersion(), version);
  child.SetParent(nullptr, KeepPlace::World);
  parent.SetPosition({9, 9, 9});
  // A turn of 90 degrees and a scale of 2 carry (0, 0, 1) to (2, 0, 0). Leaving with
  // KeepPlace::World writes both into the child, so the parent's later move has no effect.
  EXPECT_LT(Distance(child.Position(), {2, 0, 0}), 1e-5f);
  EXPECT_EQ(child.LocalScale(), Vec3(2));
}

TEST_F(SceneTest, AHeldLoadIsCompletedByALoadOnTopAndDiscardedByALoadAlone) {
  for (const char* name : {"Menu", "Base", "Course"}) RegisterScene(name, [](Node&) {});
  Scenes& scenes = run.Get<Scenes>();
  const Handle<Node> kept = CreateNode("kept"), lost = CreateNode("lost");
  kept->KeepAcrossScenes();

  const auto held = LoadSceneAsync("Base");
  held->allowActivation = false;
  run.Step(60);
  // A held load stops at 0.9 and leaves the old nodes alone until it is activated.
  EXPECT_EQ(held->progress, 0.9f);
  EXPECT_TRUE(lost);
  LoadScene("Course", LoadMode::OnTop);
  run.Step();
  // Loading on top first completes the held load, which replaces lost, and then adds its own
  // scene.
  EXPECT_THAT(scenes.LoadedNames(), ElementsAre("Base", "Course"));
  EXPECT_TRUE(held->isDone && kept && !lost);

  LoadSceneAsync("Base");
  LoadScene("Menu");
  run.Step(60);
  // Here the pending load is dropped, because a scene loaded alone replaces everything before it.
  EXPECT_THAT(scenes.LoadedNames(), ElementsAre("Menu"));

  LogCapture log;
  LoadScene("Nowhere");
  run.Step();
  EXPECT_THAT(log.errors, ElementsAre("missing scene \"Nowhere\""));
  EXPECT_THAT(scenes.LoadedNames(), ElementsAre("Menu"));
}

}  // namespace
}  // namespace engine
