#include "game/race/course/see_through_prop.h"

#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/scene/run.h"
#include "engine/scene/scenes.h"
#include "game/race/camera/occlusion_box.h"
#include "game/race/race_layers.h"

namespace game {
namespace {

constexpr std::uint32_t kCard = 6;

Node& CreateNodeAt(std::string name, Vec3 position) {
  Node& node = CreateNode(std::move(name));
  node.SetPosition(position);
  return node;
}

// A stretch of three cards in a row across the view, each a prop with a trigger around it, and a camera at the
// origin that looks along z at a racer 10 m away, with its line of sight through the middle card.
class SeeThroughPropTest : public testing::Test {
 protected:
  SeeThroughPropTest() {
    MeshData cards;
    for (const float x : {-3.0f, 0.0f, 3.0f}) cards.AddQuad({x, 0, 5}, {x, 1, 5}, {x + 1, 1, 5}, {x + 1, 0, 5}, kWhite);
    stretch = CreateNode("Stretch").Add<MeshRenderer>(std::move(cards));
    for (std::uint32_t i = 0; i < 3; ++i) {
      Node& node = stretch->GetNode().AddChild("StandingProp");
      node.layer = race_layer::kStandingProp;
      node.Add<BoxCollider>(Vec3(1), Vec3(-3 + 3.0f * i + 0.5f, 0.5f, 5)).SetTrigger();
      auto& ghost = node.Add<MeshRenderer>(stretch->GetMesh(), Material{.blend = Blend::Transparent});
      ghost.drawnRanges = {{i * kCard, kCard}};
      ghost.SetEnabled(false);
      auto& prop = node.Add<SeeThroughProp>();
      prop.stretch = stretch;
      prop.range = {i * kCard, kCard};
      prop.ghost = ghost;
      prop.bounds = {{-3 + 3.0f * i, 0, 5}, {-2 + 3.0f * i, 1, 5}};
      props.push_back(&prop);
    }
    eye.Add<CameraOcclusionBox>().targetObj = CreateNodeAt("Racer", {0, 0.5f, 10});
    eye.SetPosition({0, 0.5f, 0});
  }

  std::vector<float> Opacities() const {
    std::vector<float> all;
    for (const SeeThroughProp* prop : props) all.push_back(prop->Get_Opacity());
    return all;
  }

  engine::Run run;
  Handle<MeshRenderer> stretch;
  std::vector<SeeThroughProp*> props;
  Node& eye = CreateNode("FlexibleCam");
};

TEST_F(SeeThroughPropTest, WhatTheLineOfSightTouchesFadesQuicklyAndComesBackSlowly) {
  run.Step(3);
  EXPECT_LT(props[1]->Get_Opacity(), 1);
  run.StepSeconds(0.1f);
  EXPECT_EQ(Opacities(), (std::vector<float>{1, 0.3f, 1}));
  // The stretch leaves the faded card out, and its ghost draws it.
  EXPECT_EQ(stretch->drawnRanges, (std::vector<IndexRange>{{0, kCard}, {2 * kCard, kCard}}));
  EXPECT_TRUE(props[1]->ghost->IsEnabled());
  EXPECT_FLOAT_EQ(props[1]->ghost->material.color.a, 0.3f);

  // Looking past all three.
  eye.SetPosition({0, 3, 0});
  run.StepSeconds(0.2f);
  EXPECT_GT(props[1]->Get_Opacity(), 0.3f);
  EXPECT_LT(props[1]->Get_Opacity(), 1);
  run.StepSeconds(0.3f);
  EXPECT_EQ(Opacities(), (std::vector<float>{1, 1, 1}));
  EXPECT_TRUE(stretch->drawnRanges.empty());
  EXPECT_FALSE(props[1]->ghost->IsEnabled());
}

TEST_F(SeeThroughPropTest, OnlyALineOfSightFadesAPropAndEachFadedOneLeavesAGap) {
  // Another trigger on a body passes through the left card.
  Node& racer = CreateNodeAt("Racer", {-2.5f, 0.5f, 5});
  racer.layer = race_layer::kPlayer;
  racer.Add<Rigidbody>().isKinematic = true;
  racer.Add<BoxCollider>().SetTrigger();
  Node& sight = CreateNodeAt("FlexibleCam", {3.5f, 0.5f, 0});
  sight.Add<CameraOcclusionBox>().targetObj = CreateNodeAt("Racer", {3.5f, 0.5f, 10});
  run.StepSeconds(0.3f);
  EXPECT_EQ(Opacities(), (std::vector<float>{1, 0.3f, 0.3f}));
  EXPECT_EQ(stretch->drawnRanges, (std::vector<IndexRange>{{0, kCard}}));
}

TEST_F(SeeThroughPropTest, TellsWhetherItStandsBetweenTwoPoints) {
  EXPECT_TRUE(props[1]->Check_Blocks({0.5f, 0.5f, 0}, {0.5f, 0.5f, 10}));
  EXPECT_TRUE(props[1]->Check_Blocks({0.5f, 0.5f, 10}, {0.5f, 0.5f, 0}));
  // Beside it, above it, and short of it.
  EXPECT_FALSE(props[1]->Check_Blocks({1.5f, 0.5f, 0}, {1.5f, 0.5f, 10}));
  EXPECT_FALSE(props[1]->Check_Blocks({0.5f, 1.5f, 0}, {0.5f, 1.5f, 10}));
  EXPECT_FALSE(props[1]->Check_Blocks({0.5f, 0.5f, 0}, {0.5f, 0.5f, 4.9f}));
}

}  // namespace
}  // namespace game
