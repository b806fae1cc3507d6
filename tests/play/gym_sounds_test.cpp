// What the gym sounds like while a rider works out, with the house's music off.
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "game/home/riders/character_base.h"
#include "game/home/riders/choreography.h"
#include "game/services/sound_mgr.h"
#include "support/home_fixture.h"

namespace playtest {
namespace {

using enum KEY_ANIM_LIST;

class GymSounds : public HomeTest {
 protected:
  void SetUp() override {
    Launch({.returning = true, .recordAudio = true});
    Do("go home");
    ReachLevel(kAllTasksLevel);
    TurnTo(HOME_ROOM::GYM_ROOM);
    for (Node* music : FindNode("CharBgm")->Children()) music->SetActive(false);
  }

  // Of `seconds` of what the player heard, which ended `ago` seconds ago.
  float Loudness(float seconds, float ago = 0) const {
    const AudioClip heard = session->Recording();
    const auto samples = [&heard](float time) { return static_cast<std::size_t>(time * kSampleRate) * heard.channels; };
    const std::size_t end = heard.samples.size() - samples(ago), count = samples(seconds);
    double sum = 0;
    for (std::size_t i = end - count; i < end; ++i) sum += static_cast<double>(heard.samples[i]) * heard.samples[i];
    return static_cast<float>(std::sqrt(sum / count));
  }

  static bool IsAt(const std::string& state) { return Home().HomeCharacter->GetNode().Get<Animator>()->IsIn(state); }

  // Taps the task and returns its state, once the rider is at it.
  std::string Begin(KEY_ANIM_LIST anim) {
    const std::vector<HomeTaskInfo*> tasks = TasksOf(HOME_ROOM::GYM_ROOM);
    const auto task = std::ranges::find(tasks, anim, &HomeTaskInfo::ePlayAnim);
    if (task == tasks.end()) throw Failure("the gym has no such task");
    Tap(*task);
    const Choreography& rider = Home().HomeCharacter->choreography;
    const std::string state = rider.Get_StateName(*rider.Find_Task(anim));
    if (!session->StepUntil([&state] { return IsAt(state); }, kLongestTask)) throw Failure("the task never starts");
    return state;
  }
};

TEST_F(GymSounds, ARunAndARideAreHeardToTheirEndAndNoLonger) {
  for (KEY_ANIM_LIST anim : {KEY_GYM_RUNNING, KEY_GYM_CYCLE}) {
    SCOPED_TRACE(static_cast<int>(anim));
    const std::string state = Begin(anim);
    ASSERT_TRUE(session->StepUntil([&state] { return !IsAt(state); }, kLongestTask));
    // Short of the frame in which the finish sounds.
    EXPECT_GT(Loudness(0.5f, 0.1f), 300) << "the task's last half second";
    AwaitIdle();
    Do("wait 3");
    EXPECT_LT(Loudness(1), 10);
  }
}

TEST_F(GymSounds, ARunIsCutShortWithTheHouseByALeapToARace) {
  Begin(KEY_GYM_RUNNING);
  Do("race free\nuntil stat race.riding == true within 60");
  EXPECT_FALSE(SoundMgr::Instance()->loopAudio->IsPlaying());
}

}  // namespace
}  // namespace playtest
