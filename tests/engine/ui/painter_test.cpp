/*
 * Draws overlapping sprites over a green backdrop and reads pixels to check that skipping what an
 * opaque box covers never changes the picture.
 */
#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

TEST(Painter, LeavesOutOnlyWhatAnOpaqueBoxHides) {
  constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
  const Window window({.width = 192, .height = 108, .offscreen = true});
  engine::Run run({.screenSize = {192, 108}});
  Camera& camera = CreateNode("Camera").Add<Camera>();
  camera.backdrop = Backdrop::Color;
  camera.backColor = kGreen;
  Node& canvas = CreateNode("Canvas");
  canvas.Add<Canvas>();
  canvas.AddChild("Below").Add<Sprite>("White", Vec2(1600, 900)).color = kRed.WithAlpha(0.5f);
  Sprite& box = canvas.AddChild("Box").Add<Sprite>("White", Vec2(1000, 600));
  box.color = kBlue;
  canvas.AddChild("Above").Add<Sprite>("White", Vec2(100));
  Renderer& renderer = RunWide<Renderer>();
  run.Step();

  // Every pixel around the box has the layer below exactly once.
  const Image picture = renderer.Screenshot();
  for (int y = 10; y < 98; ++y) {
    for (int x = 17; x < 175; ++x) {
      // Canvas units shrink tenfold, so the 1000 by 600 box covers x 46 to 145 and y 24 to 83.
      // Outside it green is 0.5 with the layer drawn once, 1 where it is missing and 0.25 where
      // pieces overlap.
      const bool inBox = x >= 46 && x < 146 && y >= 24 && y < 84;
      if (!inBox) {
        ASSERT_NEAR(picture.At(x, y).g, 0.5f, 0.02f) << x << ", " << y;
      }
    }
  }
  EXPECT_EQ(picture.At(60, 40), kBlue);
  EXPECT_EQ(picture.At(96, 54), kWhite);

  box.size = Vec2(3000);
  renderer.Draw();
  EXPECT_TRUE(renderer.interfaceHidesWorld);
  box.alpha = 0.5f;
  // Once the box is see-through, the backdrop and the layer below must return: half of 0.5 is
  // 0.25.
  EXPECT_NEAR(renderer.Screenshot().At(60, 40).g, 0.25f, 0.02f);
}

}  // namespace
}  // namespace engine
