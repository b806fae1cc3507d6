// The profile's five tabs and the cloud backup, by taps.
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/audio/audio_source.h"
#include "engine/platform/local_game_service.h"
#include "engine/platform/system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "game/home/profile/profile_info.h"
#include "game/home/profile/profile_option.h"
#include "game/home/profile/profile_statistics.h"
#include "game/services/social_manager.h"
#include "support/child_processes.h"
#include "support/home_fixture.h"
#include "support/speaking.h"

namespace playtest {
namespace {

using namespace E_STATISTICS_KEY;
// Works the home screen through the commands given to Do, and compares what is shown with the
// rider's data, the stats and the files on disk. Where a test needs progress or mail, it puts that
// into the rider's data directly and then opens or reopens the tab that shows it. A relaunch
// within a test reads everything back from the data folder, so what is expected after it must have
// been saved. The cloud tests go through a local game service, which can be switched offline or
// given a damaged backup.
constexpr int kOutfit = 42010003, kMailTitle = 60002311;

class Profile : public HomeTest {
 protected:
  // Tests that never call EnterOnDevice leave no such folder, and remove_all takes that as nothing
  // to do.
  ~Profile() override { std::filesystem::remove_all(folder); }

  // Starts from the home screen, where the portrait is. The half second lets the tab settle before
  // it is read.
  void Open(const std::string& tab) { Do("tap Button_PortraitPopup\ntap " + tab + "\nwait 0.5"); }
  template <class Tab>
  static Tab& TabOf() {
    return *Handle<Tab>(FindComponent<Tab>());
  }
  // In a data folder of that name, whose settings have that line.
  void EnterOnDevice(const std::string& name, const std::string& setting) {
    std::filesystem::create_directories(folder / name);
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before Launch reads it. `setting` may hold several lines.
    std::ofstream(folder / name / "settings.txt") << setting << '\n';
    Launch({.run = {.dataDir = folder / name}, .returning = true});
    Do("go home");
  }

  // The process id keeps test processes that run side by side out of each other's folders.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("cragfall_profile_" + std::to_string(getpid()));
};

TEST_F(Profile, TheFirstTabShowsTrophiesTricksAndEveryTask) {
  Enter();
  Rider().Set_BossClear(*Tables().GetWorldGrandPrixBossData(29000001));
  // Half of what level 2 asks for, which the tab must show as 50%.
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_EXP, Tables().Get_LevelUpInfoData(2)->iLevelUpExp / 2, false);
  // The profile opens from the home screen and from the inventory, and must show the same in both.
  for (const char* way :
       {"tap Button_PortraitPopup", "back\ntap Button_Inventory\nuntil scene InventoryScene\ntap Button_Profile"}) {
    Do(way + std::string("\nuntil text \"[50%]\""));
    const ProfileInfo& info = TabOf<ProfileInfo>();
    // The sprites count from 0 and their icons from 1, so index 9 shows Icon_10. Only the beaten
    // boss has its trophy in gold.
    EXPECT_EQ(info.trophySprites[9]->SpriteName(), "Icon_10_Gold");
    EXPECT_EQ(info.trophySprites[8]->SpriteName(), "Icon_9_Disable");
    EXPECT_EQ(info.profileSkills.front()->skillSprite->alpha, 1);
    EXPECT_EQ(info.profileSkills.back()->skillSprite->alpha, 0);
    std::set<std::string> icons;
    for (const auto* room : {&info.gymTaskSprites, &info.homeTaskSprites, &info.officeTaskSprites}) {
      for (const auto& sprite : *room) icons.insert(sprite->SpriteName());
      EXPECT_EQ(room->front()->color.a, 1);
      EXPECT_EQ(room->back()->color.a, 0.5f);
    }
    // The set keeps a name once, so two tasks that share an icon would bring the count below 18.
    EXPECT_EQ(icons.size(), 18u);
    EXPECT_FALSE(icons.contains("reinforce") || icons.contains(""));
  }
}

TEST_F(Profile, MailIsSavedAsItIsTakenAndABoxWaitsForRoomOnTheShelf) {
  Enter();
  for (int i = 0; i < 5; ++i) ItemDB::Progress_ObtainMail(TYPE_KEY::ITEM_RANDOMBOX_GOLD, kMailTitle);
  ItemDB::Progress_ObtainMail(kOutfit, kMailTitle);
  Do("tap Button_PortraitPopup\nuntil visible MailMarker\ntap Button_MailBox\nexpect hidden MailMarker");
  // The list closes up after a mail is taken, so the next one is at 0 again. Of the 6 mails four
  // boxes go onto the shelf, where one already stands, and the fifth is refused. That box and the
  // outfit remain, as 0 and 1.
  for (int i = 0; i < 5; ++i) Do("tap Mails/0/Button_Get");
  Do("expect text \"Your box shelf is full\"\nexpect hidden Mails/2");
  // One more try at the full shelf, straight before the relaunch, must neither add a sixth box nor
  // use up the mail.
  session->Tap(*MiddleOf("Mails/0/Button_Get"));
  Do("relaunch\ngo home\nexpect stat rider.boxes == 5\nexpect stat rider.mails == 2");

  Do("tap Button_Inventory\nuntil scene InventoryScene\ntap Button_Profile\ntap Button_MailBox");
  // The refused box still holds place 0, so the outfit is at 1. It is taken while the inventory is
  // open behind the profile, which must then list it without being opened again.
  Do("tap Mails/1/Button_Get\nback\nwait 0.5");
  EXPECT_TRUE(FindNode(std::to_string(kOutfit))) << "the open inventory does not list it";
  Do("relaunch\ngo home\nexpect stat rider.mails == 1");
  EXPECT_TRUE(Rider().Check_WearEquipItemHave(kOutfit));
}

TEST_F(Profile, AnAchievementPaysEachTierOnceAndOnlyWhenDue) {
  Enter();
  const auto& tiers = Tables().Get_AchievementData(KEY_TASK_HOME)->achievementRewards;
  const std::string take = std::to_string(KEY_TASK_HOME) + "/Button_GetReward";
  // Past the cover, as a finger that was already down would be.
  const auto force = [] { FindNode(std::to_string(KEY_TASK_HOME))->GetInTree<Button>()->onClick.Emit(); };
  Rider().Add_StatisticsValue(KEY_TASK_HOME, tiers[0].goalCount);
  Open("Button_Achievement");
  Do("tap " + take);
  force();
  EXPECT_FALSE(ReachableSpot(take));
  // The rider starts with 100, so the forced second click has paid nothing.
  EXPECT_EQ(Rider().Get_FinalCash(), 100 + tiers[0].rewardAmount);
  EXPECT_TRUE(ShowsText(FormatText("{0}/{1}", tiers[0].goalCount, tiers[1].goalCount)));

  // Added to the first goal already reached, this passes the third, so two tiers are due at once.
  // The tab is left and opened again to show them, and each takes its own tap.
  Rider().Add_StatisticsValue(KEY_TASK_HOME, tiers[2].goalCount);
  Do("tap Button_Info\ntap Button_Achievement\ntap " + take + "\ntap " + take + "\nexpect visible Finished");
  force();
  const int all = tiers[0].rewardAmount + tiers[1].rewardAmount + tiers[2].rewardAmount;
  Do("wait 0.1\nrelaunch\ngo home");
  EXPECT_EQ(Rider().Get_FinalCash(), 100 + all);
}

TEST_F(Profile, ThePiesAddUpTheirShares) {
  Enter();
  Open("Button_Statistics");
  // With nothing counted yet the shares are 0.0%, not the result of a division by zero.
  Do("expect text \"0.0%\"\nexpect text \"[--:--:--]\"");
  for (const auto& [key, count] :
       {std::pair{KEY_RACE_1st, 1}, {KEY_RACE_2nd, 2}, {KEY_SKILL_SUCCES, 6}, {KEY_SKILL_FAIL, 2}}) {
    Rider().Add_StatisticsValue(key, count);
  }
  // One first place among 3 races is 33.3%, and 6 tricks landed out of 8 are 75.0%.
  Do("tap Button_Info\ntap Button_Statistics\nuntil text \"33.3%\"\nexpect text \"75.0%\"");
  const auto& places = TabOf<ProfileStatistics>().statisticsRace.shares;
  EXPECT_NEAR(places[0].circle->fillAmount, 1 / 3.0f, 1e-4f);
  // A circle is filled up to the sum of its own share and those before it: 1/3 for the first
  // place, then 1/3 + 2/3 = 1 for the second.
  EXPECT_FLOAT_EQ(places[1].circle->fillAmount, 1);
}

TEST_F(Profile, OptionsTakeEffectAtOnceAndAreKept) {
  Enter();
  Open("Button_Option");
  Do("tap Button_NextQuility\ntap Button_NextQuility\nexpect text \"High\"");
  EXPECT_EQ(RunWide<Renderer>().quality, 2);
  // Three steps down from High, one more than there are, must stop at Low and not come round to
  // High.
  Do("tap Button_PrevQuilty\ntap Button_PrevQuilty\ntap Button_PrevQuilty\nexpect text \"Low\"\ntap Button_SoundOff");
  // The languages do come round: before English is Thai, and after Thai is English again.
  Do("tap Button_PrevLanguage\nexpect text \"ไทย\"\ntap Button_NextLanguage\nexpect text \"English\"");
  for (int i = 0; i < 4; ++i) Do("tap Button_PrevLanguage");
  // The first round checks the running game, the second what a new start reads back.
  for (const char* then : {"back", "relaunch\ngo home"}) {
    Do(then + std::string("\nwait 1\nexpect text \"Inventar\""));
    EXPECT_EQ(RunWide<Renderer>().quality, 0);
    EXPECT_EQ(ListenerVolume(), 0);
  }
}

TEST_F(Profile, TheOptionsShowTheGamesOwnPagesOrThoseTheSettingsName) {
  Enter();
  Open("Button_Option");
  Do("tap Button_WEBSite\ntap Button_PrivacyPolicy");
  const Json opened = Do("stats").at("stats").at("web_pages");
  ASSERT_EQ(opened.size(), 2u);
  for (const auto& [address, title] : {std::pair{opened[0], "<title>About Cragfall</title>"},
                                       {opened[1], "<title>Cragfall: privacy policy</title>"}}) {
    const std::string path = address.get<std::string>().substr(std::strlen("file://"));
    std::ostringstream page;
    page << std::ifstream(path).rdbuf();
    EXPECT_THAT(page.str(), testing::HasSubstr(title)) << path;
  }

  // An empty page hides its button, and a named one takes the place of the game's own. The new
  // launch begins its list of opened pages afresh, so only one is in it.
  EnterOnDevice("phone", "web.social_page \"\"\nweb.privacy_policy https://example.org/privacy");
  Open("Button_Option");
  Do("expect hidden Button_WEBSite\ntap Button_PrivacyPolicy");
  EXPECT_THAT(OpenedWebPages(), testing::ElementsAre("https://example.org/privacy"));
}

TEST_F(Profile, APageThatTheDesktopCannotShowIsNamedOnTheScreenInEveryLanguage) {
  // The opener has to be set before the tap that runs it. Its failure is known only once the child
  // has ended, so that is awaited before the screen is looked at.
  const auto open = [this](const char* opener, const char* button) {
    UseWebPageOpener(opener);
    Do(fmt::format("tap {}", button));
    AwaitAnEndedChild();
    Do("wait 0.5");
  };
  const ProfileOption* option = nullptr;
  // Holds `option` by reference, so it follows the pointer to the tab of the latest launch. The
  // pointer must be set again after every launch, since the old tab is gone.
  const auto told = [&option] { return option->pageNoticeLabel->Text(); };
  Enter();
  Open("Button_Option");
  option = &TabOf<ProfileOption>();
  open("true", "Button_PrivacyPolicy");
  Do("expect hidden PageNotice");

  const std::string page = OpenedWebPages().back().substr(std::strlen("file://"));
  // Two ways to fail: the first opener cannot be started, the second starts and ends with an
  // error.
  for (const char* opener : {"cragfall-opener-that-is-not-there", "false"}) {
    SCOPED_TRACE(opener);
    open(opener, "Button_PrivacyPolicy");
    Do("expect visible PageNotice\nexpect text \"could not be opened\"");
    EXPECT_THAT(told(), testing::HasSubstr(page));
    Do("tap Button_ClosePageNotice\nexpect hidden PageNotice");
  }
  open("false", "Button_WEBSite");
  // The notice stays open while the language changes, so its text must follow, fit, and still end
  // with the page's path.
  for (int column = 0; column < kLanguageCount; ++column) {
    Speak(LanguageAt(column));
    Do("wait 0");
    EXPECT_THAT(told(), testing::EndsWith("/assets/pages/about.html"));
    EXPECT_FALSE(option->pageNoticeLabel->IsClipped()) << told();
  }

  EnterOnDevice("phone", "web.privacy_policy https://example.org/privacy");
  Open("Button_Option");
  option = &TabOf<ProfileOption>();
  open("false", "Button_PrivacyPolicy");
  // A web address is shown whole and on a line of its own, while a page on disk is shown by its
  // path.
  EXPECT_THAT(told(), testing::EndsWith("\nhttps://example.org/privacy"));
  Do("key enter\nexpect hidden PageNotice");
}

TEST_F(Profile, EveryTextOfTheMenusFitsInEveryLanguage) {
  Enter();
  const auto check = [this](const std::string& way) {
    Do(way + "\nwait 0.4");
    const Json shown = Do("ui").at("ui");
    // An item that says nothing about clipping counts as not clipped.
    for (const Json& item : shown) EXPECT_FALSE(item.value("clipped", false)) << item.dump();
  };
  // The language moves on once in the middle of a round, so the tabs are seen in one language and
  // the shop in the next. As the languages come round, a full count of rounds still shows both
  // parts in each of them.
  for (int language = 0; language < kLanguageCount; ++language) {
    check("tap Button_PortraitPopup");
    for (const char* tab : {"MailBox", "Achievement", "Statistics", "Option"}) check(std::string("tap Button_") + tab);
    check("tap OpenCloudBKPopup");
    check("tap ClosePopup\ntap OpenCloudRestorePopup");
    check("tap CloudRestore");
    check("tap Button_NextLanguage\ntap Button_Close\ntap Button_ShortGold");
    check("tap GoldPanel/4");
    check("tap Button_GoShop");
    check("tap Button_Box");
    check("back\ntap Button_MonthEvent");
    Home().Progress_TutorialFinishAttendence();
    check("wait 0.1");
    Do("back");
  }
}

TEST_F(Profile, ABackupMadeOnOneDeviceIsRestoredOnAnother) {
  // Both devices have their own data folder but the same cloud folder, which is all that links
  // them.
  const std::string sharedCloud = "game_service.folder " + (folder / "cloud").string();
  EnterOnDevice("old", sharedCloud);
  Do("tap Button_Shop\ntap GemPanel/3\ngo home");
  Open("Button_Option");
  Do("tap OpenCloudBKPopup\ntap CloudSaveN\nuntil text \"Backup saved\"");

  EnterOnDevice("new", sharedCloud);
  Open("Button_Option");
  Do("expect stat rider.gems == 100\ntap OpenCloudRestorePopup\ntap CloudRestore\nuntil visible RestartCover");
  // The new device had 100 gems of its own. The 740 are the old one's 100 and the 640 it bought,
  // so the backup replaces the rider and is not added to it.
  Do("until scene TitleScene\ngo home\nexpect stat rider.gems == 740\nexpect stat rider.mails == 1");
}

TEST_F(Profile, WhateverGoesWrongWithTheCloudIsToldAndChangesNothing) {
  Enter();
  Open("Button_Option");
  const auto expectNotice = [this](const std::string& taps, const std::string& words) {
    // The notice must come within a second and go away by itself, with the profile still open
    // under it.
    Do(taps + "\nuntil text \"" + words + "\" within 1\nuntil hidden CloudNotice\nexpect visible ProfilePopup");
  };
  const std::string restore = "tap OpenCloudRestorePopup\ntap CloudRestore",
                    backUp = "tap OpenCloudBKPopup\ntap CloudSaveN";
  LocalGameService& service = RunWide<LocalGameService>();
  expectNotice(restore, "No usable backup");
  expectNotice(backUp, "Backup saved");
  // Makes the rider differ from the backup, so that a restore that went through would show in the
  // last line.
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_CASH, 7, false);
  service.SetCloudText("VorlaneSaveData_3", "damaged");
  expectNotice(restore, "No usable backup");

  service.offline = true;
  expectNotice(restore, "cannot be reached");
  expectNotice(backUp, "cannot be reached");
  service.SignIn();
  Do("wait 5");
  // When signing in has failed, the popup does not even open, and the notice comes at once.
  expectNotice("tap OpenCloudBKPopup\nexpect hidden CloudPopup", "cannot be reached");
  // 100 to start with and the 7 from above: no refused restore has touched them.
  Do("relaunch\ngo home\nexpect stat rider.gems == 107");
}

// The bytes of every file in the folder, and the kind of everything else, which may be a FIFO that blocks a read.
std::map<std::string, std::string> Listing(const std::filesystem::path& folder) {
  std::map<std::string, std::string> listing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // Looks at the entry itself and not at what a link points to, so a link is listed as a link.
    const auto type = entry.symlink_status().type();
    std::ostringstream bytes;
    if (type == std::filesystem::file_type::regular) bytes << std::ifstream(entry.path()).rdbuf();
    listing[entry.path()] =
        type == std::filesystem::file_type::regular ? bytes.str() : fmt::format("kind {}", int(type));
  }
  return listing;
}

// With a spare out of reach the run saves nothing; the cloud says why it neither backs up nor restores, and not one
// file of the data folder changes, the game service's included.
TEST_F(Profile, WhereTheFolderIsLeftAloneTheCloudSaysWhyAndNothingIsWritten) {
  Enter();
  Open("Button_Option");
  Do("tap OpenCloudBKPopup\ntap CloudSaveN\nuntil text \"Backup saved\"\nuntil hidden CloudNotice");
  const std::filesystem::path data = session->DataFolder();
  std::filesystem::remove(data / "files/Player.json.bak");
  // A FIFO in place of the spare: there is something by that name, but it cannot be read as a
  // file.
  ASSERT_EQ(mkfifo((data / "files/Player.json.bak").c_str(), 0600), 0);
  // Taken before the relaunch, so that starting up may not write anything either.
  const auto before = Listing(data);
  Do("relaunch\ngo home\nuntil hidden SaveNotice within 10");
  Open("Button_Option");
  for (const char* taps : {"tap OpenCloudBKPopup\ntap CloudSaveN", "tap OpenCloudRestorePopup\ntap CloudRestore"}) {
    SCOPED_TRACE(taps);
    Do(fmt::format("{}\nuntil text \"{}/files could not all be read, so the game changes neither\" within 1", taps,
                   data.string()));
    // The enum's languages count from 1, hence the bounds. The notice is still open, and must fit
    // in each of them.
    for (int language = 1; language <= kLanguageCount; ++language) {
      Speak(static_cast<ELANGUAGE>(language));
      const Json shown = Do("wait 0\nui");
      for (const Json& item : shown.at("ui")) EXPECT_FALSE(item.value("clipped", false)) << item.dump();
    }
    Speak(ELANGUAGE::ENText);
    Do("until hidden CloudNotice\nexpect visible ProfilePopup");
  }
  // Gives the run something to report and something to save, then enough time to do both if it
  // were going to.
  SocialReportInfo::Progress_WorldClearReport(83'450, 29000005);
  ItemDB::dBPackRudoz().Add_StatisticsValue(KEY_TASK_GYM, 42);
  Do("go home\nwait 6");
  // Compares names as well as contents, so a file added or removed shows up like a changed one.
  EXPECT_EQ(Listing(data), before);
}

}  // namespace
}  // namespace playtest
