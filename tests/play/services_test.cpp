/*
 * Brings up the advertisement, the leaderboard and achievement views and the save notices over an
 * empty scene, and checks what each shows and how it closes. The fixture launches a run and loads
 * the account before each test. A relaunch leaves that scene, so a test that relaunches must enter
 * it again before it goes on.
 */
#include <filesystem>
#include <fstream>

#include "content/screens/services.h"
#include "engine/scene/scenes.h"
#include "game/player/item_db.h"
#include "game/services/ads_helper.h"
#include "game/services/input_manager.h"
#include "game/services/social_manager.h"
#include "support/play_fixture.h"
#include "support/unprivileged.h"

namespace playtest {
namespace {

// The services' screens lie over any scene, so these tests bring them up over an empty one.
struct ServiceScreens : PlayTest {
  void EnterEmptyScene() {
    // Registered on every call, because this also runs after a relaunch.
    RegisterScene("Empty", content::AddServices);
    LoadScene("Empty");
    ItemDB::InitFile();
    ItemDB::Set_Load();
    Do("until scene Empty");
  }
  void SetUp() override {
    Launch();
    EnterEmptyScene();
  }
};

TEST_F(ServiceScreens, AVideoPaysWhenWatchedAndNotWhenClosed) {
  int paid = 0;
  AdsHelper::OnRewarded().Connect(engine::Run::Current(), [&paid](AdReward) { ++paid; });
  AdsHelper::Instance()->Init();
  Do("wait 0.1");
  AdsHelper::Instance()->ShowRewardADBox();
  // The advertisement is closed with 3 seconds to go, and the wait of 6 outlasts that countdown,
  // so a reward that came late would still be counted.
  Do("until text \"Reward in 3 s\"\ntap Button_CloseAd\nuntil hidden HouseAd within 0.5\nwait 6");
  EXPECT_EQ(paid, 0);
  AdsHelper::Instance()->ShowRewardADBox();
  Do("until visible HouseAd\nuntil hidden HouseAd within 6\nwait 1.1");
  // The counter is shared by both showings, so 1 means one payment for the second and none for the
  // first.
  EXPECT_EQ(paid, 1);
}

TEST_F(ServiceScreens, TheViewsShowWhatWasReportedAndTakeTheBackKey) {
  // This action fails the test if it runs, so the back key below has to be taken by the open view.
  Vorlane::InputManager::Instance().Init_ESCAction(engine::Run::Current(), [] { FAIL() << "the scene's action ran"; });
  SocialManager::Progress_SignIn();
  Do("wait 0.1");
  // 83450 ms are 1 minute, 23 seconds and 45 hundredths, shown as 01:23:45.
  SocialReportInfo::Progress_WorldClearReport(83'450, 29000005);
  SocialReportInfo::Progress_ShowLeaderboardUI();
  Do("until text \"01:23:45\"\nback\nuntil hidden ServiceView within 0.5");
  ItemDB::dBPackMarie().Add_StatisticsValue(E_STATISTICS_KEY::KEY_TASK_GYM, 42);
  SocialReportInfo::Progress_ShowAchievementsUI();
  Do("until text \"42 / \"\ntap Button_CloseView\nuntil hidden ServiceView within 0.5");
}

TEST_F(ServiceScreens, ThePlayerIsToldOfADamagedSave) {
  const LogCapture log;
  // The temporary stream closes at the end of the statement, so the text is on the disk before the
  // relaunch.
  std::ofstream(session->DataFolder() + "/files/Player.json") << "damaged";
  Do("relaunch");
  EnterEmptyScene();
  Do("until text \"Your save was damaged\"\nuntil hidden SaveNotice within 10");
  EXPECT_TRUE(ItemDB::Check_TutorialFinished_All());
  // Damage to a save is told to the player and must not count as an error in the log.
  EXPECT_TRUE(log.errors.empty());
}

// The banner names what keeps the files from being written, and where, so that the player can mend it. A folder
// without permission stops only a player who is not root, so that row is played as one.
TEST_F(ServiceScreens, AFailedSaveSaysWhatTheSystemGaveAsItsCauseAndWhere) {
  namespace fs = std::filesystem;
  const fs::path files = session->DataFolder() + "/files";
  // The first row puts a folder where the save writes its new file, so that the file cannot be
  // opened. The second takes the owner's permission to write from the folder that holds the saves.
  const struct {
    std::function<void()> spoil, mend;
    std::string told;
    bool asAPlayer = false;
  } cases[] = {
      {[&] { fs::create_directory(files / ".Player.json.cragfall-new"); },
       [&] { fs::remove(files / ".Player.json.cragfall-new"); },
       fmt::format("Saving to {} failed. The system says: Is a directory",
                   (files / ".Player.json.cragfall-new").string())},
      {[&] { fs::permissions(files, fs::perms::owner_write, fs::perm_options::remove); },
       [&] { fs::permissions(files, fs::perms::owner_write, fs::perm_options::add); },
       fmt::format("Saving failed. The game has no permission to write in {}.", files.string()), true},
  };
  for (const auto& [spoil, mend, told, asAPlayer] : cases) {
    SCOPED_TRACE(told);
    const auto failToSave = [&] {
      spoil();
      // Gives the save something new to write.
      ++ItemDB::userData().taskCount;
      ItemDB::Progress_Save();
      Do(fmt::format("until text \"{}\"\nuntil hidden SaveNotice within 10", told));
    };
    if (!asAPlayer) {
      failToSave();
    } else if (!RunUnprivileged(session->DataFolder(), failToSave)) {
      // GTEST_SKIP returns from the test, so the mend after this branch would not be reached and
      // the folder would stay without its permission.
      mend();
      GTEST_SKIP() << "root, and there is no user nobody to play the row of permissions as";
    }
    mend();
    Do("relaunch");
    EnterEmptyScene();
  }
}

}  // namespace
}  // namespace playtest
