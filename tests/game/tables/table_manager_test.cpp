/*
 * Feeds tiny hand-written tables to TableManager and checks what its loading and lookups make of
 * them. Most tests build a source with Only, which answers for unnamed tables with an empty list,
 * and install the manager through SmallTables, so that types which look up the current tables
 * themselves see the same data. The loading test constructs managers directly to catch their
 * errors, and the boss test reads the real tables through a run.
 */
#include "game/tables/table_manager.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/log.h"
#include "engine/scene/run.h"
#include "game/tables/home_keys.h"
#include "game/tables/scene_keys.h"
#include "game/tables/spectator_keys.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Files = std::map<std::string, std::string>;

// The given files; every other table is empty.
TableManager::Source Only(Files files) {
  // This table is an object with a list inside, so the default "[]" would be rejected. emplace
  // leaves a KeyData that the caller has given untouched.
  files.emplace("KeyData", R"({"KeyList":[]})");
  // Captures the map by value, because the returned source outlives the parameter.
  return [files](const std::string& name) { return files.contains(name) ? files.at(name) : "[]"; };
}

class SmallTables : public testing::Test {
 protected:
  // The run takes ownership, and the reference serves the test while the run keeps the manager.
  // Types that take no table argument, such as InGameStatData, find it there too.
  TableManager& Load(Files files) { return run.Provide(std::make_unique<TableManager>(Only(std::move(files)))); }
  engine::Run run;
};

TEST(TableLoading, ABadTableStopsTheStartWithFileRowAndReason) {
  // Rows count from 1, and the row named is the one where reading stopped. 3000000000 is a whole
  // number but does not fit a 32-bit int, hence its message. Later cases leave out the file name
  // because the check is for a part of the message.
  const struct {
    const char *table, *text, *message;
  } cases[] = {
      {"ItemData", R"([{"ID":1},{"ID":2},{"ID":1}])", "ItemData.json, row 3: ID 1 is repeated"},
      {"DailyQuest", R"([{"index":1},{"index":2,)", "DailyQuest.json, row 2: not valid JSON"},
      {"AIData", "", "AIData.json, row 1: not valid JSON"},
      {"AIData", R"({"Index":1})", "AIData.json, row 1: expected a list of rows"},
      {"AIData", R"([{"Index":1},7])", "AIData.json, row 2: expected a list of rows"},
      {"AIData", R"([{"Index":"1"}])", "row 1: Index is not a number"},
      {"AIData", R"([{"Index":1.5}])", "row 1: Index is not a whole number"},
      {"AIData", R"([{"Index":3000000000}])", "row 1: Index is not a whole number"},
      {"AIData", R"([{"aiName":4}])", "row 1: aiName is not a text"},
      {"AIData", R"([{"aiName":["a"]}])", "row 1: aiName is neither a number nor a text"},
      {"KeyData", "{}", "KeyData.json, row 1: expected a list of rows under \"KeyList\""},
      {"KeyData", R"({"KeyList":[{"Key":"a"},{"Key":"a"}]})", "row 2: Key a is repeated"},
      {"ItemLookOutData", R"([{"ID":5}])", "row 1: item 5 is not in the catalogue"},
      {"CharacterTaskData", R"([{"taskType":13}])", "row 1: taskType does not have three digits"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT(
        [&] {
          // Constructing is enough: the tables are read there and not at the first lookup.
          TableManager tables(Only({{bad.table, bad.text}}));
        },
        testing::ThrowsMessage<StartupError>(HasSubstr(bad.message)));
  }
  EXPECT_THAT([] { TableManager::ReadShipped("Absent"); },
              testing::ThrowsMessage<StartupError>(HasSubstr("Absent.json")));
}

TEST_F(SmallTables, TextsFollowTheLanguageWithoutAFallback) {
  auto& tables =
      Load({{"LocalizationText", R"([{"ItemID":7,"ENText":"Go","KRText":"가","FrenchText":"Va","Extra":1}])"},
            {"GetPriceByLanguage", R"([{"SLOT_ID":0,"FrenchText":"Gratuit"}])"}});
  EXPECT_EQ(tables.Get_LocalizationText(7), "Go");
  EXPECT_EQ(tables.Get_LocalizationText(7, ELANGUAGE::KRText), "가");
  EXPECT_EQ(tables.Get_LocalizationText(7, ELANGUAGE::THText), "");
  EXPECT_EQ(tables.Get_LocalizationText(7, ELANGUAGE::NONE), "");
  // The language is a function asked at lookup time, so replacing it takes effect on the next call
  // without reloading.
  tables.currentLanguage = [] { return ELANGUAGE::FrenchText; };
  EXPECT_EQ(tables.Get_LocalizationText(7) + tables.Get_LocalizationGemPrice(0), "VaGratuit");

  LogCapture log;
  EXPECT_EQ(tables.Get_LocalizationText(0) + tables.Get_LocalizationText(8), "");
  // Id 0 means no text and stays silent. An id without a row also gives an empty text but logs an
  // error that names it.
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("8")));
}

TEST(ItemKinds, KeysAndSetPartsFollowTheIdScheme) {
  // Order and case matter: "helmetpad" counts as a helmet although it contains "pad", and "DeVito"
  // differs from "Devito". "Cashew" does not pass for "Cash".
  const std::pair<const char*, int> keys[] = {
      {"my_bikeframe_2", 20700202}, {"launchpad", 20700107}, {"helmetpad", 20700102}, {"Skill07", 10555555},
      {"DeVito", 10333334},         {"Devito", 10111111},    {"Cash", 10222222},      {"Cashew", 10111111}};
  for (const auto& [key, type] : keys) EXPECT_EQ(TableManager::Get_ItemType(key), type) << key;

  EXPECT_EQ(TableManager::Get_CostumePartsIndex(42010003, COSTUME_PARTS::PARTS_PANTS), 42041301);
  EXPECT_EQ(TableManager::Get_CostumePartsIndex(42010099, COSTUME_PARTS::PARTS_SAFEPAD), 42079901);
  EXPECT_EQ(TableManager::Get_CostumePartsIndex(42010006, COSTUME_PARTS::PARTS_HELMET), 0);
  // The part replaces two digits and the rest of a bike set id stays: 41011201 becomes 41051201.
  // An unknown set or part gives 0.
  EXPECT_EQ(TableManager::Get_BikeSetPartsIndex(41011201, BIKESET_PARTS::PARTS_FRONT_TIRE), 41051201);
  EXPECT_EQ(TableManager::Get_BikeSetPartsIndex(41011101, BIKESET_PARTS::NONE), 0);
}

TEST_F(SmallTables, AnOwnedItemGainsTheBonusOfEachLevelReached) {
  auto& tables = Load({{"ItemData", R"([
      {"ID":1,"Key":"helmet","ItemGrade":"B","DurabilityMax":9,"ItemAttribute1":20800001,"ItemAttributeVal1":5,
       "ItemAttributeVal2":7,"ItemAttribute3":20800004,"ItemAttribute4":20800003,"ItemAttributeVal4":150},
      {"ID":2,"Key":"costume","ItemGrade":"B","EnchantValueMax":5,"ItemAttribute1":20800001,"ItemAttributeVal1":5},
      {"ID":20800003,"Key":"durability"}])"},
                       {"ItemEnchantDisassemble", R"([
      {"ItemGrade":"B","ItemType":"helmet","ReinforcePrice":70,"ReinforceMaterialNeed_2":10,"ReinforceMaterialNeed_5":40,
       "DismantleItemObtain1":6,"StatModifier2":2,"StatModifier3":3,"StatModifier4":4,"StatModifier5":5},
      {"ItemGrade":"B","ItemType":"helmet","ReinforcePrice":1},
      {"ItemGrade":"B","ItemType":"costume","ReinforcePrice":1,"StatModifier2":9}])"}});
  ItemData helmet(tables.Get_DBItem(1), true);
  // An attribute needs both a key and a value. The second has no key and the third no value, so
  // two of the four remain.
  EXPECT_THAT(helmet.attributeList, ElementsAre(ItemAttributeInfo{20800001, 5}, ItemAttributeInfo{20800003, 150}));
  // Taken from the durability attribute, not from DurabilityMax, which says 9.
  EXPECT_EQ(helmet.curDurabilityVal, 150);
  EXPECT_EQ(helmet.Get_Stat(CHAR_STAT::SPEED), 5);
  // With two rows for the same grade and type, the first one counts.
  EXPECT_EQ(tables.Get_UpgradeCost(helmet), 70);
  EXPECT_EQ(helmet.Get_UpgradeNeedTotalAmount(), 40);
  EXPECT_EQ(tables.Get_DisassembleMaterialAmount(helmet), 6);

  helmet.curEnchantVal = 3;
  // Level 3 adds the modifiers of levels 2 and 3 to the base: 5 + 2 + 3 = 10.
  EXPECT_EQ(helmet.Get_Stat(CHAR_STAT::SPEED), 10);
  // The bonus also applies to a stat the item does not list: 0 + 2 + 3 = 5.
  EXPECT_EQ(helmet.Get_Stat(CHAR_STAT::JUMP), 5);
  helmet.curEnchantVal = 6;
  // The attributes give 5 + 150 = 155 and the four modifiers 2 + 3 + 4 + 5 = 14. Level 6 has no
  // modifier and adds nothing.
  EXPECT_EQ(helmet.Get_FinalStat(), 155 + 14);
  EXPECT_EQ(tables.Get_UpgradeAddStat(helmet), 5);
  EXPECT_EQ(tables.Get_DisassembleMaterialAmount(helmet), -2);

  const ItemData outfit(tables.Get_DBItem(2), false);
  // An outfit starts at its highest level yet gains no bonus and costs nothing to upgrade,
  // although its row holds a price and a modifier.
  EXPECT_EQ(outfit.curEnchantVal, 5);
  EXPECT_EQ(outfit.Get_FinalStat(), 5);
  EXPECT_EQ(tables.Get_UpgradeCost(outfit), 0);
}

TEST_F(SmallTables, LooksArePickedByListPositionAndRider) {
  auto& tables = Load(
      {{"ItemData", R"([{"ID":1},{"ID":2}])"},
       {"ItemLookOutData",
        R"([{"ID":1},{"ID":2,"st_look_info":"0","ma_look_info":"Cap","ma_texture_info":"Red","de_icon_info":"i"}])"}});
  // Positions count from 0, so 1 picks the second id of the list.
  const auto* look = tables.GetItemLookOutData("1,2", 1);
  ASSERT_TRUE(look);
  EXPECT_EQ(look->Get_LookOutModelPath(TYPE_KEY::CHARACTER_MARIE), "FBXModels/AllModel/Cap_setup");
  EXPECT_EQ(look->Get_LookOutMaterialPath(TYPE_KEY::CHARACTER_MARIE), "FBXModels/AllModel/Materials/Red");
  EXPECT_EQ(look->Get_LookOutModelPath(TYPE_KEY::CHARACTER_RUDOZ), "");
  EXPECT_EQ(tables.Get_ItemIcon(2, TYPE_KEY::CHARACTER_DEVITO), "i");
  EXPECT_FALSE(tables.GetItemLookOutData("1,2", 2));
  // An empty list, a word and an unknown id find nothing. The last number is 2^32 + 1, which would
  // turn into the existing id 1 if it were cut to 32 bits.
  for (const char* list : {"", "x", "3", "4294967297"}) EXPECT_FALSE(tables.GetItemLookOutData(list)) << list;
}

TEST_F(SmallTables, DrawsSkipSetsRetiredAndExcludedItemsAndEndWhenNoneIsLeft) {
  auto& tables =
      Load({{"ItemData", R"([{"ID":1,"ItemGrade":"D"},{"ID":2,"ItemGrade":"D"},{"ID":3,"ItemGrade":"C"},
      {"ID":4,"ItemGrade":"D","Key":"bikeset"},{"ID":5,"ItemGrade":"D","ItemChangeTarget":1}])"},
            {"RandomBox",
             R"([{"BoxID":9,"Class1":"D","Rate1":60,"Class2":"C","Rate2":30,"Class3":"B","Rate3":10},{"BoxID":9}])"}});
  std::vector<int> drawn;
  while (const auto* item = tables.Get_RandomGradeItemDats(drawn, "unknown")) drawn.push_back(item->itemID);
  // An unknown grade draws from D. Item 3 has another grade, 4 is a set and 5 has a change target,
  // which leaves 1 and 2. Passing the drawn ids back in is what ends the loop.
  EXPECT_THAT(drawn, testing::UnorderedElementsAre(1, 2));
  drawn.clear();
  while (const int id = TableManager::Get_RandomEnchantItem(drawn)) drawn.push_back(id);
  EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(ENCHANT_KEY::kAll));

  const auto rolls = tables.tableRandomBoxData.Get_RandomBoxItems(9);
  ASSERT_EQ(rolls.size(), 2u);
  std::string bands;
  for (const auto& band : rolls[0].percentages) bands += band.equipItemClass + std::to_string(band.rate);
  // Bands run from the last class to the first with summed rates: B 10, C 10 + 30 = 40, D 40 + 60
  // = 100.
  EXPECT_EQ(bands, "B10C40D100");
}

TEST_F(SmallTables, ALevelStartsAtItsTotalExperience) {
  auto& tables = Load({{"LevelUpInfoData", R"([{"Lv":1},{"Lv":2,"totalExp":100},{"Lv":3,"totalExp":250}])"}});
  // A total belongs to the level it opens, so 99 is still level 1 and 100 is level 2. Reaching the
  // last row's total gives the maximum level, 50, even though this table ends at 3.
  for (const auto& [exp, level] : {std::pair{-1, 1}, {0, 1}, {99, 1}, {100, 2}, {249, 2}, {250, 50}}) {
    EXPECT_EQ(tables.Get_LevelFromExp(exp), level) << exp;
  }
}

TEST_F(SmallTables, TasksAreFiledByRiderRoomAndSlot) {
  auto& tables = Load(
      {{"CharacterTaskData", R"([{"taskID":8,"taskType":223},{"taskID":7,"taskType":223},{"taskID":6,"taskType":145},
      {"taskID":5,"taskType":423,"rewardCount":1,"rewardItemIdx1":3,"rewardItemCount1":4,"rewardItemIdx2":9}])"}});
  const TaskSlots& gym = tables.Get_TaskSlots(TYPE_KEY::CHARACTER_DEVITO, HOME_ROOM::GYM_ROOM);
  EXPECT_EQ(gym.size(), 1u);
  // The digits of the type are rider, room and slot: 223 is slot 3 of the second room. Both tasks
  // share the slot and keep their table order, not their id order.
  EXPECT_EQ(gym.ValueOr(3), (std::vector{8, 7}));
  // Types 145 and 423 name a room and a rider that do not exist, so they are not filed. Task 5 can
  // still be found by its id.
  EXPECT_EQ(tables.taskSlots.size(), 1u);
  // The second reward lies beyond rewardCount and has no amount, so it is left out.
  EXPECT_THAT(TableManager::Get_TaskReward(*tables.GetCharTaskData(5)), ElementsAre(RewardInfo{3, 4}));
  EXPECT_EQ(TableManager::Get_GymTaskBtnType(223), HOME_BT_TYPE::GYM_STERCH);
  EXPECT_EQ(TableManager::Get_GymTaskIcon(223), "de_Gym_Streching");
  EXPECT_EQ(TableManager::Get_HomeTaskIcon(223), "");
  EXPECT_EQ(ExtensionMethod::Get_TaskType(226), 0);
  EXPECT_EQ(ExtensionMethod::Get_TaskType(126), E_STATISTICS_KEY::KEY_TASK_GYM);
}

TEST_F(SmallTables, EachRaceStatComesFromItsOwnRowAndAWellTrainedRiderKeepsTheLast) {
  Load({{"IndexPerInGameStat", R"([{"index":1,"indexspeed":40,"indexztoh":200,"indexrun":10,"indexjump":3},
      {"index":2,"indexspeed":50,"indexztoh":300,"indexrun":12,"indexjump":4.5}])"}});
  const InGameStatData rival(AIData{.iSpeedIdx = 1, .iZToHIdx = 2, .runSpeedIndex = 9, .jumpIndex = 2});
  // Speed comes from row 1, ZTH and jump from row 2. Row 9 does not exist, so the run speed is 0.
  EXPECT_EQ(std::tuple(rival.bikeTopSpeed, rival.ZTH, rival.runTopSpeed, rival.jumpPower),
            std::tuple(40, 300, 0, 4.5f));

  // OfRider accepts any type with this method, so no account is needed. Index 900 lies past the
  // table and falls back to the last row, while the other stats use row 1.
  struct {
    int Get_TotalStatTableID(int stat) { return stat == CHAR_STAT::SPEED ? 900 : 1; }
  } rider;
  EXPECT_EQ(InGameStatData::OfRider(rider).bikeTopSpeed, 50);
  EXPECT_EQ(InGameStatData::OfRider(rider).ZTH, 200);
}

TEST_F(SmallTables, RivalsJoinTheirLevelAndDrawTricksByRate) {
  auto& tables =
      Load({{"AIData", R"([{"Index":1,"VsPlayerLv":3,"Skill00HID":20900001,"Skill00HRate":1,"Skill10HID":20900002,
      "Skill10HRate":99,"Skill00LID":20900003,"Skill01LID":20900007,"Skill01LRate":50},
      {"Index":29000005,"VsPlayerLv":3},{"Index":2,"VsPlayerLv":51}])"}});
  // The row with a boss id is kept out of the level's rivals although it names the same level.
  EXPECT_THAT(tables.dicPveAiPerLvData.at(3), ElementsAre(1));
  // Every level from 1 to 50 has an entry, even an empty one, and level 51 adds none.
  EXPECT_EQ(tables.dicPveAiPerLvData.size(), 50u);
  std::set<std::string> high;
  std::set<int> low;
  // Enough draws for a rate of 1 percent: missing it 2000 times in a row has odds of about two in
  // a billion.
  for (int i = 0; i < 2000; ++i) {
    high.insert(tables.GetAIData(1)->Get_RandSkillName(SKILL_HEIGHT::HIGH));
    low.insert(tables.GetAIData(1)->Get_RandSkillIdx(SKILL_HEIGHT::LOW));
  }
  EXPECT_THAT(high, ElementsAre("Skill02Trigger", "Skill05Trigger"));
  // Without a rate, trick 20900003 is not drawn. The 50 percent that no trick claims come out as
  // 0.
  EXPECT_THAT(low, ElementsAre(0, 20900007));
}

TEST(Bosses, ARungDecidesCourseHeadAndBadge) {
  engine::Run run;
  const struct {
    int id;
    // Badges go up a number after three rungs, from bronze to gold, counted from 28. Id 10 is 18
    // rungs up, so 18 / 3 + 1 = 7 and bronze; id 2 is 26 up, so 9 and gold. Id 1 would be bronze
    // by that count but has gold.
    const char *course, *head, *animation, *badge;
  } rungs[] = {{29000001, "World_9", "boss_01", "1", "Icon_10_Gold"},
               {29000002, "World_8", "boss_02", "2", "Icon_9_Gold"},
               {29000010, "World_0", "boss_10", "10", "Icon_7_Bronze"},
               {29000027, "World_1", "boss_09", "9", "Icon_1_Silver"},
               {29000028, "World_0", "boss_10", "10", "Icon_1_Bronze"}};
  for (const auto& rung : rungs) {
    const auto* boss = Tables().GetWorldGrandPrixBossData(rung.id);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->Get_MapName(), rung.course);
    EXPECT_EQ(boss->Get_TropyBadgeName(), rung.badge);
    EXPECT_THAT(TableManager::Get_WorldBossHead(rung.id), HasSubstr(rung.head));
    EXPECT_EQ(TableManager::Get_BossAnimKey(rung.id), rung.animation);
  }
}

TEST(KeyEnum, AMemberGivesItsNameOrNone) {
  EXPECT_EQ(KeyEnum::GetKeyValue(KEY_SCENE_LIST::KEY_LOADING_SCENE), "NowLoadingScene");
  EXPECT_EQ(KeyEnum::GetKeyValue(KEY_SCENE_LIST::KEY_JUST_ALLRACE_SCENE), "");
  // A number outside the enum gives an empty text, just like a member without a name.
  EXPECT_EQ(KeyEnum::GetKeyValue(static_cast<KEY_LIST>(999)), "");
  EXPECT_EQ(KeyEnum::GetKeyValue(Npc04_01_AnimList::CHEER_L_004), "npc04_01_cheer_L_004");
}

}  // namespace
}  // namespace game
