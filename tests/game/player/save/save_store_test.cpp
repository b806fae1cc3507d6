#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "engine/platform/local_game_service.h"
#include "game/player/save/saved_value.h"
#include "save_fixture.h"
#include "support/mutation.h"

namespace game {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

struct Saving : SaveTest {
  // Puts one number into all three files.
  static void Stamp(int number) {
    ItemDB::userData().taskCount = number;
    ItemDB::userData().Progress_AddOpenCharacter(&Rider());
    for (auto& [id, rider] : ItemDB::userData().openCharacter) rider->iSkillPoint = number;
    Rider().iSkillPoint = number;
  }
  static std::string Stamps() {
    UserData& account = ItemDB::userData();
    const int open = account.openCharacter.empty() ? 0 : account.openCharacter.begin()->second->iSkillPoint;
    return fmt::format("{}{}{}", account.taskCount, open, Rider().iSkillPoint);
  }
  // Stamps need no tables, and most of a launch's time would go to them.
  void StartWithStamp(int number) {
    tables = [](const std::string& name) -> std::string {
      if (name == "LocalizationText") return TableManager::ReadShipped(name);
      return name == "KeyData" ? R"({"KeyList":[]})" : "[]";
    };
    Load();
    Stamp(number);
    Save();
  }

  // Runs `action` once for each file operation that it makes, with that one failing, and `check`s the next launch.
  // The action says whether the player may now count on its result.
  void ForEachFault(const std::function<void()>& prepare, const std::function<bool()>& action,
                    const std::function<void(bool promised)>& check) {
    const FaultyFiles start = *files;
    // Many faults leave the very same disk behind, and one launch tells all about it.
    std::set<std::pair<bool, decltype(start.contents)>> checked;
    for (const Fault fault : {Fault::OneError, Fault::Crash}) {
      bool struck = true;
      for (int n = 0; struck; ++n) {
        SCOPED_TRACE(fmt::format("operation {}, {}", n, fault == Fault::Crash ? "crash" : "error"));
        *files = start;
        prepare();
        files->FailOperation(n, fault);
        const bool promised = action();
        struck = files->HasStruck();
        ASSERT_TRUE(struck || n > 10);
        // A kill, a power cut that loses every second change of name, and one that loses them all.
        const FaultyFiles stopped = *files;
        for (const unsigned surviving : {~0u, 0xAAAAAAAAu, 0u}) {
          *files = stopped;
          files->PowerCut(surviving);
          if (checked.emplace(promised, files->contents).second) Load(), check(promised);
          if (fault == Fault::OneError || stopped.UnsyncedCount() == 0) break;
        }
      }
    }
  }

  LocalGameService& SignIn() {
    GameService::Current().SignIn();
    run->Step();
    return RunWide<LocalGameService>();
  }
  bool Restore() {
    bool restored = false;
    ItemDB::Progress_CloudLoad(*run, [&restored] { restored = true; });
    run->Step();
    return restored;
  }
  void BackUpStampOneAndGoOnToTwo() {
    StartWithStamp(1);
    SignIn();
    ItemDB::Progress_CloudSave();
    run->Step();
    Stamp(2);
    Save();
  }
};

TEST_F(Saving, ASpendAndItsGoodsAreWrittenTogetherWhenTheFrameEnds) {
  StartNewGame();
  const auto before = files->contents;
  const int saves = SaveStore::Get().SaveCount(), gold = Rider().Get_FinalGold();
  ASSERT_TRUE(ItemDB::Process_SpendMoneyType(kGold, 10));
  const int helmet = ItemDB::Set_ObtainItem(kHelmet);
  ItemDB::Progress_Save();
  EXPECT_TRUE(files->contents == before);
  run->Step(3);
  EXPECT_EQ(SaveStore::Get().SaveCount(), saves + 1);

  ItemDB::Process_SpendMoneyType(kGold, 5);
  run->onEnding.Emit();
  Load();
  EXPECT_EQ(Rider().Get_FinalGold(), gold - 15);
  EXPECT_TRUE(Rider().Check_HaveItem(helmet));
}

TEST_F(Saving, NothingIsWrittenBeforeTheLoadAndTheLoadHappensOnce) {
  StartWithStamp(1);
  run.reset();
  run = std::make_unique<engine::Run>();
  run->Provide(std::make_unique<AppStorage>(files, "app"));
  ItemDB::InitFile();
  Save();
  ItemDB::Set_Load();
  EXPECT_EQ(Stamps(), "111");
  Stamp(2);
  ItemDB::Set_Load();
  EXPECT_EQ(Stamps(), "222");
}

TEST_F(Saving, AFaultAtAnyPointOfASaveLeavesTheOldStateOrTheNew) {
  StartWithStamp(1);
  ForEachFault([this] { Load(), Stamp(2); }, [this] { return Save(), !files->HasStruck(); },
               [this](bool saved) {
                 ASSERT_THAT(Stamps(), AnyOf(saved ? "222" : "111", "222"));
                 ASSERT_TRUE(notices.empty());
               });
}

TEST_F(Saving, AFileRewrittenBesideASaveThatWasCutShortIsLoadedWithTheFilesAsTheyLie) {
  StartWithStamp(1);
  const FaultyFiles start = *files;
  const auto digitIn = [this](SaveFile file, const char* pointer) {
    return Json::parse(cipher.Decrypt(File(file)))[Json::json_pointer(pointer)].dump();
  };
  bool struck = true;
  for (int n = 0; struck; ++n) {
    *files = start;
    Load();
    Stamp(2);
    files->FailOperation(n, Fault::Crash);
    Save();
    struck = files->HasStruck();
    files->Heal();
    Rewrite(kAllRidersFile, [](Json& riders) { riders["21010001"]["iSkillPoint"] = 7; });
    const std::string lying = digitIn(kAccountFile, "/taskCount") + digitIn(kOpenRidersFile, "/21010001/iSkillPoint");
    // Once, the game's own copies are kept aside, and the player told.
    for (const bool kept : {true, false}) {
      Load();
      ASSERT_EQ(Stamps(), lying + "7") << n;
      ASSERT_EQ(notices, kept ? std::vector{SaveNotice::ChangedOutside} : std::vector<SaveNotice>{}) << n;
    }
  }
}

TEST_F(Saving, AFaultAtAnyPointOfARepairLosesNothing) {
  StartWithStamp(1);
  File(kAllRidersFile) = "damaged";
  ForEachFault([] {}, [this] { return Load(), true; },
               [this](bool) {
                 ASSERT_EQ(Stamps(), "111");
                 ASSERT_TRUE(IsSetAside("damaged"));
               });
}

TEST_F(Saving, AFailingSaveIsToldOnceAndTriedAgainBeforeTheQuit) {
  StartWithStamp(1);
  files->FailOperation(0, Fault::Crash);
  Stamp(2);
  Save();
  Save();
  EXPECT_THAT(notices, ElementsAre(SaveNotice::SaveFailed));
  EXPECT_EQ(SaveStore::Get().SaveCount(), 1);
  files->Heal();
  run->onEnding.Emit();
  Load();
  EXPECT_EQ(Stamps(), "222");
}

TEST_F(Saving, AFailedSaveIsTriedAgainAfterAFewSecondsOfPlay) {
  StartWithStamp(1);
  files->FailOperation(0, Fault::Crash);
  Stamp(2);
  Save();
  run->StepSeconds(30);
  EXPECT_THAT(notices, ElementsAre(SaveNotice::SaveFailed));
  files->Heal();
  run->StepSeconds(6);
  EXPECT_EQ(SaveStore::Get().SaveCount(), 2);
  Load();  // a kill
  EXPECT_EQ(Stamps(), "222");
}

TEST_F(Saving, AFolderThatWasOutOfReachAtTheLaunchIsLeftAloneAndThePlayerToldWhere) {
  StartWithStamp(1);
  files->FailOperation(0, Fault::Crash);
  Load();
  files->Heal();
  Save();
  run->StepSeconds(10);
  ItemDB::Progress_CloudSave();
  run->onEnding.Emit();
  EXPECT_THAT(notices, ElementsAre(SaveNotice::Unreadable));
  EXPECT_EQ(SaveStore::Get().Folder(), "app/files");
  EXPECT_EQ(SaveStore::Get().SaveCount(), 0);
  EXPECT_TRUE(RunWide<LocalGameService>().GetCloudText("VorlaneSaveData_1").empty());
  Load();
  EXPECT_EQ(Stamps(), "111");
}

TEST_F(Saving, ADamagedFileIsSetAsideAndTheLastGoodSetLoaded) {
  StartWithStamp(1);
  const std::function<void()> damages[] = {
      [this] { File(kAllRidersFile) = ""; }, [this] { File(kAllRidersFile).resize(256); },
      [this] { File(kAllRidersFile) = cipher.Encrypt(std::string(100000, '[')); },
      [this] { Rewrite(kAllRidersFile, [](Json& riders) { riders["21010002"].erase("dicHomeTaskInfo"); }); },
      // Files that decode, but are not the whole account.
      [this] { Rewrite(kAllRidersFile, [](Json& riders) { riders.erase("21010001"); }); },
      [this] { Rewrite(kAllRidersFile, [](Json& riders) { riders = Json::object(); }); },
      [this] { std::swap(File(kOpenRidersFile), File(kAllRidersFile)); },
      [this] { Rewrite(kOpenRidersFile, [](Json& riders) { riders["21010001"]["bodyID"] = 7; }); }};
  for (const auto& damage : damages) {
    Rewrite(kAccountFile, [](Json& account) { account["taskCount"] = 9; });
    damage();
    const std::string account = File(kAccountFile), riders = File(kAllRidersFile);
    Load();
    EXPECT_EQ(Stamps(), "111");
    // The account was rewritten elsewhere, and it is kept too.
    EXPECT_THAT(notices, ElementsAre(SaveNotice::Repaired, SaveNotice::ChangedOutside));
    EXPECT_TRUE(IsSetAside(riders) && IsSetAside(account));
    Load();
    EXPECT_TRUE(notices.empty());
  }
  files->contents.erase(kPaths[kAccountFile]);
  Load();
  EXPECT_EQ(Stamps(), "111");
}

TEST_F(Saving, WithoutAGoodSetWhatCanBeReadIsKept) {
  StartWithStamp(1);
  std::erase_if(files->contents, [](const auto& file) { return file.first.ends_with(".bak"); });
  File(kAllRidersFile) = "damaged";
  Load();
  EXPECT_EQ(Stamps(), "110");
  EXPECT_THAT(notices, ElementsAre(SaveNotice::LostRiders));
  EXPECT_TRUE(IsSetAside("damaged"));
}

// Another key is likelier than damage to every file, so the start stops and sets nothing aside.
TEST_F(Saving, WhenNotOneFileDecodesTheStartStopsAndTheFolderIsLeftAsItIs) {
  const auto damageAll = [this] {
    for (auto& [path, bytes] : files->contents) bytes = "damaged";
  };
  const auto useAnotherKey = [this] {
    const SaveCipher other{"another_key_text_19"};
    for (auto& [path, bytes] : files->contents) bytes = other.Encrypt(cipher.Decrypt(bytes));
  };
  const auto onlyAJunkAccount = [this] { files->contents = {{kPaths[kAccountFile], "damaged"}}; };
  for (const auto& [shape, make] : {std::pair<const char*, std::function<void()>>{"all damaged", damageAll},
                                    {"another key", useAnotherKey},
                                    {"one junk file", onlyAJunkAccount}}) {
    SCOPED_TRACE(shape);
    *files = FaultyFiles();
    StartWithStamp(1);
    make();
    const auto before = files->contents;
    EXPECT_THAT([this] { Load(); },
                testing::ThrowsMessage<engine::StartupError>(testing::HasSubstr("opens with the key of this install")));
    run->Step();
    EXPECT_EQ(files->contents, before);
    EXPECT_THAT(notices, testing::IsEmpty());
  }
}

TEST_F(Saving, ThePlayerIsToldWhatWasLost) {
  using enum SaveNotice;
  const struct {
    std::vector<SaveFile> damaged;
    const char* stamps;
    std::vector<SaveNotice> told;
  } cases[] = {
      {{kAccountFile}, "011", {LostAccount}},
      {{kOpenRidersFile}, "101", {LostRiderList}},
      {{kAllRidersFile}, "110", {LostRiders}},
      {{kAccountFile, kAllRidersFile}, "010", {LostAccount, LostRiders}},
  };
  for (const auto& [damaged, stamps, told] : cases) {
    *files = FaultyFiles();
    StartWithStamp(1);
    for (const SaveFile file : damaged) File(file) = files->contents[kPaths[file] + ".bak"] = "damaged";
    Load();
    EXPECT_EQ(Stamps(), stamps);
    EXPECT_EQ(notices, told) << stamps;
  }
}

// Swaps one value somewhere in the tree for an awkward one, or drops it, so that the text stays JSON and reaches the
// record reader.
void MutateTree(Json& json, Random& random) {
  static const Json awkward = Json::parse(
      R"([0, -1, 7, 2147483647, -2147483648, 9223372036854775807, 3e38, -3e38, 0.5, null, "", "x", [], {}, true,
          "9999-12-31 23:59:59", "1-1-1 00:00:00"])");
  Json *parent = nullptr, *value = &json;
  Json::iterator place;
  while (value->is_structured() && !value->empty() && (value == &json || random.Chance(0.95f))) {
    parent = value;
    place = std::next(value->begin(), random.Range(0, static_cast<int>(value->size())));
    value = &*place;
  }
  parent&& random.Chance(0.2f) ? void(parent->erase(place)) : void(*value = random.Pick(awkward));
}

TEST_F(Saving, MutatedFilesLoadOrAreSetAside) {
  StartNewGame();
  PlayForAWhile();
  const std::string plain[] = {Printed(kAccountFile), "{}", Printed(kAllRidersFile)};
  const SaveTexts good{cipher.Encrypt(plain[0]), cipher.Encrypt(plain[1]), cipher.Encrypt(plain[2])};
  Json trees[] = {Json::parse(plain[0]), {}, Json::parse(plain[2])};
  files->contents.clear();
  SaveFiles(*files, "app/files").Write(good);
  const FaultyFiles start = *files;

  // The same steps as a launch, within one run: making the tables anew would take most of the time.
  Random random;
  int loads = 0, repairs = 0;
  for (int i = 0; i < 2100; ++i) {
    const SaveFile file = i % 4 == 0 ? kAccountFile : kAllRidersFile;
    std::string mutant;
    if (i % 3 == 0) mutant = Mutate(good[file], random);
    if (i % 3 == 1) {
      std::string text = Mutate(plain[file], random);
      std::erase_if(text, [](char c) { return c & 0x80; });
      mutant = cipher.Encrypt(text);
    }
    if (i % 3 == 2) {
      Json tree = trees[file];
      MutateTree(tree, random);
      mutant = cipher.Encrypt(tree.dump());
    }
    *files = start;
    File(file) = mutant;
    ItemDB::userData() = UserData();
    SaveStore store;
    bool repaired = false;
    store.onNotice.Connect(store, [&repaired](SaveNotice notice) { repaired |= notice == SaveNotice::Repaired; });
    const auto before = files->contents;
    store.Load();
    ASSERT_TRUE(KeepsEveryFileOf(before)) << i;
    ASSERT_TRUE(repaired ? IsSetAside(mutant) && File(file) == good[file] : File(file) == mutant) << i;
    ++(repaired ? repairs : loads);
    if (repaired) continue;
    // Every rider in play was read from the file: none stands in for one that it lacks.
    if (file == kAllRidersFile) {
      ASSERT_EQ(SavedValue::Parse(cipher.Decrypt(mutant)).Members().size(), ItemDB::userData().allCharacter.size())
          << i;
    }

    // What was accepted can be played with, and saved in a form that loads again.
    ItemDB::Progress_ObtainMoneyType(kGold, 100, true);
    ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_EXP, 100, true);
    Rider().Progress_EquipItem(ItemDB::Set_ObtainItem(kHelmet));
    Rider().Get_DailyQuestGoals();
    Rider().Get_WearItemData();
    if (const auto box = Rider().Get_RandomBox(0)) box->Get_LeftTime();
    UserData again;
    ASSERT_NO_THROW(ReadSaveJson(file, Printed(file), again)) << i;
  }
  EXPECT_GT(loads, 200);
  EXPECT_GT(repairs, 200);
}

// Files under another key could not be read, so the player's settings may not name one: the start stops at the line.
TEST_F(Saving, AKeyLineInThePlayersSettingsStopsTheStartBeforeAnySaveIsTouched) {
  StartWithStamp(1);
  for (const char* lines : {"save.key_text", "ads.key mine\nsave.key_text another_key_of_19ch",
                            "save.key_text kestrelo_vumbz_6182\nsave.key_text kestrelo_vumbz_6182"}) {
    files->contents["app/settings.txt"] = lines;
    const auto before = files->contents;
    // The second time, any look into the save folder strikes.
    for (const bool watched : {false, true}) {
      if (watched) files->FailOperation(0, Fault::Crash, "app/files");
      try {
        Load();
        ADD_FAILURE() << lines;
      } catch (const StartupError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith(fmt::format("app/settings.txt:{}: save.key_text ",
                                                                  std::string_view(lines).starts_with("ads") + 1)));
      }
      EXPECT_FALSE(files->HasStruck()) << lines;
      EXPECT_TRUE(files->contents == before) << lines;
      files->Heal();
    }
  }
  files->contents.erase("app/settings.txt");
  Load();
  EXPECT_EQ(Stamps(), "111");
  EXPECT_TRUE(notices.empty());
}

TEST_F(Saving, ARestoreBringsTheBackupBackAndNothingSavesUntilTheRelaunch) {
  BackUpStampOneAndGoOnToTwo();
  Load();
  EXPECT_NE(ItemDB::userData().CRAGFALL_LAST_BACKUPTIME, DateTime{});
  ASSERT_TRUE(Restore());
  Save();
  run->StepSeconds(2.1f);
  EXPECT_EQ(run->Request(), RunRequest::Relaunch);
  run->onEnding.Emit();
  Load();
  EXPECT_EQ(Stamps(), "111");
  EXPECT_EQ(ItemDB::userData().CRAGFALL_LAST_BACKUPTIME, DateTime{}) << "the time of the backup before";
}

TEST_F(Saving, ARestoreThatCannotBeWholeChangesNothing) {
  BackUpStampOneAndGoOnToTwo();
  LocalGameService& service = SignIn();
  std::vector<CloudFailure> failures;
  SaveStore::Get().onRestoreFailed.Connect(*run, [&failures](CloudFailure failure) { failures.push_back(failure); });
  files->FailOperation(0, Fault::OneError, "app/files/");
  EXPECT_FALSE(Restore());
  service.offline = true;
  EXPECT_FALSE(Restore());
  service.offline = false;
  for (const std::string& text :
       {std::string(), std::string("AAAA"), cipher.Encrypt(R"({"1":{"UIDINDEX":1}})"), cipher.Encrypt("{}")}) {
    service.SetCloudText("VorlaneSaveData_3", text);
    EXPECT_FALSE(Restore());
  }
  using enum CloudFailure;
  EXPECT_THAT(failures, ElementsAre(NotWritten, Unreachable, NoBackup, NoBackup, NoBackup, NoBackup));
  Load();
  EXPECT_EQ(Stamps(), "222");
}

TEST_F(Saving, AFaultAtAnyPointOfARestoreReplacesAllOrNone) {
  BackUpStampOneAndGoOnToTwo();
  ForEachFault([this] { Load(); }, [this] { return Restore(); },
               [this](bool restored) { ASSERT_THAT(Stamps(), AnyOf("111", restored ? "111" : "222")); });
}

// What another program, a copy from elsewhere or the file system may leave in the folder, before the launch or while
// the game runs. None of it may cost a file that was there, and the player hears truly what the game now holds.
TEST_F(Saving, NoShapeOfTheFolderCostsAFileAndThePlayerIsToldWhatItHolds) {
  using enum SaveNotice;
  SaveTexts first;
  const std::string folder = "app/files/";
  const auto swapRiders = [this] { std::swap(File(kAllRidersFile), File(kOpenRidersFile)); };
  const auto older = [&](SaveFile file) { return [&, file] { File(file) = first[file]; }; };
  const auto olderSpare = [&](SaveFile file) {
    return [&, file] { files->contents[kPaths[file] + ".bak"] = first[file]; };
  };
  const auto dropSpares = [this] {
    std::erase_if(files->contents, [](const auto& file) { return file.first.ends_with(".bak"); });
  };
  const auto lose = [&](SaveFile file) { return [&, file] { dropSpares(), files->contents.erase(kPaths[file]); }; };
  const auto forbid = [this](std::set<std::string> paths) { return [this, paths] { files->unreadable = paths; }; };
  const auto forbidAllWithoutSpares = [&] { dropSpares(), forbid({std::begin(kPaths), std::end(kPaths)})(); };
  // The cloud holds a backup, and the player is signed out of the game service.
  const auto backUpAndForbidASpare = [&] {
    SignIn();
    ItemDB::Progress_CloudSave();
    run->Step();
    files->contents.erase("app/game_service/player.txt");
    forbid({kPaths[kAccountFile] + ".bak"})();
  };
  // Signs in, reports as after a boss race, and asks the cloud for a backup and a restore: both are refused, and say
  // why.
  const auto askTheCloud = [this] {
    std::vector<CloudFailure> failures;
    SaveStore::Get().onRestoreFailed.Connect(*run, [&failures](CloudFailure failure) { failures.push_back(failure); });
    const std::string backup = RunWide<LocalGameService>().GetCloudText("VorlaneSaveData_3");
    EXPECT_TRUE(SignIn().IsSignedIn());
    GameService::Current().ReportScore("WorldGrandPrix_1", 83'450);
    GameService::Current().ReportAchievement("FirstBoss", 100);
    ItemDB::Progress_CloudSave();
    GameService::Current().Synchronize();
    EXPECT_EQ(RunWide<LocalGameService>().GetCloudText("VorlaneSaveData_3"), backup);
    EXPECT_FALSE(Restore());
    EXPECT_THAT(failures, ElementsAre(CloudFailure::LeftAlone));
  };
  // Names that the game once worked under, now the player's.
  const auto playersWorkingNames = [&] {
    files->contents[folder + "Player.json.new"] = "my notes";
    files->contents[kPaths[kAllRidersFile] + ".new"] = first[kAllRidersFile];
    files->contents[folder + "committing"] = "mine too";
  };
  const auto linkAtAFreeName = [&] {
    older(kAccountFile)();
    files->danglingLinks.insert(kPaths[kAccountFile] + ".bak.kept-1");
  };
  // A kill once the commit of a save counts, before it has replaced anything; then an older copy of a spare.
  const auto killedSaveThenOlderSpare = [&] {
    const FaultyFiles start = *files;
    for (int n = 0;; ++n) {
      *files = start;
      Load();
      Stamp(3);
      files->FailOperation(n, Fault::Crash);
      Save();
      files->Heal();
      const std::string committed = FileSet(*files, "app/files", {"Player.json"}).Read("Player.json").value_or("");
      if (committed != File(kAccountFile)) break;
      ASSERT_LT(n, 100) << "no kill fell between the commit and its first change";
    }
    olderSpare(kAllRidersFile)();
  };
  // A second copy of the game on the same folder, in the same process as the first.
  const auto secondCopy = [this] {
    const auto before = files->contents;
    engine::Run copy;
    copy.Provide(std::make_unique<TableManager>(tables));
    copy.Provide(std::make_unique<AppStorage>(storage, root));
    // The saves, and so the account's language, are out of reach: the device's is told.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    try {
      ItemDB::InitFile();
      ItemDB::Set_Load();
      Stamp(7);
      ItemDB::Progress_Save();
      copy.Step();
      ADD_FAILURE() << "the second copy started";
    } catch (const StartupError& error) {
      EXPECT_STREQ(error.what(),
                   "Das Spiel läuft bereits mit den Spielständen in app: Schließe es, bevor du es erneut "
                   "startest.");
    }
    unsetenv("LC_ALL");
    EXPECT_TRUE(files->contents == before) << "the second copy changed the folder";
  };
  const struct {
    const char* shape;
    std::function<void()> make;
    const char* stamps;
    std::vector<SaveNotice> told;
    bool leftAlone = false;
    // Made while the game runs, which then saves "333" and tells the player; `stamps` is what the next launch finds.
    bool whileRunning = false;
    // What the player does before the next save.
    std::function<void()> play = [] {};
  } cases[] = {
      {"swapped rider files", swapRiders, "222", {ChangedOutside}},
      {"an older account", older(kAccountFile), "122", {ChangedOutside}},
      {"an older list of riders", older(kOpenRidersFile), "212", {ChangedOutside}},
      {"older riders", older(kAllRidersFile), "221", {ChangedOutside}},
      {"no account", lose(kAccountFile), "022", {LostAccount}},
      {"no list", lose(kOpenRidersFile), "202", {LostRiderList}},
      {"no riders", lose(kAllRidersFile), "220", {LostRiders}},
      {"one file out of reach", forbid({kPaths[kAllRidersFile]}), "222", {Unreadable}, true},
      {"a spare out of reach", forbid({kPaths[kAllRidersFile] + ".bak"}), "222", {Unreadable}, true},
      {"three files out of reach, no spares", forbidAllWithoutSpares, "000", {Unreadable}, true},
      {"a spare rewritten after a kill inside a save", killedSaveThenOlderSpare, "222", {ChangedOutside}},
      {"the player's files at the game's working names", playersWorkingNames, "222", {}},
      {"a dangling link at the free name for a kept file", linkAtAFreeName, "122", {ChangedOutside}},
      {"a program writes the account while the game runs", older(kAccountFile), "333", {ChangedOutside}, false, true},
      {"a program writes the list while the game runs", older(kOpenRidersFile), "333", {ChangedOutside}, false, true},
      {"a program writes the riders while the game runs", older(kAllRidersFile), "333", {ChangedOutside}, false, true},
      {"a program writes a spare while the game runs",
       olderSpare(kAllRidersFile),
       "333",
       {ChangedOutside},
       false,
       true},
      {"a second copy of the game on the folder", secondCopy, "333", {}, false, true},
      {"the cloud asked while a spare is out of reach",
       backUpAndForbidASpare,
       "222",
       {Unreadable},
       true,
       false,
       askTheCloud},
  };
  for (const auto& [shape, make, stamps, told, leftAlone, whileRunning, play] : cases) {
    SCOPED_TRACE(shape);
    *files = FaultyFiles();
    StartWithStamp(1);
    for (int id : kRiderIds) ItemDB::userData().Progress_AddOpenCharacter(ItemDB::userData().Get_CharacterDB(id));
    Save();
    for (const SaveFile file : kSaveFiles) first[file] = File(file);
    // The list of open riders holds copies, so that the riders now differ from them.
    Load();
    Stamp(2);
    Save();
    // What must survive: all that the folder holds before a launch, or what was made while the game runs.
    auto before = files->contents;
    if (whileRunning) {
      Load();
      const auto own = files->contents;
      make();
      Stamp(3);
      before = files->contents;
      std::erase_if(before,
                    [&own](const auto& file) { return own.contains(file.first) && own.at(file.first) == file.second; });
    } else {
      make();
      before = files->contents;
      // What a save that was cut short had only staged is the game's own, under names that begin with a dot.
      std::erase_if(before, [&folder](const auto& file) { return file.first.starts_with(folder + "."); });
    }
    const auto links = files->danglingLinks;
    if (whileRunning) {
      EXPECT_THAT(notices, testing::IsEmpty());
      Save();
    } else {
      Load();
      EXPECT_EQ(Stamps(), stamps);
      play();
      Save();
    }
    EXPECT_EQ(notices, told);
    EXPECT_TRUE(KeepsEveryFileOf(before));
    EXPECT_EQ(files->danglingLinks, links);
    EXPECT_TRUE(!leftAlone || files->contents == before) << "nothing is written";
    Load();
    EXPECT_EQ(Stamps(), stamps);
    EXPECT_EQ(notices.empty(), !leftAlone) << "the next launch has nothing more to tell";
  }
}

TEST_F(Saving, OnTheDiskAFileOfAnotherKindIsOutOfReach) {
  root = testing::TempDir() + "save_kinds_XXXXXX";
  ASSERT_TRUE(mkdtemp(root.data()));
  storage = std::make_shared<engine::DiskFileSystem>();
  StartWithStamp(1);
  const std::string folder = root + "/files/";
  std::filesystem::remove(folder + "Player.json");
  ASSERT_EQ(mkfifo((folder + "Player.json").c_str(), 0600), 0);
  std::filesystem::remove(folder + "str_openCharacter.json");
  std::filesystem::create_symlink("/dev/zero", folder + "str_openCharacter.json");
  const auto listing = [&folder] {
    std::set<std::pair<std::string, std::filesystem::file_type>> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      entries.emplace(entry.path().filename(), entry.symlink_status().type());
    }
    return entries;
  };
  const auto before = listing();
  Load();
  Save();
  EXPECT_EQ(Stamps(), "111") << "from the spare copies";
  EXPECT_THAT(notices, ElementsAre(SaveNotice::Unreadable));
  EXPECT_EQ(listing(), before);
  std::filesystem::remove_all(root);
}

TEST_F(Saving, RidersThatWerePlayedStayOpenWhenTheirListIsLost) {
  StartNewGame();
  UserData& account = ItemDB::userData();
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_EXP, 900, true);
  account.Progress_AddOpenCharacter(&ItemDB::dBPackDevito());
  account.Progress_AddOpenCharacter(&ItemDB::dBPackMarie());
  ItemDB::dBPackMarie().Add_StatisticsValue(E_STATISTICS_KEY::KEY_TASK_GYM, 3);
  Save();
  Load();
  const DateTime wait = ItemDB::userData().nextCharacterTime;
  for (const std::string& path : {kPaths[kOpenRidersFile], kPaths[kOpenRidersFile] + ".bak"}) {
    files->contents.erase(path);
  }
  const auto openIds = [] {
    std::vector<int> ids;
    for (const auto& [id, rider] : ItemDB::userData().openCharacter) ids.push_back(id);
    return ids;
  };
  Load();
  EXPECT_THAT(notices, ElementsAre(SaveNotice::LostRiderList));
  // Devito was opened but never played, so nothing shows that he was open.
  EXPECT_THAT(openIds(), ElementsAre(TYPE_KEY::CHARACTER_RUDOZ, TYPE_KEY::CHARACTER_MARIE));
  EXPECT_EQ(ItemDB::userData().nextCharacterTime, wait);
  Load();
  EXPECT_TRUE(notices.empty());
  EXPECT_THAT(openIds(), ElementsAre(TYPE_KEY::CHARACTER_RUDOZ, TYPE_KEY::CHARACTER_MARIE));
}

}  // namespace
}  // namespace game
