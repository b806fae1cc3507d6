/*
 * Checks how settings, the local game service and the opening of web pages behave across launches
 * of the game. Launch ends one run and starts the next on the same in-memory files, so whatever a
 * later run sees must have been written by an earlier one or by the test itself. Answers from the
 * game service arrive during a step, which is why the helpers step the run before they return. The
 * page tests also start real child processes and collect their results at a step.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/platform/local_game_service.h"
#include "engine/platform/settings.h"
#include "engine/platform/system.h"
#include "engine/scene/run.h"
#include "support/child_processes.h"

namespace engine {
namespace {

// Runs that follow each other on the same files.
struct Platform : testing::Test {
  void Launch(const std::string& root = "device") {
    // The old run has to end before the new one is made; the assignment alone would build the
    // second while the first still lives.
    run.reset();
    run = std::make_unique<engine::Run>();
    run->Provide(std::make_unique<AppStorage>(files, root));
  }
  LocalGameService& SignedIn() {
    auto& service = RunWide<LocalGameService>();
    service.SignIn();
    run->Step();
    return service;
  }
  bool Synchronize() {
    std::optional<bool> answer;
    GameService::Current().Synchronize([&answer](bool success) { answer = success; });
    run->Step();
    // Throws, and so fails the test, if no answer came within the one step.
    return answer.value();
  }

  std::shared_ptr<MemoryFileSystem> files = std::make_shared<MemoryFileSystem>();
  std::unique_ptr<engine::Run> run;
};

TEST_F(Platform, StoredSettingsLastOnceFlushed) {
  Launch();
  RunWide<StoredSettings>().SetInt("kept", 201);
  RunWide<StoredSettings>().Flush();
  // Set after the flush and never flushed itself, so ending the run must not save it.
  RunWide<StoredSettings>().SetInt("dropped", 1);
  Launch();
  EXPECT_EQ(RunWide<StoredSettings>().GetInt("kept"), 201);
  EXPECT_EQ(RunWide<StoredSettings>().GetInt("dropped", -1), -1);
}

// The overrides are written by hand, in whatever editor was at hand, maybe for a later version of the game.
TEST_F(Platform, AnOverrideFileTakesWhatItCanUse) {
  using namespace std::string_literals;
  const std::pair<std::string, const char*> cases[] = {
      {"\xEF\xBB\xBFgame_service.folder /synced\r\n", ""},
      {"# mine\nsave.keytext abc\ngame_service.folder /synced",
       "device/settings.txt:2: there is no setting \"save.keytext\""},
      // The log shows such bytes by their numbers.
      {"\x01\xFF\ngame_service.folder \"/synced\"", "device/settings.txt:1: there is no setting \"\\x01\\xff\""},
      {"a\0b\ngame_service.folder /synced"s, "device/settings.txt:1: there is no setting \"a\\x00b\""},
  };
  for (const auto& [text, warning] : cases) {
    files->contents["device/settings.txt"] = text;
    Launch();
    // Capturing starts after the launch and still sees the warning, because the file is read at
    // the first call of Setting.
    const LogCapture log;
    EXPECT_EQ(Setting("game_service.folder"), "/synced") << text;
    EXPECT_TRUE(log.errors.empty()) << text;
    if (*warning) {
      EXPECT_THAT(log.others, testing::ElementsAre(testing::HasSubstr(warning)));
    } else {
      EXPECT_THAT(log.others, testing::IsEmpty());
    }
  }
}

TEST_F(Platform, AnOverrideThatCannotBeUsedStopsTheStartByItsLine) {
  // The harmless first line shows that the reported number is that of the bad line. Two values, an
  // unclosed quote and a control character in a value get the same message. A setting of the
  // install is refused by name, even without a value, and the first such line is the one reported.
  const std::pair<std::string, const char*> cases[] = {
      {"ads.key k\ngame_service.folder a b\n", "device/settings.txt:2: game_service.folder takes one value"},
      {"ads.key k\ngame_service.folder \"a b\n", "device/settings.txt:2: game_service.folder takes one value"},
      {"ads.key k\ngame_service.folder a\x7F\n", "device/settings.txt:2: game_service.folder takes one value"},
      // Saves under another key could not be read.
      {"save.key_text\n", "device/settings.txt:1: save.key_text belongs to the install"},
      {"ads.key k\nsave.key_text another_key_of_19ch\n", "device/settings.txt:2: save.key_text belongs to the install"},
      {"save.key_text kestrelo_vumbz_6182\nsave.key_text kestrelo_vumbz_6182\n",
       "device/settings.txt:1: save.key_text belongs to the install"},
  };
  for (const auto& [text, message] : cases) {
    files->contents["device/settings.txt"] = text;
    Launch();
    try {
      Setting("game_service.folder");
      ADD_FAILURE() << text;
    } catch (const StartupError& error) {
      EXPECT_THAT(error.what(), testing::StartsWith(message)) << text;
    }
  }
}

TEST_F(Platform, ASettingThatStoredDataNeedsIsPartOfTheInstall) {
  Launch();
  EXPECT_EQ(RequiredSetting("save.key_text"), Setting("save.key_text"));
  EXPECT_THROW(RequiredSetting("save.keytext"), StartupError);
  // One that the data folder may change is not.
  EXPECT_THROW(RequiredSetting("game_service.folder"), StartupError);
}

TEST_F(Platform, TwoDevicesShareASyncedFolder) {
  files->contents["one/settings.txt"] = files->contents["two/settings.txt"] = "game_service.folder /synced\n";
  Launch("one");
  EXPECT_FALSE(Synchronize()) << "signed out";
  LocalGameService& one = SignedIn();
  one.SetCloudText("key", "dGV4dA==");
  one.offline = true;
  EXPECT_FALSE(Synchronize());
  one.offline = false;
  // Sends the text while the first device is online again; the next launch ends its run. The
  // second device never signs in itself, so it must learn of the sign-in from the shared folder.
  one.Synchronize();

  Launch("two");
  EXPECT_TRUE(GameService::Current().IsSignedIn());
  EXPECT_TRUE(Synchronize());
  EXPECT_EQ(GameService::Current().GetCloudText("key"), "dGV4dA==");
}

TEST_F(Platform, TheGameServiceKeepsTheBestOfEachReport) {
  Launch();
  LocalGameService& service = SignedIn();
  for (const int percent : {100, 40}) service.ReportAchievement("wins", percent);
  // Lower scores are better, so 700 stays the best of all time. Seven days later it has left the
  // week, where 750 is then the best. The 1 for boss2 would beat both if the two names were mixed
  // up.
  for (const int time : {900, 700, 800}) service.ReportScore("boss", time);
  service.ReportScore("boss2", 1);
  run->ShiftCalendar(TimeSpan::FromDays(7));
  service.ReportScore("boss", 750);
  EXPECT_EQ(service.AchievementPercent("wins"), 100);
  EXPECT_EQ(service.BestScore("boss", TimeScope::AllTime), 700);
  EXPECT_EQ(service.BestScore("boss", TimeScope::Week), 750);
  EXPECT_EQ(service.BestScore("boss2", TimeScope::Week), std::nullopt);
}

// A run that leaves the data folder alone still lets the player sign in and see what was reported; it lasts until
// the quit.
TEST_F(Platform, WhileTheStorageIsLeftAloneTheGameServiceKeepsItsChangesInMemory) {
  Launch();
  // Comes before the sign-in, which would otherwise be the first thing written to the files.
  RunWide<AppStorage>().LeaveAlone();
  LocalGameService& service = SignedIn();
  EXPECT_TRUE(service.IsSignedIn());
  service.ReportAchievement("wins", 100);
  service.ReportScore("boss", 700);
  service.SetCloudText("key", "dGV4dA==");
  EXPECT_TRUE(Synchronize());
  EXPECT_EQ(service.AchievementPercent("wins"), 100);
  EXPECT_EQ(service.BestScore("boss", TimeScope::AllTime), 700);
  EXPECT_EQ(service.GetCloudText("key"), "dGV4dA==");
  EXPECT_TRUE(files->contents.empty());

  Launch();
  EXPECT_FALSE(GameService::Current().IsSignedIn());
  EXPECT_EQ(RunWide<LocalGameService>().AchievementPercent("wins"), 0);
}

TEST(System, NamesTheLanguageOfALocale) {
  // Encoding and modifier are cut off, and C names no language. Chinese is told apart by script,
  // taken from the region or given outright; a bare zh stays as it is.
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "pt"}, {"de_DE@euro", "de"},      {"nb_NO", "no"}, {"C.UTF-8", ""},
      {"zh_CN", "zh-Hans"},  {"zh_TW.Big5", "zh-Hant"}, {"zh", "zh"},    {"zh-Hans-HK", "zh-Hans"}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST_F(Platform, OpensOnlyWebAddressesAndTheGamesOwnPages) {
  Launch();
  const LogCapture log;
  EXPECT_TRUE(OpenWebPage("https://cragfall.example/a?b=c"));
  EXPECT_TRUE(OpenWebPage("pages/privacy_policy.html"));
  // Refused are, among others, an address without a host, other schemes, blanks and line breaks, a
  // path that climbs out of pages, a file that isn't HTML, and a leading dash, which an opener
  // could take for an option.
  for (const char* address :
       {"", "https://", "file:///etc/passwd", "--help", "http://a b", "http://a\nb", "pages/missing.html",
        "pages/../settings.txt", "pages/style.css", "/etc/passwd", "pages/.html", "settings.txt"}) {
    EXPECT_FALSE(OpenWebPage(address)) << address;
  }
  ASSERT_THAT(OpenedWebPages(), testing::ElementsAre("https://cragfall.example/a?b=c",
                                                     testing::EndsWith("/assets/pages/privacy_policy.html")));
  const std::string shipped = OpenedWebPages().back();
  ASSERT_TRUE(shipped.starts_with("file:///"));
  EXPECT_TRUE(std::filesystem::is_regular_file(shipped.substr(std::strlen("file://"))));
}

TEST_F(Platform, TheOpenerIsNotWaitedForAndWhatItCouldNotShowIsToldWithWhereItLies) {
  Launch();
  std::vector<std::string> told;
  const Tracked listener;
  WebPageFailures().Connect(listener, [&told](std::string place) { told.push_back(std::move(place)); });
  // With no program to start, the call itself fails and the listener hears of it before any step.
  UseWebPageOpener("cragfall-opener-that-is-not-there");
  EXPECT_FALSE(OpenWebPage("https://cragfall.example/a"));
  EXPECT_THAT(told, testing::ElementsAre("https://cragfall.example/a"));

  // An opener that fails once it is let go, and meanwhile holds up nothing.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("cragfall_opener_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string opener = folder / "opener", letGo = folder / "go";
  // Opening a FIFO for reading blocks until a writer opens it, which keeps the opener alive for as
  // long as the test wants.
  ASSERT_EQ(mkfifo(letGo.c_str(), 0600), 0);
  // The temporary stream closes at the end of the statement; a script still open for writing could
  // not be run.
  std::ofstream(opener) << "#!/bin/sh\nread line <\"$(dirname \"$0\")/go\"\nexit 3\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  UseWebPageOpener(opener);
  EXPECT_TRUE(OpenWebPage("pages/privacy_policy.html"));
  run->Step(60);
  EXPECT_EQ(told.size(), 1u);
  // Releases the script, which then exits with 3. The listener hears of it only at the step after
  // the child has ended, and gets the path of the page on disk.
  std::ofstream(letGo) << "now\n";
  AwaitAnEndedChild();
  run->Step();
  EXPECT_THAT(told, testing::ElementsAre(testing::_, AssetPath("pages/privacy_policy.html")));

  // An opener that ends with success adds nothing to what was told.
  UseWebPageOpener("true");
  EXPECT_TRUE(OpenWebPage("pages/about.html"));
  AwaitAnEndedChild();
  run->Step();
  EXPECT_EQ(told.size(), 2u);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
