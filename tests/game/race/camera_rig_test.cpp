/*
 * Checks how CameraMgr shares the screen among racers, finds a racer's cameras and takes them all
 * down. The tests fill its public lists by hand, and the order of filling matters: a player number
 * stands for the entry one below it, so Player_Num4 is allCameraList[3]. DestroyAllCamera has to
 * empty all three lists as well as remove the nodes.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/run.h"
#include "engine/scene/scenes.h"
#include "game/race/camera/camera_rig.h"
#include "game/race/camera/flexible_cam.h"

namespace game {
namespace {

TEST(CameraMgr, SplitsTheScreenIntoQuartersForMoreThanOneRacer) {
  engine::Run run;
  CameraMgr& cameras = CreateNode("CameraMgr").Add<CameraMgr>();
  std::vector<Camera*> lenses;
  for (int slot = 0; slot < 4; ++slot) {
    CamBasePos& rig = CreateNode("CamBasePos").Add<CamBasePos>();
    Node& node = rig.GetNode().AddChild("FlexibleCam");
    lenses.push_back(&node.Add<Camera>());
    node.Add<Animator>();
    rig.ownFlexibleCam = node.Add<FlexibleCam>();
    cameras.allCameraList.emplace_back(rig);
  }
  const auto shown = [&cameras] {
    std::vector<bool> active;
    for (const Handle<CamBasePos>& rig : cameras.allCameraList) active.push_back(rig->GetNode().IsActiveSelf());
    return active;
  };

  cameras.FlexibleCameraSetRect(1);
  EXPECT_EQ(shown(), (std::vector{true, false, false, false}));
  EXPECT_EQ(lenses[0]->viewport.min, Vec2(0));
  EXPECT_EQ(lenses[0]->viewport.max, Vec2(1));

  // Two racers get the same quarters as three, not halves; the count changes only which rigs are
  // active. The rigs are still set up for one racer here, so slot 1 and then slot 2 must be
  // switched back on.
  for (const int count : {2, 3}) {
    cameras.FlexibleCameraSetRect(count);
    EXPECT_EQ(shown(), (std::vector{true, true, count > 2, false}));
    // Slot 3, for example, runs from (0.5, 0) to (1, 0.5). The viewports are expected on all four
    // lenses, even where the rig is inactive.
    const Vec2 corners[] = {{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}};
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_EQ(lenses[slot]->viewport.min, corners[slot]) << slot;
      EXPECT_EQ(lenses[slot]->viewport.max, corners[slot] + 0.5f) << slot;
    }
  }
  EXPECT_EQ(cameras.GetCamBasePos(PlayerNum::Player_Num_None), nullptr);
  // The last count was 3, so this rig is hidden, yet it is still found.
  EXPECT_EQ(cameras.GetCamBasePos(PlayerNum::Player_Num4), cameras.allCameraList[3].Get());
}

TEST(CameraMgr, FindsEachSlotsCameraAndTakesEveryCameraDown) {
  engine::Run run;
  CameraMgr& cameras = CreateNode("CameraMgr").Add<CameraMgr>();
  Node& rig = CreateNode("CamBasePos");
  cameras.allCameraList.emplace_back(rig.Add<CamBasePos>());
  Node& onRig = rig.AddChild("FlexibleCam");
  // Unlike the camera under the rig, this one has no parent that would take it along, so it goes
  // only if it is destroyed for itself.
  Node& beside = CreateNode("FlexibleCam2");
  Node& other = CreateNode("Minimap");
  cameras.flexibleCamList = {onRig, beside};
  cameras.otherCameras = {other};

  EXPECT_EQ(cameras.GetFlexibleCamera(PlayerNum::Player_Num_None), nullptr);
  EXPECT_EQ(cameras.GetFlexibleCamera(PlayerNum::Player_Num1), &onRig);
  EXPECT_EQ(cameras.GetFlexibleCamera(PlayerNum::Player_Num2), &beside);
  EXPECT_EQ(cameras.GetFlexibleCamera(PlayerNum::Player_Num3), nullptr);

  cameras.DestroyAllCamera();
  run.Step();
  EXPECT_TRUE(cameras.allCameraList.empty());
  EXPECT_TRUE(cameras.flexibleCamList.empty());
  EXPECT_TRUE(cameras.otherCameras.empty());
  for (const char* name : {"CamBasePos", "FlexibleCam2", "Minimap"}) EXPECT_EQ(FindNode(name), nullptr) << name;
  EXPECT_EQ(cameras.GetCamBasePos(PlayerNum::Player_Num1), nullptr);
  // A second exit of the race finds nothing left to take down.
  cameras.DestroyAllCamera();
}

}  // namespace
}  // namespace game
