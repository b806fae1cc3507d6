// The pieces of the home that nothing calls: the riders' other colours and the extras of Rudoz's task states.
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/catalog.h"
#include "engine/scene/node.h"
#include "engine/scene/run.h"
#include "engine/scene/templates.h"
#include "game/home/portrait.h"
#include "game/home/riders/characters.h"
#include "game/home/riders/task_states.h"
#include "game/services/sound_mgr.h"
#include "game/tables/defines.h"

namespace game {
namespace {

constexpr char kPart[] = "FBXModels/AllModel/zz_01_b_001_setup";
// Two colours that differ from each other and from a default Material, so a test can tell which
// material a piece wears.
constexpr Color kOwnColour{0.2f, 0.4f, 0.6f, 1}, kSecondColour{0.9f, 0.1f, 0.1f, 1};

std::string MaterialPath(std::string_view name) {
  return std::string(Defines::ResourcePath::AllModelMaterialPath).append(name);
}

// Registers a rider part made of two pieces and a numbered second material for the first piece
// alone. The gap for zz_01_c is deliberate: one call then covers both a material that is found and
// one that is missing.
struct HomePieces : testing::Test {
  HomePieces() {
    // Both pieces start in the same material, which is what a rider without a colour variant has
    // to keep.
    RegisterTemplate(kPart, [](Node& part) {
      Material own;
      own.color = kOwnColour;
      for (const char* piece : {"zz_01_b_001", "zz_01_c_001"})
        part.AddChild(piece).Add<SkinnedMeshRenderer>(nullptr, own);
    });
    Catalog<Material>::Add(MaterialPath("zz_01_b_002"), [] {
      Material second;
      second.color = kSecondColour;
      return second;
    });
  }

  // How loud the next fifth of a second is.
  static float Loudness() {
    // A fifth of a second at 44100 frames is 8820 frames, and two channels make that 17640
    // samples. Mixing also moves the playback on, so calling this repeatedly plays a clip to its
    // end.
    std::vector<float> stereo(2 * 44100 / 5);
    RunWide<Mixer>().Mix(stereo);
    float loudest = 0;
    for (const float sample : stereo) loudest = std::max(loudest, std::abs(sample));
    return loudest;
  }

  LogCapture log;
  engine::Run run{{}};
};

TEST_F(HomePieces, AColourVariantDressesEachPieceInTheMaterialOfItsNumber) {
  Node& rider = CreateNode("Rider");
  RudozCharacter& rudoz = rider.Add<RudozCharacter>();
  // Reads the colours of the active pieces in tree order, so the expected lists below name zz_01_b
  // first and zz_01_c second.
  const auto colours = [&rider] {
    std::vector<Color> seen;
    for (const auto* piece : rider.GetAllInTree<SkinnedMeshRenderer>(Search::Active))
      seen.push_back(piece->material.color);
    return seen;
  };

  // Neither of these two values stands for a numbered material, so the pieces keep their own and
  // nothing is looked up that could log an error.
  for (const auto own : {CHARACTER_COUSTUME_LIST::NONE, CHARACTER_COUSTUME_LIST::COUSTUME_COLOR_CHANGE}) {
    rudoz.CharacterEquipmentParts(kPart, own);
    EXPECT_THAT(colours(), testing::ElementsAre(kOwnColour, kOwnColour));
    // Without this the pieces of the first round would still be in the tree and the next round
    // would count four colours instead of two.
    rudoz.Progress_RemoveMeshRender();
  }
  EXPECT_TRUE(log.errors.empty());

  // Value 2 turns the ending 001 of each piece into 002. zz_01_b_002 is in the catalogue;
  // zz_01_c_002 is not, so that piece falls back to a default material and the miss is logged
  // once.
  rudoz.CharacterEquipmentParts(kPart, CHARACTER_COUSTUME_LIST{2});
  EXPECT_THAT(colours(), testing::ElementsAre(kSecondColour, Material().color));
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("zz_01_c_002")));
}

TEST_F(HomePieces, OnlyRudozsExercisesEndWithTheirClip) {
  CreateNode("Sounds").Add<SoundMgr>();
  run.Step();
  // The three silent cases each differ from the loud ones in one respect: another exercise,
  // another rider, or a state outside the gym.
  const struct {
    const char* state;
    bool heard;
  } cases[] = {{"st_gym_running_001", true},
               {"st_gym_trampolin_001", true},
               {"st_gym_stretch_001", false},
               {"ma_gym_running_001", false},
               {"st_home_tv_001", false}};
  // The draining loop stops after 100 fifths, which is 20 seconds, so a clip that never falls
  // silent cannot hang the test.
  for (const auto& [state, heard] : cases) {
    AnimationStateManager::Progress_RudozAnimFinish({.name = state});
    EXPECT_EQ(Loudness() > 0, heard) << state;
    // The clip is heard to its end before the next case.
    for (int fifths = 0; fifths < 100 && Loudness() > 0; ++fifths) {
    }
  }
}

TEST_F(HomePieces, RudozsTelevisionGlowsOnlyOnceHeIsKnownAndGoesWithTheState) {
  RegisterTemplate(EffectMgr::GetEffectPath(EffectMgr::HOME_SCENE_ST_HOME_TV_01),
                   [](Node& glow) { glow.name = "Glow"; });
  Node& rider = CreateNode("Rider");
  rider.Add<RudozCharacter>();
  Animator& body = rider.Add<Animator>();
  AnimationStateManager tasks;

  // The task states learn their rider in OnEnter. Called before that, RudozOnTv has nobody to
  // attach the glow to and must do nothing.
  tasks.RudozOnTv();
  EXPECT_FALSE(rider.FindChild("Glow"));
  const StateInfo tv{.name = "st_home_tv_001", .tag = "Home"};
  tasks.OnEnter(body, tv);
  tasks.RudozOnTv();
  EXPECT_TRUE(rider.FindChild("Glow"));
  tasks.OnExit(body, tv);
  // The step gives the removal time to take effect before the tree is searched.
  run.Step();
  EXPECT_FALSE(rider.FindChild("Glow"));
}

TEST_F(HomePieces, EnteringATaskStateClearsTheFirstTwoEffectSlotsAndLeavesTheThirdUntilItIsLeft) {
  using enum EffectMgr::EFFECT_TYPE;
  // Each template names its node after the effect, so the rider's children can be read as a list
  // of running effects.
  for (const auto& [type, name] : {std::pair{HOME_SCENE_MA_TRAMPOLINE, "Bounce"},
                                   {HOME_SCENE_MA_TRAMPOLINE_L, "LeftSpark"},
                                   {HOME_SCENE_MA_TRAMPOLINE_R, "RightSpark"},
                                   {HOME_SCENE_MA_GYM_RUNNING_01, "Sweat"},
                                   {HOME_SCENE_MA_GYM_RUNNING_02, "Dust"}}) {
    RegisterTemplate(EffectMgr::GetEffectPath(type), [name](Node& effect) { effect.name = name; });
  }
  Node& rider = CreateNode("Rider");
  MarieCharacter& marie = rider.Add<MarieCharacter>();
  // All three attachment points are the rider itself, which puts every effect directly among its
  // children.
  marie.effBipHead = marie.effBipHandL = marie.effBipHandR = rider;
  Animator& body = rider.Add<Animator>();
  AnimationStateManager tasks;
  const auto effectsOn = [&] {
    // Removed effects leave the tree with the step, so the names are collected after it.
    run.Step();
    std::vector<std::string> names;
    for (const Node* child : rider.Children()) names.push_back(child->name);
    return names;
  };

  const StateInfo trampoline{.name = "ma_gym_trampolin_001", .tag = "Gym"};
  tasks.OnEnter(body, trampoline);
  EXPECT_THAT(effectsOn(), testing::UnorderedElementsAre("Bounce", "LeftSpark", "RightSpark"));
  // Entering the second state without leaving the first empties slots one and two, Bounce and
  // LeftSpark, and refills them with Sweat and Dust. RightSpark sits in the third slot and stays.
  tasks.OnEnter(body, {.name = "ma_gym_running_001", .tag = "Gym"});
  EXPECT_THAT(effectsOn(), testing::UnorderedElementsAre("RightSpark", "Sweat", "Dust"));
  // Leaving clears all three slots, including the two that the running state filled, although the
  // state passed in is the trampoline.
  tasks.OnExit(body, trampoline);
  EXPECT_THAT(effectsOn(), testing::IsEmpty());
}

TEST_F(HomePieces, FurnitureHiddenForATaskIsBackWhenItEnds) {
  RudozCharacter& rudoz = CreateNode("Rider").Add<RudozCharacter>();
  Node& lamp = CreateNode("Lamp");
  rudoz.Progress_AddDisActiveObj(lamp);
  EXPECT_FALSE(lamp.IsActiveSelf());
  // Ending the task shows the listed furniture again and forgets the list, which the second call
  // below depends on.
  rudoz.AnimationSettingToEnd();
  EXPECT_TRUE(lamp.IsActiveSelf());
  // Only once: a later task leaves it alone.
  lamp.SetActive(false);
  rudoz.AnimationSettingToEnd();
  EXPECT_FALSE(lamp.IsActiveSelf());
}

TEST_F(HomePieces, ThePortraitsBarRunsFullAndStartsAgainToReachALowerShare) {
  Node& node = CreateNode("Portrait");
  MainCharacterPortrait& portrait = node.Add<MainCharacterPortrait>();
  Node& bar = node.AddChild("Bar");
  portrait.expSlider = bar.Add<Bar>(bar.AddChild("Filling").Add<Sprite>());
  portrait.expSlider->SetValue(0.5f);
  float highest = 0, lowest = 1;
  // No engine step is taken here: each call moves the bar by itself, and 600 calls are enough for
  // the whole way round.
  for (int frame = 0; frame < 600; ++frame) {
    portrait.Progress_ExpSlide(0.2f);
    highest = std::max(highest, portrait.expSlider->Value());
    lowest = std::min(lowest, portrait.expSlider->Value());
  }
  // From 0.5 the bar climbs to full, starts again near empty and climbs to 0.2. A bar that simply
  // slid down would never pass 0.5, and its lowest value would not fall clearly below the target.
  EXPECT_GT(highest, 0.99f);
  EXPECT_LT(lowest, 0.2f);
  EXPECT_NEAR(portrait.expSlider->Value(), 0.2f, 0.001f);
}

}  // namespace
}  // namespace game
