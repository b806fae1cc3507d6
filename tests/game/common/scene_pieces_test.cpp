/*
 * Checks two scene pieces on a live engine run: a fade that calls back once its cover is opaque,
 * and a button that dims and shows its reason while it cannot be pressed.
 */
#include <gtest/gtest.h>

#include "game/common/base_scene.h"
#include "game/common/label_button.h"

namespace game {
namespace {

class ScenePiecesTest : public testing::Test {
 protected:
  engine::Run run;
  Node& node = CreateNode("Piece");
};

TEST_F(ScenePiecesTest, AFadeOutStartsFaintAndHandsOverWhenItIsBlack) {
  BaseScene& scene = node.Add<BaseScene>();
  // The dropped callback would add 100 and the real one adds 1, so a final count of 1 proves which
  // of them ran.
  int calls = 0;
  scene.FadeOut(0.1f, [&calls] { calls += 100; });  // nothing to fade, so nothing follows
  scene.fadeTex = node.AddChild("Cover").Add<Widget>();
  scene.fadeTex->GetNode().SetActive(false);

  scene.FadeOut(0.5f, [&calls] { ++calls; });
  EXPECT_TRUE(scene.fadeTex->IsShown());
  EXPECT_FLOAT_EQ(scene.fadeTex->alpha, 0.1f);
  // The two steps reach 0.45 s and 0.55 s, one on each side of the 0.5 s fade.
  run.StepSeconds(0.45f);
  EXPECT_EQ(calls, 0);
  run.StepSeconds(0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(scene.fadeTex->alpha, 1);
}

TEST_F(ScenePiecesTest, ADisabledLabelButtonDimsAndSaysWhy) {
  LabelButton& button = node.Add<LabelButton>();
  Label& reason = node.AddChild("Reason").Add<Label>();
  Sprite& face = node.AddChild("Face").Add<Sprite>();
  button.errorLabel = {reason};
  button.disableSprite = {face};
  // Going back to true checks that enabling undoes both the label and the colour.
  for (bool active : {true, false, true}) {
    button.SetInteractable(active);
    EXPECT_EQ(reason.IsShown(), !active);
    EXPECT_EQ(face.color, active ? button.NormalColor : button.disableColor);
  }
}

}  // namespace
}  // namespace game
