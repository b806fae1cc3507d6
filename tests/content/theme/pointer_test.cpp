/*
 * Checks which side of its target the arrow takes, whether it moves when texts appear, hide or are
 * drawn over, and that it bobs across no text a player can read. Scene holds one screen, one
 * target and one arrow. A test calls Point first, because Words places its text relative to the
 * target and the checks read the arrow, and then steps the run before it reads the angle.
 */
#include "content/theme/pointer.h"

#include <gtest/gtest.h>

#include "content/theme/theme.h"
#include "engine/ui/inspect.h"

namespace content::theme {
namespace {

// Each spot is a centre, a width and a height. kFloor reaches down to -470 - 50 = -520, and
// kCorner also reaches left to -860 - 100 = -960, so the screen's edge leaves no room there.
constexpr Spot kMiddle{0, 0, 200, 100}, kFloor{0, -470, 200, 100}, kCorner{-860, -470, 200, 100};
// Just above, below, left of and right of a target of 200 by 100.
constexpr Vec2 kAbove{0, 120}, kBelow{0, -120}, kLeft{-230, 0}, kRight{230, 0};

// A screen as large as the canvas, with one target and its arrow.
struct Scene {
  // Members are built in this order, so the run exists before CreateNode is called.
  engine::Run run{{.screenSize = kCanvasSize}};
  Node& screen = AddScreen(CreateNode("Scene"), "Screen");
  Sprite* target = nullptr;
  Node* arrow = nullptr;

  void Point(Spot at) {
    target = &AddBox(screen, at, kSlate);
    arrow = &AddPointerAt(screen, target->GetNode());
  }
  TextLabel& Words(Vec2 offset) {
    const Vec3 middle = target->GetNode().LocalPosition();
    return AddText(screen, {middle.x + offset.x, middle.y + offset.y, 260, 40}, "Words that must stay readable");
  }
  float Degrees() const { return arrow->LocalEuler().z; }
  // The arrow's tip stands off the middle of the target's side that it points at.
  void ExpectBeside() const {
    const Rect box = target->CanvasRect();
    const Vec2 tip(arrow->Position()), half = box.Size() * 0.5f;
    // Measured in half sizes of the box, so a value beyond 1 on either axis is outside it. For a
    // box of 200 by 100, a tip 60 above the middle gives 1.2.
    const Vec2 off = (tip - box.Center()) / half;
    EXPECT_TRUE(std::abs(off.x) > 1 || std::abs(off.y) > 1) << tip.x << ", " << tip.y;
    EXPECT_LT(glm::length(tip - box.Center()), glm::length(half) + 20) << tip.x << ", " << tip.y;
  }
  // No text that a player can read lies where the arrow bobs.
  void ExpectNoWordCovered() {
    const Node& image = *arrow->Children().front();
    for (int frame = 0; frame < 30; ++frame) {
      run.Step();
      for (const VisibleItem& item : VisibleItems()) {
        if (item.node != &image) continue;
        for (const Rect& words : VisibleTextBoxes()) {
          // Pixels count downwards and the canvas upwards, so the lower left corner pairs min.x
          // with max.y.
          const Rect shown = {ScreenToCanvas({item.rect.min.x, item.rect.max.y}),
                              ScreenToCanvas({item.rect.max.x, item.rect.min.y})};
          EXPECT_TRUE(shown.Intersection(words).IsEmpty()) << "at frame " << frame;
        }
      }
    }
  }
};

TEST(Pointer, StandsBesideItsTargetOnTheFirstSideWithRoom) {
  struct Case {
    const char* name;
    Spot target;
    std::vector<Vec2> words;
    float degrees;
  };
  // The angles show the order of the sides: above is 0, below 180, left 90 and right 270. With
  // words on all four it falls back to 0.
  const Case cases[] = {
      {"alone", kMiddle, {}, 0},
      {"words above", kMiddle, {kAbove}, 180},
      {"words above, screen's edge below", kFloor, {kAbove}, 90},
      {"words above, screen's corner below and left", kCorner, {kAbove}, 270},
      {"words on every side", kMiddle, {kAbove, kBelow, kLeft, kRight}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    scene.Point(c.target);
    for (const Vec2& offset : c.words) scene.Words(offset);
    scene.run.Step();
    EXPECT_FLOAT_EQ(scene.Degrees(), c.degrees);
    scene.ExpectBeside();
    // With words on all four sides the arrow has to cover some, so only its place is checked.
    if (c.words.size() < 4) scene.ExpectNoWordCovered();
  }
}

TEST(Pointer, MovesWhenWordsComeAndKeepsItsSideWhenTheyGo) {
  Scene scene;
  scene.Point(kMiddle);
  scene.run.Step();
  EXPECT_FLOAT_EQ(scene.Degrees(), 0);

  TextLabel& words = scene.Words(kAbove);
  scene.run.Step();
  EXPECT_FLOAT_EQ(scene.Degrees(), 180);
  // Room above again is no reason to go back, so the angle stays at 180.
  words.GetNode().SetActive(false);
  scene.run.StepSeconds(1);
  EXPECT_FLOAT_EQ(scene.Degrees(), 180);
}

TEST(Pointer, WordsUnderAnOpaquePanelLeaveRoom) {
  Scene scene;
  scene.Point(kMiddle);
  scene.Words(kAbove);
  // Drawn after the words, and so over them.
  scene.screen.AddChild("Blind", {0, 300, 0}).Add<Sprite>("White", Vec2(1000, 500));
  scene.run.Step();
  EXPECT_FLOAT_EQ(scene.Degrees(), 0);
}

}  // namespace
}  // namespace content::theme
