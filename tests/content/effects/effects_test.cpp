/*
 * Fires effects through the manager and watches what becomes of them: whether particles appear,
 * how long a timed effect lives, and what a change of scene does to the manager.
 */
#include "content/effects/effects.h"

#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "game/common/effect_mgr.h"

namespace content {
namespace {

class EffectsTest : public testing::Test {
 protected:
  // The members are set up first, so the manager is there before the effects are registered.
  EffectsTest() { RegisterEffects(); }

  engine::Run run;
  LogCapture log;
  Node& rider = CreateNode("Rider");
  EffectMgr& effects = EffectMgr::GetInstance();
};

TEST_F(EffectsTest, EveryKindButNormalSpeedShowsParticles) {
  // Starts at -1 to try a value below the range. Just 0 to 126, without 58 and 59, must give an
  // effect.
  for (int value = -1; value <= EffectMgr::kEffectTypeCount; ++value) {
    EffectObj* effect = effects.FireEffect(static_cast<EffectMgr::EFFECT_TYPE>(value), &rider);
    const bool hasTemplate = value >= 0 && value <= 126 && value != 58 && value != 59;
    ASSERT_EQ(effect != nullptr, hasTemplate) << value;
    if (!effect) continue;
    // Some wait for their moment in a task.
    const ParticleSystem& particles = *effect->GetNode().Get<ParticleSystem>();
    // Waits at most 8 seconds' worth of frames.
    for (int frame = 0; frame < 8 * kFramesPerSecond && particles.ParticleCount() == 0; ++frame) run.Step();
    EXPECT_GT(particles.ParticleCount(), 0) << effect->GetNode().name;
    effect->DeadSelf();
  }
  // One more step before the rider's children are counted, so that the last effect can go.
  run.Step();
  EXPECT_TRUE(rider.Children().empty());
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(EffectsTest, OnlyATimedEffectMayLackAParentAndItsTimerWaitsOutAPause) {
  EXPECT_EQ(effects.FireEffect(EffectMgr::PLAYSCENE_RIDE_RESPAWN, nullptr), nullptr);
  const Handle<EffectObj> effect =
      effects.FireEffectByDeadTime(EffectMgr::PLAYSCENE_RIDE_RESPAWN, nullptr, 2, {1, 2, 3});
  EXPECT_EQ(effect->GetNode().Position(), Vec3(1, 2, 3));
  // The pause takes nothing off the 2 seconds: 1.9 before it and 0.2 after it make 2.1.
  run.StepSeconds(1.9f);
  SetTimeScale(0);
  run.StepSeconds(5);
  EXPECT_TRUE(effect);
  SetTimeScale(1);
  run.StepSeconds(0.2f);
  EXPECT_FALSE(effect);
}

TEST_F(EffectsTest, EachSceneGetsOneManager) {
  EXPECT_EQ(&EffectMgr::GetInstance(), &effects);
  RegisterScene("Next", [](Node&) {});
  LoadScene("Next");
  run.Step();
  EXPECT_EQ(EffectMgr::GetInstance().GetNode().name, "EffectMgr");
  // Just one, so the first manager went with its scene.
  EXPECT_EQ(FindComponents<EffectMgr>().size(), 1u);
}

}  // namespace
}  // namespace content
