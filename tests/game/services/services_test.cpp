/*
 * Drives ads, the back key, social reports and scene loading through a running engine and checks
 * what comes out. The fixture collects the rewards paid and the number of back actions, while its
 * helpers push input or finish races and then step the run, because loads and key repeats arrive
 * in later frames. Ads stay off until a test calls StartAds, so a test can first make the loads
 * fail.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/platform/house_ads.h"
#include "engine/platform/local_game_service.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "game/services/ads_helper.h"
#include "game/services/input_manager.h"
#include "game/services/social_manager.h"
#include "game/services/sound_mgr.h"
#include "support/account_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;

struct Services : ReturningAccountTest {
  Services() {
    AdsHelper::OnRewarded().Connect(listener, [this](AdReward reward) { rewards.push_back(reward); });
    Vorlane::InputManager::Instance().Init_ESCAction(listener, [this] { ++backs; });
  }
  void StartAds() {
    ads.Init();
    run.Step(2);
  }
  bool FinishRaceShowsVideo() {
    Rider().Progress_RaceFinish();
    // Read before stepping, so the interstitial has to open within the race-finish call itself.
    const bool shown = house.IsShowing();
    house.Close();
    run.Step(2);
    return shown;
  }
  void PressBack(float secondsHeld, float secondsAfter) {
    RunWide<Input>().Push(KeyEvent{Key::Back, true});
    run.StepSeconds(secondsHeld);
    RunWide<Input>().Push(KeyEvent{Key::Back, false});
    run.StepSeconds(secondsAfter);
  }

  LogCapture log;
  HouseAds& house = RunWide<HouseAds>();
  AdsHelper& ads = CreateNode("AdsHelper").Add<AdsHelper>();
  std::vector<AdReward> rewards;
  int backs = 0;
};

TEST_F(Services, AtMostEverySecondFinishShowsAnInterstitial) {
  EXPECT_FALSE(FinishRaceShowsVideo());
  house.failLoads = true;
  StartAds();
  EXPECT_FALSE(FinishRaceShowsVideo());
  EXPECT_FALSE(FinishRaceShowsVideo()) << "due, but not loaded";
  house.failLoads = false;
  run.StepSeconds(3);
  // The finish that was due stays due, so the first one after a load shows a video and the
  // alternation goes on from there.
  for (const bool shown : {true, false, true, false}) EXPECT_EQ(FinishRaceShowsVideo(), shown);
}

TEST_F(Services, FailedLoadsAreRetriedEverMoreSlowly) {
  house.failLoads = true;
  std::vector<int> seconds;
  house.onEvent.Connect(listener, [&seconds, first = std::string()](AdEvent, const std::string& unit) mutable {
    if (first.empty()) first = unit;
    if (unit == first) seconds.push_back(static_cast<int>(ScaledTime()));
  });
  StartAds();
  FinishRaceShowsVideo();
  FinishRaceShowsVideo();
  run.StepSeconds(200);
  // The gaps are 2, 4, 8, 16, 32, 64 and 64 seconds: they double up to a ceiling of 64.
  EXPECT_THAT(seconds, ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));
}

TEST_F(Services, AVideoPaysOnceWhatItWasStartedForAndOnlyIfWatched) {
  StartAds();
  StartAds();
  ads.ShowRewardADRefill();
  ads.ShowRewardADFlyBox();
  run.StepSeconds(HouseAds::kSeconds + 0.5f);
  // The video has run its length but is still open, so nothing is paid yet. The box request below
  // must not replace the refill.
  EXPECT_TRUE(rewards.empty());
  ads.ShowRewardADBox();
  ASSERT_TRUE(house.IsShowing());
  PressBack(0.1f, 10);
  EXPECT_THAT(rewards, ElementsAre(AdReward::Refill));
  EXPECT_EQ(backs, 0) << "the back key closed the video, and nothing else";
  EXPECT_EQ(Rider().Get_StatisticsData(E_STATISTICS_KEY::KEY_SHOW_AD), 2);
}

TEST_F(Services, TheBackKeyRunsTheLastActionAtMostTwiceASecondEvenInAPause) {
  SetTimeScale(0);
  PressBack(0, 0.4f);
  PressBack(0.05f, 0.15f);
  EXPECT_EQ(backs, 1);
  // Actions keep half a second apart in unscaled time. The press at 0.4 s came too early; holding
  // for 1.2 s now fires at 0, 0.5 and 1.0 s, so 1 + 3 = 4.
  PressBack(1.2f, 1);
  EXPECT_EQ(backs, 4);
  {
    const Tracked popup;
    Vorlane::InputManager::Instance().Init_ESCAction(popup, [this] { backs += 100; });
    PressBack(0.1f, 1);
  }
  PressBack(0.1f, 1);
  // The popup's action replaced the first one and ended with its owner, so this press runs
  // nothing: 4 + 100 = 104.
  EXPECT_EQ(backs, 104);
}

TEST_F(Services, ReportsNeedASignIn) {
  CreateNode("SocialManager").Add<SocialManager>();
  LocalGameService& service = RunWide<LocalGameService>();
  int views = 0;
  service.onShowAchievements.Connect(listener, [&views] { ++views; });
  SocialReportInfo::Progress_WorldClearReport(1, 29000005);
  SocialReportInfo::Progress_ShowAchievementsUI();
  run.Step();
  // The early request is dropped, not held until the sign-in.
  EXPECT_EQ(views, 0);
  ASSERT_TRUE(SocialManager::IsAuthenticated());

  SocialReportInfo::Progress_WorldClearReport(61'000, 29000005);
  SocialReportInfo::Progress_WorldClearReport(52'000, 29000028);
  Rider().Add_StatisticsValue(E_STATISTICS_KEY::KEY_RACE_1st, 1'000'000);
  ItemDB::CheckAchievement();
  EXPECT_EQ(service.BestScore("boss_05", TimeScope::Week), 61'000);
  EXPECT_EQ(service.BestScore("grand_prix", TimeScope::Week), 52'000);
  EXPECT_EQ(service.AchievementPercent("race_wins"), 100);
  EXPECT_EQ(service.AchievementPercent("gym_tasks"), 0);
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(Services, ASceneLoadedTwiceLeavesOneOfEachService) {
  RegisterScene("Title", [](Node& root) { root.AddChild("SoundMgr").Add<SoundMgr>(); });
  for (int i = 0; i < 2; ++i) {
    LoadScene("Title");
    run.Step(2);
    // The second load meets a service that is already alive, and a single one must remain.
    EXPECT_THAT(FindComponents<SoundMgr>(), ElementsAre(SoundMgr::Instance()));
  }
}

}  // namespace
}  // namespace game
