/*
 * Exercises three parts that run over many frames: a selection popup that locks its scene, a box
 * that flies along waypoints and a node that turns towards set angles. Each test sets its part up
 * by hand and then steps the engine until the timed result is due.
 */
#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "game/dormant/interface/developer_aids.h"
#include "game/dormant/interface/game_center_select_popup.h"

namespace game {
namespace {

TEST(GameCenterSelect, HoldsTheScreenUntilASecondAfterTheChoice) {
  engine::Run run;
  // The popup switches between a plain and an "_on" picture for each choice, so all four must be
  // registered.
  for (const char* name : {"01", "01_on", "02", "02_on"}) {
    RegisterSprite(std::string("Gcenter1_merchin") + name, Vec2(1), [] { return Image(); });
  }
  BaseScene& scene = CreateNode("Scene").Add<BaseScene>();
  Node& node = CreateNode("Popup");
  // The node stays inactive until the fields are filled, because activating it already highlights
  // the first choice.
  node.SetActive(false);
  auto& popup = node.Add<GameCenterSelectPoup>();
  popup.mParentScene = scene;
  popup.objTrick = node.AddChild("Trick").Add<Sprite>();
  popup.objSlarum = node.AddChild("Slalom").Add<Sprite>();

  node.SetActive(true);
  EXPECT_EQ(popup.objTrick->SpriteName(), "Gcenter1_merchin01_on");
  popup.Progress_EventStart(PSKEY_LIST::PSKEY_RIGHT);
  EXPECT_EQ(popup.objSlarum->SpriteName(), "Gcenter1_merchin02_on");
  popup.Progress_EventStart(PSKEY_LIST::PSKEY_O);
  run.StepSeconds(0.9f);
  EXPECT_TRUE(scene.bScreenLock);
  // This brings the total to 1.1 s after the choice, just past the one second lock.
  run.StepSeconds(0.2f);
  EXPECT_FALSE(scene.bScreenLock);
}

TEST(FlyingBox, HidesAtItsLastWaypointAndCanFlyAgain) {
  engine::Run run;
  Node& node = CreateNode("Box");
  FlyBox& box = node.Add<FlyBox>();
  for (int flight = 0; flight < 2; ++flight) {
    box.InitOBJ();
    int frames = 0;
    // The limit of 1000 frames ends the loop if the box never hides.
    for (; box.IsShown() && frames < 1000; ++frames) run.Step();
    EXPECT_NEAR(frames, 423, 2);
    EXPECT_EQ(node.Position(), FlyBox::waypoints.back());
  }
}

TEST(OrientationAid, SettlesOnItsAngles) {
  engine::Run run;
  Node& node = CreateNode("Aid");
  node.Add<game::Test>().po = {20, 45, 0};
  node.SetLocalEuler({89, 0, 0});
  run.StepSeconds(2);
  // The factor (1, 1, 0) drops the z angle from the comparison.
  EXPECT_LT(Distance(node.LocalEuler() * Vec3(1, 1, 0), {20, 45, 0}), 0.1f);
}

}  // namespace
}  // namespace game
