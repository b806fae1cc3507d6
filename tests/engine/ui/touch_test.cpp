/*
 * Drives the interface with touches and keys pushed into the run's Input, then compares what the
 * handlers heard. Touch takes a point in canvas units, converts it to screen pixels and steps one
 * frame; Drag and Tap are built from it. Handlers write to a Recorder on the canvas, and Heard
 * empties it, so each comparison covers what happened since the last one.
 */
#include <gmock/gmock.h>

#include "engine/ui/bar.h"
#include "engine/ui/inspect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder : Component {
  void Note(std::string what) { heard.push_back(what); }
  void Button_Node(Node& node) { heard.push_back(node.name); }
  std::vector<std::string> heard;
};

class TouchTest : public testing::Test {
 protected:
  TouchTest() { canvas.Add<Canvas>(); }

  // A full click records three entries: "name down", "name up" and then the bare name.
  Button& AddButton(Node& parent, std::string name, Vec2 at = Vec2(0)) {
    Button& button = parent.AddChild(name, Vec3(at, 0)).Add<Button>(Vec2(200, 100));
    return button.OnPress(HANDLER(log, Note, name + " down"))
        .OnRelease(HANDLER(log, Note, name + " up"))
        .OnClick(HANDLER(log, Button_Node, button.GetNode()));
  }
  void Touch(TouchPhase phase, Vec2 point, int finger = 0) {
    RunWide<Input>().Push(TouchEvent{finger, phase, CanvasToScreen(point)});
    run.Step();
  }
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Touch(TouchPhase::Began, from);
    // The moves are spread evenly over the frames, so fewer frames mean a faster drag. Tap passes
    // 0 and gets no moves at all.
    for (int i = 1; i <= frames; ++i) Touch(TouchPhase::Moved, Mix(from, to, 1.0f * i / frames));
    Touch(TouchPhase::Ended, to);
  }
  void Tap(Vec2 point) { Drag(point, point, 0); }
  void Type(Key key) {
    // Press and release arrive in the same frame, and the key must still count as a full press.
    for (const bool down : {true, false}) RunWide<Input>().Push(KeyEvent{key, down});
    run.Step();
  }
  std::vector<std::string> Heard() { return std::exchange(log.heard, {}); }

  engine::Run run;
  Node& canvas = CreateNode("Canvas");
  Recorder& log = canvas.Add<Recorder>();
};

TEST_F(TouchTest, FingersWorkAtOnceAndClickOnlyWhereTheyLift) {
  AddButton(canvas, "a", {-300, 0});
  AddButton(canvas, "b", {300, 0});
  Touch(TouchPhase::Began, {-300, 0}, 1);
  Touch(TouchPhase::Began, {300, 0}, 2);
  Touch(TouchPhase::Ended, {300, 0}, 1);
  Touch(TouchPhase::Ended, {310, 0}, 2);
  // Finger 1 went down on a and lifted over b, so a hears its release but neither button gets a
  // click from it. Finger 2 moved by 10 and stayed inside b.
  EXPECT_THAT(Heard(), ElementsAre("a down", "b down", "a up", "b up", "b"));
}

TEST_F(TouchTest, CoveredHiddenOrDisabledButtonsIgnoreFingerAndKey) {
  Node& cover = canvas.AddChild("Cover");
  cover.Add<Panel>(kCanvasSize).order = 1;
  cover.Add<TouchArea>();
  Button& button = AddButton(canvas, "a");
  button.key = Key::Space;
  const auto answers = [&] {
    const auto items = VisibleItems();
    const bool tappable = std::any_of(items.begin(), items.end(), [](auto& item) { return item.tappable; });
    Tap({0, 0});
    Type(Key::Space);
    const std::size_t calls = Heard().size();
    // The tap and the key give three entries each, so 6 or nothing. VisibleItems has to agree with
    // what really happens.
    EXPECT_EQ(calls, tappable ? 6u : 0u);
    return tappable;
  };
  EXPECT_FALSE(answers());
  cover.SetActive(false);
  EXPECT_TRUE(answers());
  button.SetInteractable(false);
  EXPECT_FALSE(answers());
  button.SetInteractable(true);
  button.GetNode().SetActive(false);
  EXPECT_FALSE(answers());
}

TEST_F(TouchTest, UnnamedButtonTakesItsHandlersName) {
  Button& button = canvas.AddChild("").Add<Button>(Vec2(100));
  button.OnClick(HANDLER(Handle<Recorder>(log), Button_Node, canvas));
  EXPECT_EQ(button.GetNode().name, "Button_Node");
}

TEST_F(TouchTest, OneToggleOfAGroupIsOn) {
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 2; ++i) {
    toggles.push_back(&canvas.AddChild("", kRight * 300.0f * float(i)).Add<Toggle>(Vec2(100)));
    toggles[i]->OnChange(HANDLER(log, Note, std::to_string(i))).group = canvas;
  }
  toggles[0]->SetOnWithoutNotify(true);
  Tap({0, 0});
  // Neither setting the toggle silently nor tapping one that is already on is reported.
  EXPECT_THAT(Heard(), IsEmpty());
  Tap({300, 0});
  // The toggle that goes off is reported before the one that comes on.
  EXPECT_THAT(Heard(), ElementsAre("0", "1"));
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[1]->IsOn());
}

TEST_F(TouchTest, ScrollViewTakesOverDragsClipsTouchesAndStaysWithinItsEnds) {
  Node& view = canvas.AddChild("View");
  view.Add<Panel>(Vec2(200, 300)).clips = true;
  Node& content = view.AddChild("Content");
  content.Add<Grid>(Vec2(200, 100), 1);
  ScrollView& scroll = view.Add<ScrollView>(content, Axis::Vertical);
  for (int i = 0; i < 20; ++i) AddButton(content, std::to_string(i)).GetNode().Add<Widget>(Vec2(200, 100));
  run.StepSeconds(1);
  // Twenty cells of 100 make 2000, less the 300 that the view shows.
  EXPECT_EQ(scroll.MaxOffset(), 1700);
  Tap({0, -200});
  Tap({0, 100});
  Drag({0, -100}, {0, 0});
  // The tap at y -200 lies outside the clipped view, which ends at -150. The drag begins on button
  // 2, which gets its release but no click once the view takes over.
  EXPECT_THAT(Heard(), ElementsAre("0 down", "0 up", "0", "2 down", "2 up"));
  run.StepSeconds(3);
  EXPECT_GT(scroll.Offset(), 150) << "momentum";

  Drag({0, 100}, {0, -500});
  run.StepSeconds(3);
  // The drag pulls far past the start, so the view has to come back to exactly 0.
  EXPECT_EQ(scroll.Offset(), 0);

  bool arrived = false;
  scroll.CenterOn(content.Children()[10]->Position(), [&] { arrived = true; });
  run.StepSeconds(2);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(scroll.CenteredChild()->name, "10");
  scroll.centersOnChild = true;
  // Child 11 is centred at offset 1000. After the slow drag the view must settle on it again
  // instead of stopping between two children.
  scroll.SetOffset(1000);
  Drag({0, 0}, {0, 70}, 60);
  run.StepSeconds(2);
  EXPECT_NEAR(content.Children()[11]->Position().y, 0, 0.01f);
}

TEST_F(TouchTest, ObjectsArePickedNearestFirstUnlessCoveredOrSwiped) {
  Node& eye = CreateNode("Eye");
  eye.Add<Camera>();
  CameraPicking& picking = eye.Add<CameraPicking>();
  Node& world = CreateNode("World");
  world.AddChild("far", {0, 0, 10}).Add<Pickable>(Vec3(0), Vec3(8)).OnClick(HANDLER(log, Note, "far"));
  world.AddChild("near", {0, 0, 4}).Add<Pickable>(Vec3(0), 0.5f).OnClick(HANDLER(log, Note, "near"));
  Tap({0, 0});
  Tap({150, 150});
  Drag({300, 0}, {400, 0});
  // A disabled button still covers what lies behind it, so the next tap reaches no object.
  AddButton(canvas, "a").SetInteractable(false);
  Tap({0, 0});
  picking.SetEnabled(false);
  Tap({300, 0});
  // The first tap goes to the nearer object, and the second passes beside it and hits the far one.
  // The swipe, the covered tap and the tap with picking disabled add nothing.
  EXPECT_THAT(Heard(), ElementsAre("near", "far"));
}

}  // namespace
}  // namespace engine
