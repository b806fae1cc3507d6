// Runs that follow each other on the same files, as launches of the app do.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "engine/scene/run.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/player/save/save_store.h"
#include "game/tables/table_manager.h"
#include "support/faulty_files.h"

namespace game {

using Json = nlohmann::ordered_json;

inline constexpr int kGold = TYPE_KEY::RESOURCE_GOLD;
inline constexpr int kHelmet = 42020403;
inline const std::string kPaths[] = {"app/files/Player.json", "app/files/str_openCharacter.json",
                                     "app/files/str_allCharacter.json"};

struct SaveTest : testing::Test {
  // Drops the current run without a word, as a kill does, and goes as far as the load.
  void Load() {
    run.reset();
    run = std::make_unique<engine::Run>();
    run->Provide(std::make_unique<TableManager>(tables));
    run->Provide(std::make_unique<AppStorage>(storage, root));
    notices.clear();
    SaveStore::Get().onNotice.Connect(*run, [this](SaveNotice notice) { notices.push_back(notice); });
    ItemDB::InitFile();
    ItemDB::Set_Load();
  }
  void StartNewGame() {
    Load();
    ItemDB::Init_CharBasicDataInsert();
    ItemDB::Init_ReturningAccount();
    GlobalDataManager::Set_CharacterEnum(TYPE_KEY::CHARACTER_RUDOZ);
    Save();
  }
  void Save() {
    ItemDB::Progress_Save();
    run->Step();
  }
  // Leaves something in every part of the rider's record that play can reach.
  void PlayForAWhile() {
    CharacterDB& rider = Rider();
    rider.Get_DailyQuestGoals();
    ItemDB::Progress_ObtainMoneyType(kGold, 15'000'000, true);
    ItemDB::Process_SpendMoneyType(kGold, 70);
    ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_EXP, 900, true);
    ItemDB::Process_SpendMoneyType(TYPE_KEY::RESOURCE_ACTION_POINT, 1);
    rider.Progress_EquipItem(ItemDB::Set_ObtainItem(kHelmet, true));
    ItemDB::Set_ObtainItem(ENCHANT_KEY::ENCHANTITEM_14_GLUE, 4);
    ItemDB::Progress_ObtainConsumableItem(rider.useActiveItem = CONSUM_KEY::CONSUMABLEITEM_ACTIVE_01, 2);
    ItemDB::Progress_ObtainConsumableItem(rider.usePassiveItem = CONSUM_KEY::CONSUMABLEITEM_PASSIVE_01, 2);
    for (const int box : {10800001, 10800003}) ItemDB::Process_ObtainRandomBox(box);
    rider.Get_RandomBox(0)->Progress_StartRandomBoxOpen();
    rider.Set_ChapterClear(0, 0, 3);
    rider.chapterDataContainer.Set_ChapterBestTime(0, 61'230);
    rider.Set_BossClear({.iBossID = 29000028, .iBossLv = 2, .clearReward = {kGold, 500}});
    rider.Set_FreeModeRecord(83'450);
    rider.Progress_FreeModeCountReduce();
    rider.Progress_ObtainFreeBox();
    rider.dicHomeTaskInfo[131].Set_Count(2);
    rider.Set_CoolTime(131, 90);
    rider.Set_AddRaceStat(CHAR_STAT::JUMP);
    rider.Progress_NewDayAttendance();
    rider.Progress_MonthPurched();
    rider.Get_BoxSkipLeft();
    rider.achievementManager.achievements.begin()->second->obtainedReward = true;
    ItemDB::userData().userName = "Zoë \"🚵\"\n";
  }

  static CharacterDB& Rider() { return ItemDB::dBPackRudoz(); }
  static std::string Printed(SaveFile file) { return PrintSaveJson(file, ItemDB::userData()); }
  std::string& File(SaveFile file) { return files->contents[kPaths[file]]; }
  // What an outside tool does: decrypt, change, encrypt.
  void Rewrite(SaveFile file, const std::function<void(Json&)>& change) {
    Json json = Json::parse(cipher.Decrypt(File(file)));
    change(json);
    File(file) = cipher.Encrypt(json.dump(2)) + "\r\n";
  }
  bool IsSetAside(const std::string& bytes) const {
    for (const auto& [path, content] : files->contents) {
      const bool setAside = path.find(".damaged-") != std::string::npos || path.find(".kept-") != std::string::npos;
      if (setAside && content == bytes) return true;
    }
    return false;
  }
  // Whether every file of `before` is still in the folder, under its name or another.
  bool KeepsEveryFileOf(const std::map<std::string, std::string>& before) const {
    std::set<std::string> now;
    for (const auto& [path, content] : files->contents) now.insert(content);
    return std::ranges::all_of(before, [&now](const auto& file) { return now.contains(file.second); });
  }

  LogCapture log;
  const SaveCipher cipher{"kestrelo_vumbz_6182"};
  TableManager::Source tables = TableManager::ReadShipped;
  std::shared_ptr<FaultyFiles> files = std::make_shared<FaultyFiles>();
  // Where the runs keep their data: `files` under "app", unless a test takes a real disk.
  std::shared_ptr<engine::FileSystem> storage = files;
  std::string root = "app";
  std::vector<SaveNotice> notices;
  std::unique_ptr<engine::Run> run;
};

}  // namespace game
