/*
 * Tests effect text and the particles it produces. Parse turns text into effects, either to
 * inspect the parsed emitters or, through Play, to attach one to a node that the fixture's run
 * then steps. Expected counts and places follow from the settings in the text at 60 frames a
 * second.
 */
#include <gmock/gmock.h>

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

std::vector<Effect> Parse(std::string_view text) { return ParseEffects(ParseDataLines("test.fx", text)); }

class ParticleTest : public testing::Test {
 protected:
  ParticleSystem& Play(const std::string& settings) {
    return node.Add<ParticleSystem>(std::make_shared<Effect>(Parse("emitter e " + settings + "\neffect fx use e")[0]));
  }

  engine::Run run;
  Node& node = CreateNode("Effect");
};

TEST(EffectFile, AUseChangesItsOwnCopyOnly) {
  const auto effects = Parse(R"(
    emitter puff size 1 2 rate 5
    effect pair
      use puff rate 9
        color #FF0000 #00FF00
      use puff
    effect both use pair scale 3)");
  ASSERT_EQ(effects.size(), 2u);
  const auto &pair = effects[0].emitters, &both = effects[1].emitters;
  EXPECT_EQ(pair[0].colors.size(), 2u);
  // The rate 9 belongs to the first use alone, so the second still has the emitter's 5. Likewise
  // the scale 3 given by "both" must not reach back into "pair".
  EXPECT_EQ(pair[1].rate, 5);
  EXPECT_EQ(pair[1].scale, 1);
  EXPECT_EQ(both[0].rate, 9);
  EXPECT_EQ(both[1].scale, 3);
  EXPECT_EQ(both[1].size.high, 2);
}

TEST(EffectFile, FaultsAreRefusedWithTheirLine) {
  for (const char* fault : {"emitter b shape teapot", "emitter b wobble 3", "emitter b life 0", "emitter b rate -1",
                            "emitter b at 1 2", "emitter b burst 1000000", "emitter b face up", "emitter a",
                            "effect b use c", "effect b use b", "effect b size 1"}) {
    EXPECT_THAT([&] { Parse(std::string("emitter a\n") + fault); },
                testing::ThrowsMessage<DataError>(testing::StartsWith("test.fx:2")))
        << fault;
  }
}

TEST_F(ParticleTest, ABurstEndsAndPlaysAgainWhenShownAgain) {
  const ParticleSystem& system = Play("burst 7 delay 0.1 life 0.5");
  for (int showing = 0; showing < 2; ++showing) {
    // Three frames are 0.05 s, short of the 0.1 s delay. At 0.35 s the burst is alive, and by 0.75
    // s its 0.5 s life has run out.
    run.Step(3);
    EXPECT_EQ(system.ParticleCount(), 0);
    run.StepSeconds(0.3f);
    EXPECT_EQ(system.ParticleCount(), 7);
    run.StepSeconds(0.4f);
    EXPECT_FALSE(system.IsPlaying());
    node.SetActive(false);
    node.SetActive(true);
  }
}

TEST_F(ParticleTest, AStreamKeepsItsRateOnScaledTimeAndLeavesTheGamesRandomNumbersAlone) {
  ParticleSystem& system = Play("rate 20 life 1 scatter 1");
  // This copy is taken before any particle is made, so equal next values show that scatter drew
  // nothing from the game's generator.
  Random untouched = GameRandom();
  run.StepSeconds(3);
  EXPECT_NEAR(system.ParticleCount(), 20, 1);
  EXPECT_EQ(GameRandom().Next(), untouched.Next());

  system.Stop();
  SetTimeScale(0);
  run.StepSeconds(3);
  EXPECT_NEAR(system.ParticleCount(), 20, 1);
  SetTimeScale(1);
  run.StepSeconds(1.1f);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleTest, AnOpeningBurstInheritsTheNodesSpeed) {
  const ParticleSystem& system = Play("burst 1 inherit 0.5");
  for (int frame = 0; frame < 3; ++frame) {
    // The node moves at 12 units a second, of which the particle inherits half.
    node.SetPosition(kForward * (12 * kFrameSeconds * frame));
    run.Step();
  }
  EXPECT_NEAR(system.Streams()[0].particles.at(0).velocity.z, 6, 1e-3f);
}

TEST_F(ParticleTest, AWakeIsEvenAlongTheWayButDoesNotSpanAJumpInPlace) {
  const ParticleSystem& system = Play("per_metre 4 life 9");
  run.Step();
  node.SetPosition({0, 0, 1});
  run.Step();
  node.SetPosition({0, 0, 100});
  run.Step();
  std::vector<float> places;
  for (const Particle& particle : system.Streams()[0].particles) places.push_back(particle.position.z);
  // One metre at 4 per metre gives a particle every 0.25, while the jump of 99 adds none.
  EXPECT_THAT(places, testing::ElementsAre(0.25f, 0.5f, 0.75f, 1));
}

}  // namespace
}  // namespace engine
