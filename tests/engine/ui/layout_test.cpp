/*
 * Steps a run and checks where canvas nodes end up: anchored to a corner, placed in a grid,
 * following a world target, or moved by a tween. Layout happens during a step, so each change to
 * the window, a cell or a target is followed by one before positions are read.
 */
#include "engine/ui/layout.h"

#include <gtest/gtest.h>

#include "engine/ui/widget_tween.h"
#include "engine/ui/world.h"

namespace engine {
namespace {

TEST(Layout, AnchorsFollowTheWindowAndTheCanvasAlwaysFits) {
  engine::Run run;
  Node& canvas = CreateNode("Canvas");
  canvas.Add<Canvas>();
  Node& corner = canvas.AddChild("Corner");
  corner.Add<Anchor>(edge::kTopRight);
  // One window is narrower than 16:9 and the other wider, so the spare room falls on a different
  // axis each time. The corner may move outwards but not inside 960 by 540.
  for (const Vec2& screen : {Vec2(1024, 768), Vec2(2520, 1080)}) {
    run.screenSize = screen;
    run.Step();
    EXPECT_LT(Length(CanvasToScreen(corner.Position()) - Vec2(screen.x, 0)), 0.01f);
    EXPECT_GT(corner.Position().x, 959.9f);
    EXPECT_GT(corner.Position().y, 539.9f);
  }
}

TEST(Layout, GridClosesTheGapOfAHiddenCell) {
  engine::Run run;
  Node& node = CreateNode("Grid");
  node.Add<Grid>(Vec2(100, 50), 2).origin = edge::kTopLeft;
  for (int i = 0; i < 3; ++i) node.AddChild("Cell");
  run.Step();
  // Cell 2 starts the second row, centred at (50, -75). With cell 0 hidden it counts as the second
  // cell and moves up to (150, -25).
  EXPECT_EQ(node.Children()[2]->LocalPosition(), Vec3(50, -75, 0));
  node.Children()[0]->SetActive(false);
  run.Step();
  EXPECT_EQ(node.Children()[2]->LocalPosition(), Vec3(150, -25, 0));
}

TEST(Layout, FollowerStaysOverItsTargetAndHidesBehindTheCamera) {
  engine::Run run({.screenSize = {1024, 768}});
  const Camera& camera = CreateNode("Eye").Add<Camera>();
  Node& target = CreateNode("Target");
  // The group's offset must be cancelled out, or the follower would land 300 and 200 units away
  // from its target.
  Node& follower = CreateNode("Canvas").Add<Canvas>().GetNode().AddChild("Group", {300, 200, 0}).AddChild("Name");
  const Widget& widget = follower.Add<Widget>();
  follower.Add<FollowTarget>(&target, kUp);
  target.SetPosition({2, 0, -10});
  run.Step();
  EXPECT_EQ(widget.alpha, 0);
  target.SetPosition({2, 0, 10});
  run.Step();
  EXPECT_EQ(widget.alpha, 1);
  EXPECT_LT(Length(CanvasToScreen(follower.Position()) - Vec2(camera.WorldToScreen({2, 1, 10}))), 0.01f);
}

TEST(WidgetTween, TurnsBackMidwayAndRemembersItsDirection) {
  engine::Run run;
  // Stopping scaled time shows that widget tweens run on real time.
  SetTimeScale(0);
  Node& node = CreateNode("Panel");
  WidgetTween& tween = node.Add<PositionTween>(Vec3(0), kRight * 60.0f, 1.0f).Easing(Ease::Linear);
  int finishes = 0;
  tween.onFinished.Connect(node, [&] { ++finishes; });
  tween.PlayForward();
  run.Step(40);
  tween.PlayReverse();
  run.Step(10);
  // The tween covers one unit per frame: 40 forward and 10 back leave 30.
  EXPECT_NEAR(node.LocalPosition().x, 30, 0.01f);
  run.Step(60);
  EXPECT_EQ(node.LocalPosition().x, 0);
  EXPECT_FALSE(tween.IsForward());
  // The forward run was interrupted, so just the arrival back at 0 counts.
  EXPECT_EQ(finishes, 1);

  tween.PlayOnEveryShow();
  run.Step(70);
  EXPECT_TRUE(tween.IsForward());
  node.SetActive(false);
  node.SetActive(true);
  run.Step(5);
  // Showing the node again restarts from 0, so five frames give 5 rather than the 60 reached
  // before.
  EXPECT_NEAR(node.LocalPosition().x, 5, 0.01f);
}

}  // namespace
}  // namespace engine
