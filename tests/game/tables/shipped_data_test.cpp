// What the rules quietly expect of the shipped tables.
#include <gmock/gmock.h>

#include <set>
#include <utility>

#include "engine/core/text.h"
#include "engine/scene/run.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

using namespace ITEM_TYPE;
using testing::AnyOf;
using testing::Contains;

// Has to be a helmet that a rider of level 2 may already wear; the first test checks both.
constexpr int kTutorialHelmet = 42020403;
constexpr int kTutorialTasksPerRoom = 2;
// Home stays last: the tutorial test adds up the experience of the other two rooms before it looks
// at home.
constexpr HOME_ROOM kRooms[] = {HOME_ROOM::OFFICE_ROOM, HOME_ROOM::GYM_ROOM, HOME_ROOM::HOME_ROOM};
// Set ids, not part ids. The id of a part is derived from these, so a new set needs its six parts
// in the item table too.
constexpr int kWearSets[] = {42010001, 42010002, 42010003, 42010004, 42010005, 42010099};
constexpr int kBikeSets[] = {41011101, 41011201, 41011301, 41010099};

// Both ends are included, and the result is empty when first is above last. Used on ids, it relies
// on them being consecutive, so a gap in an id block shows up as a missing item.
std::vector<int> Range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// The twelve single slots, without the two set types. The ids ascend, which the comparison with a
// std::set further down depends on.
std::vector<int> PartTypes() {
  auto types = Range(EQUIP_WEAR_HELMET, EQUIP_WEAR_PADS);
  for (int type : Range(EQUIP_BIKE_FRAME, EQUIP_BIKE_SADDLE)) types.push_back(type);
  return types;
}

// Returns the first experience reward, or 0 if the task gives none. Stopping at the first is
// enough because EveryRoomHasItsSixTasks rejects a task that lists the same reward twice.
int ExpOf(const CharacterTaskData& task) {
  for (const auto& reward : TableManager::Get_TaskReward(task)) {
    if (reward.iRewardIdx == RESOURCE_EXP) return reward.iRewardVal;
  }
  return 0;
}

class ShippedData : public testing::Test {
 protected:
  // Gives 0 for an unknown id, so comparing with a type checks existence and kind at once, and
  // comparing with 0 checks existence alone.
  int TypeOf(int itemId) const { return tables.Get_DBItem(itemId) ? tables.Get_DBItem(itemId)->itemType : 0; }
  // Looks for the row and not for its content: a text that is empty in some language still counts
  // as present.
  bool HasText(int textId) const { return tables.dicLocalizationData.Find(textId); }
  // Takes the first task of each slot in the room. A slot holds its ids in table order, so moving
  // rows within the task table changes which task is looked at here.
  std::vector<CharacterTaskData> TaskLines(int rider, HOME_ROOM room) const {
    std::vector<CharacterTaskData> lines;
    for (const auto& [slot, ids] : tables.Get_TaskSlots(rider, room))
      lines.push_back(*tables.GetCharTaskData(ids.front()));
    return lines;
  }

  // Declared before the tables because members are initialised in this order and Tables() is
  // called with the run in place.
  engine::Run run;
  const TableManager& tables = Tables();
};

TEST_F(ShippedData, EveryItemThatTheRulesNameExistsAndIsOfItsKind) {
  // Resources are their own type: the item with such an id must carry that same number as
  // itemType. The stats in the next loop follow the same rule.
  for (int id : {RESOURCE_GOLD, RESOURCE_CASH, RESOURCE_EXP, RESOURCE_TRICK, RESOURCE_ACTION_POINT, MAP_01_DIVODOVOR})
    EXPECT_EQ(TypeOf(id), id);
  for (int id : CHAR_STAT::kAll) EXPECT_EQ(TypeOf(id), id);
  for (int id : kRiderIds) EXPECT_EQ(TypeOf(id), CHRACTER);
  for (int id : Range(TYPE_KEY::ENCHANTITEM_01_TAPE, TYPE_KEY::ENCHANTITEM_14_GLUE)) EXPECT_EQ(TypeOf(id), ENCHANTITEM);
  for (int id : Range(TYPE_KEY::ITEM_RANDOMBOX_BRONZE, TYPE_KEY::ITEM_RANDOMBOX_DIAMOND)) EXPECT_NE(TypeOf(id), 0);
  for (int id : CONSUM_KEY::kAll) EXPECT_NE(TypeOf(id), 0);
  for (int id : kWearSets) EXPECT_EQ(TypeOf(id), EQUIP_WEAR_SET);
  for (int id : kBikeSets) EXPECT_EQ(TypeOf(id), EQUIP_BIKE_SET);

  // Part numbers tie three things together: the type id, the fifth digit from the right of the
  // item id, and the set-part enums. Part 2 gives the type right after EQUIP_WEAR_SET and turns
  // 42000101 into 42020101.
  for (int part = 2; part <= 7; ++part) {
    const int wear = EQUIP_WEAR_SET - 1 + part, bike = EQUIP_BIKE_SET - 1 + part, digits = part * 10000;
    std::vector<int> wearIds{ExtensionMethod::Get_BasicWearUID(wear), 42000101 + digits, 42000202 + digits,
                             42000204 + digits, 42000205 + digits};
    std::vector<int> bikeIds{ExtensionMethod::Get_BasicBikeUID(bike), 41000101 + digits, 41000102 + digits,
                             41000104 + digits};
    // A set or part that the lookup does not know yields 0, which then fails the type check below
    // instead of passing unnoticed.
    for (int set : kWearSets) wearIds.push_back(TableManager::Get_CostumePartsIndex(set, COSTUME_PARTS(part)));
    for (int set : kBikeSets) bikeIds.push_back(TableManager::Get_BikeSetPartsIndex(set, BIKESET_PARTS(part)));
    for (int id : wearIds) EXPECT_EQ(TypeOf(id), wear) << id;
    for (int id : bikeIds) EXPECT_EQ(TypeOf(id), bike) << id;
  }
  // Has to be an assertion that stops the test, since the next line reads through the item
  // pointer.
  ASSERT_EQ(TypeOf(kTutorialHelmet), EQUIP_WEAR_HELMET);
  EXPECT_LE(tables.Get_DBItem(kTutorialHelmet)->iRestrictionLv, 2);
  // The stat gauges use these two as a zero.
  for (int id : {42020101, 41020103}) EXPECT_EQ(tables.Get_DBItem(id)->Get_FinalStat(), 0);
}

TEST_F(ShippedData, EveryTextThatARowNamesExists) {
  std::set<int> named;
  for (const auto& item : tables.dicItemData) {
    // A name is compulsory for an item, while the other text ids collected here may be 0.
    EXPECT_NE(item.itemNameTextID, 0) << item.itemID;
    named.insert({item.itemNameTextID, item.itemDescTextID});
  }
  for (const auto& boss : tables.dicWorldGrandPrixBossData) named.insert({boss.iBossNameID, boss.iBossCommentID});
  for (const auto& task : tables.dicCharTaskData) named.insert({task.iTaskNameTextID, task.iTaskDescriptionTextID});
  for (const auto& achievement : tables.dicAchievements) named.insert(achievement.textID);
  // Zero stands for "no text" in these columns, so it is taken out before the lookup. The set also
  // makes a shared id count once.
  named.erase(0);
  for (int id : named) EXPECT_TRUE(HasText(id)) << id;

  for (int trick : Range(RudozSkill::SKILL_01, RudozSkill::SKILL_10)) {
    ASSERT_TRUE(tables.Get_DBItem(trick));
    EXPECT_TRUE(tables.GetTextData(tables.Get_DBItem(trick)->itemNameTextID)) << trick;
  }
}

TEST_F(ShippedData, EquipmentListsTheLooksThatDressingReads) {
  // The types whose looks an item lists, in this exact order. A type that is not a key here lists
  // just its own look. Jerseys bring the pants along, and gloves bring shoes and pads, so changing
  // the order in a row breaks the match.
  const std::map<int, std::vector<int>> companions{
      {EQUIP_WEAR_JERSEY, {EQUIP_WEAR_JERSEY, EQUIP_WEAR_PANTS}},
      {EQUIP_WEAR_GLOVES, {EQUIP_WEAR_GLOVES, EQUIP_WEAR_SHOES, EQUIP_WEAR_PADS}},
      {EQUIP_BIKE_FRAME, {EQUIP_BIKE_FRAME, EQUIP_BIKE_SUSPENSION, EQUIP_BIKE_SADDLE}},
      {EQUIP_BIKE_FRONTTIRE, {EQUIP_BIKE_FRONTTIRE, EQUIP_BIKE_REARTIRE}},
      {EQUIP_WEAR_SET, Range(EQUIP_WEAR_HELMET, EQUIP_WEAR_PADS)},
      {EQUIP_BIKE_SET, Range(EQUIP_BIKE_FRAME, EQUIP_BIKE_SADDLE)}};
  for (const auto& item : tables.dicItemData) {
    if (!item.Check_TypeIsWear() && !item.Check_TypeIsBike()) continue;
    SCOPED_TRACE(item.itemID);
    std::vector<int> types;
    for (std::string_view entry : Split(item.lookOutInfo, ',')) {
      // Looked up without a position, so the entry is a single id. The assertion guards the reads
      // through the pointer that follow.
      const auto* look = tables.GetItemLookOutData(entry);
      ASSERT_TRUE(look);
      types.push_back(TypeOf(look->iID));
      for (int rider : kRiderIds) {
        // Pads may go without a model or material; any other look needs both for each rider, or
        // that rider would lack the piece.
        EXPECT_TRUE(types.back() == EQUIP_WEAR_PADS ||
                    (look->Get_LookOutModelPath(rider) != "" && look->Get_LookOutMaterialPath(rider) != ""));
      }
    }
    EXPECT_EQ(types, companions.contains(item.itemType) ? companions.at(item.itemType) : std::vector{item.itemType});
    // Items without a grade are let off the icon check, though their looks have been checked
    // above.
    if (item.itemGrade == ITEM_GRADE::NONE) continue;
    for (int rider : kRiderIds) EXPECT_NE(tables.Get_ItemIcon(item.itemID, rider), "");
  }
}

TEST_F(ShippedData, EverySlotComesInEveryGradeAndCanBeUpgraded) {
  for (int grade : Range(ITEM_GRADE::D, ITEM_GRADE::SS)) {
    std::set<int> types;
    for (int id : tables.drawableItems[grade]) {
      SCOPED_TRACE(id);
      const ItemData item(tables.Get_DBItem(id), false);
      types.insert(item.itemType);
      EXPECT_EQ(item.maxEnchantVal, kMaxUpgradeLevel);
      // Stops the test on any other count, because the next line reads the first attribute.
      ASSERT_EQ(item.attributeList.size(), 1u);
      EXPECT_THAT(CHAR_STAT::kAll, Contains(item.attributeList[0].statKey));
      EXPECT_THAT(ENCHANT_KEY::kAll, Contains(tables.Get_UpgradeMaterial(item)));
      EXPECT_GT(tables.Get_UpgradeCost(item), 0);
      EXPECT_GT(tables.Get_DisassembleCost(item), 0);
      EXPECT_GT(tables.Get_UpgradeNeedMaterialAmount(item), 0);
      EXPECT_GT(tables.Get_DisassembleMaterialAmount(item), 0);
      // Starts at 2 because level 1 is the base and adds no bonus of its own.
      for (int level : Range(2, kMaxUpgradeLevel)) EXPECT_GT(tables.Get_UpgradeAddStat(grade, item.itemType, level), 0);
    }
    // Compares in ascending order, as the set iterates. A slot missing from a grade fails here,
    // and so does a set type that has slipped into the drawable items.
    EXPECT_THAT(types, testing::ElementsAreArray(PartTypes())) << "grade " << grade;
  }
  for (const auto& upgrade : tables.dicItemEnchantData) EXPECT_NE(TypeOf(upgrade.iItemId), 0);
  for (const auto& offer : tables.dicShopImteData) EXPECT_NE(TypeOf(offer.iItemID), 0);
}

TEST_F(ShippedData, EveryRollOfABoxYieldsSomething) {
  for (int box : Range(TYPE_KEY::ITEM_RANDOMBOX_BRONZE, TYPE_KEY::ITEM_RANDOMBOX_DIAMOND)) {
    SCOPED_TRACE(box);
    std::map<int, std::size_t> rollsOfKind;
    for (const auto& roll : tables.tableRandomBoxData.Get_RandomBoxItems(box)) {
      // Counts the rolls of this kind so far, this one included, and so says how many different
      // items the box may have asked for by now.
      const std::size_t rolls = ++rollsOfKind[roll.itemID];
      const bool isEquipment = roll.itemID == TYPE_KEY::RANDOMBOX_EQUIPMENT;
      if (isEquipment) {
        // One kind in the map means that nothing else was rolled before this equipment.
        EXPECT_EQ(rollsOfKind.size(), 1u) << "equipment comes first";
      } else {
        EXPECT_THAT(roll.itemID, AnyOf(TYPE_KEY::RANDOMBOX_ENCHANTITEM, TYPE_KEY::RANDOMBOX_CONSUMABLEITEM));
        // Materials are drawn without repeats, so more rolls than there are materials would leave
        // the last ones empty. Consumables are held to the same ceiling.
        EXPECT_LE(rolls, ENCHANT_KEY::kAll.size());
      }
      int before = 0;
      for (const auto& band : roll.percentages) {
        // Rates are running totals, so a band is as wide as its distance from the one before: 10,
        // 40 and 100 mean 10, 30 and 60 percent. A band must have width exactly when it gives
        // something.
        EXPECT_EQ(band.count > 0, band.rate > before);
        if (isEquipment && band.count > 0) {
          // Strictly more items than rolls, so that a grade does not run dry even if the earlier
          // rolls all took from it. The third roll needs at least four items.
          EXPECT_GT(tables.drawableItems[TableManager::Get_ItemGrade(band.equipItemClass)].size(), rolls);
        }
        before = band.rate;
      }
      // The last total has to reach 100, or the highest numbers would fall outside the bands.
      EXPECT_EQ(before, 100);
    }
    // Reading a missing key creates it with 0, so a box without equipment fails here too.
    EXPECT_GT(rollsOfKind[TYPE_KEY::RANDOMBOX_EQUIPMENT], 0u);
  }
}

TEST_F(ShippedData, RaceStatsCoverAllGearAndNeverFall) {
  std::map<std::pair<int, int>, int> bestBySlotAndStat;
  for (const auto& row : tables.dicItemData) {
    ItemData item(&row, false);
    // Raised to the limit before reading the stats, because Get_Stat adds the bonus of the levels
    // reached.
    item.curEnchantVal = item.maxEnchantVal;
    for (const auto& [stat, value] : item.attributeList) {
      int& best = bestBySlotAndStat[{item.itemType, stat}];
      best = std::max(best, item.Get_Stat(stat));
    }
  }
  // Headroom on top of the gear for what the rider's own stats contribute.
  constexpr int kBaseAndMonthsOfGym = 100;
  for (int stat : CHAR_STAT::kAll) {
    int parts = 0;
    // A slot that lacks this stat adds 0 through the map's default.
    for (int type : PartTypes()) parts += bestBySlotAndStat[{type, stat}];
    // Sets are weighed against separate parts, and the larger sum decides how far the table must
    // reach.
    const int sets = bestBySlotAndStat[{EQUIP_WEAR_SET, stat}] + bestBySlotAndStat[{EQUIP_BIKE_SET, stat}];
    // One lookup at the top of the range is enough, because the loop below proves that the indexes
    // run from 0 without a gap.
    EXPECT_TRUE(tables.GetLvInGameStatData(std::max(parts, sets) + kBaseAndMonthsOfGym)) << stat;
  }

  int index = 0;
  std::array<float, 6> before;
  // A floor for the first row: none of the six values may be below 0.1.
  before.fill(0.1f);
  for (const auto& row : tables.dicLvPerInGameStatData) {
    ASSERT_EQ(row.iIndex, index++);
    const std::array<float, 6> values{row.bikeTopSpeed, row.ZTH,      float(row.runTopSpeed),
                                      row.jumpPower,    row.maxPower, row.powerCharge};
    // Compares value by value with the previous row. Equal is allowed, falling is not, so a better
    // index cannot make a rider worse.
    EXPECT_THAT(values, testing::Pointwise(testing::Ge(), before)) << row.iIndex;
    before = values;
  }
}

TEST_F(ShippedData, EveryStageHasThreeRivalsWithNamesAndLooksOfTheirOwn) {
  // Lives across the levels, so a name may appear once in the whole ladder of rivals, whereas
  // jerseys below have to differ within one level.
  std::set<std::string> names;
  for (const auto& [level, rivals] : tables.dicPveAiPerLvData) {
    EXPECT_GE(rivals.size(), 3u) << level;
    std::set<std::string> jerseys;
    for (int id : rivals) {
      EXPECT_TRUE(names.insert(tables.GetAIData(id)->aiName).second) << id;
      EXPECT_TRUE(jerseys.insert(tables.GetAIData(id)->jerseyTexturePath).second) << id;
    }
  }
  for (const auto& ai : tables.dicAIData) {
    SCOPED_TRACE(ai.iAIIndex);
    EXPECT_THAT(kRiderIds, Contains(ai.iBodyID));
    // The result banner tells the player from a rival by this id.
    EXPECT_THAT(kRiderIds, testing::Not(Contains(ai.iAIIndex)));
    // Six separate indexes into the same table. A missing row would give the rival a stat of 0.
    for (int index :
         {ai.iSpeedIdx, ai.iZToHIdx, ai.runSpeedIndex, ai.jumpIndex, ai.maxBoosterIndex, ai.boosterChargeIndex}) {
      EXPECT_TRUE(tables.GetLvInGameStatData(index));
    }
    for (const auto& text :
         {ai.aiName, ai.helmatPath, ai.jerseyPath, ai.pantsPath, ai.glovesPath, ai.shoesPath, ai.bFramePath,
          ai.bSusPath, ai.bGearPath, ai.bFrontWheelPath, ai.bRearWheelPath, ai.bSaddlePath})
      EXPECT_NE(text, "");
    for (const auto& slots : {ai.highSkillInfoDic, ai.middleSkillInfoDic, ai.lowSkillInfoDic}) {
      int rates = 0;
      for (const auto& slot : slots) {
        // An unused slot is recognised by its rate of 0, and its id is then ignored. A used one
        // must name one of the first six tricks.
        rates += slot.iSkillRate;
        EXPECT_TRUE(slot.iSkillRate == 0 ||
                    (slot.iSkillID >= RudozSkill::SKILL_01 && slot.iSkillID <= RudozSkill::SKILL_06));
      }
      // May stay below 100: the rest is the chance of no trick. A single rate of 50 leaves half of
      // the draws without one.
      EXPECT_LE(rates, 100);
    }
  }
  // An outfit under a rider's id would replace that rider's equipment in every race.
  for (int rider : kRiderIds) EXPECT_FALSE(tables.GetMultyRacingClothData(rider));
}

TEST_F(ShippedData, TheLadderCanBeClimbedFromItsFirstRung) {
  int levelBefore = 1, speedBefore = 0;
  // Ids fall as the rider climbs, so the loop counts down from the first rung to the champion.
  for (int id = kFirstRungBossId; id >= kChampionBossId; --id) {
    SCOPED_TRACE(id);
    const auto* boss = tables.GetWorldGrandPrixBossData(id);
    const auto* rider = tables.GetAIData(id);
    ASSERT_TRUE(boss && rider);
    // The exchange hands back the value of the rung below and stores this one for the next turn.
    // Equal levels are fine; a drop is not.
    EXPECT_GE(boss->iBossLvCap, std::exchange(levelBefore, boss->iBossLvCap));
    EXPECT_GE(rider->iSpeedIdx, std::exchange(speedBefore, rider->iSpeedIdx));
    EXPECT_EQ(boss->iChallengeCost, RESOURCE_GOLD);
    EXPECT_TRUE(ExtensionMethod::Check_IsRandomBox(boss->clearReward.iRewardIdx));
    EXPECT_TRUE(ExtensionMethod::Check_IsRandomBox(boss->repeatReward.iRewardIdx));
    EXPECT_EQ(rider->helmatPath, TableManager::Get_WorldBossHead(id));
    // Bosses on the same map share a name: index 0 gives text 29000010 and index 9 gives 29000001.
    EXPECT_EQ(boss->iBossNameID, 29000010 - boss->Get_MapIndex());
  }
  // Holds the champion's level by now, which is the highest because the levels do not fall.
  EXPECT_LE(levelBefore, kMaxRiderLevel);
}

TEST_F(ShippedData, LevelsAddUpAndPayForEveryTrick) {
  ASSERT_EQ(std::ssize(tables.dicLevelUpInfoData), kMaxRiderLevel);
  int number = 0, exp = 0, points = 0;
  for (const auto& level : tables.dicLevelUpInfoData) {
    EXPECT_EQ(level.iLv, ++number);
    // The first level is free, and each later one must cost something, or two levels would begin
    // at the same total.
    EXPECT_EQ(level.iLevelUpExp > 0, level.iLv > 1);
    // The assignment runs inside the check: it adds this level's gain and compares the stored
    // total with the sum so far.
    EXPECT_EQ(level.iTotalExp, exp += level.iLevelUpExp);
    EXPECT_EQ(level.iTotalTrickPoint, points += level.iGetTrickPoint);
    EXPECT_GT(level.iMaxHealthPoint, 0);
  }
  int prices = 0;
  for (int id : Range(RudozSkill::SKILL_01, RudozSkill::SKILL_10)) {
    const auto* trick = tables.GetSkillBuyPointData(id);
    ASSERT_TRUE(trick);
    // The first trick's price is left out of the sum, but its reinforcements are counted.
    prices += id == RudozSkill::SKILL_01 ? 0 : trick->iBuyTrickPoint;
    for (int tier : Range(2, 5)) prices += trick->Get_ReinforceTrickPoint(tier);
  }
  // Measured one level before the last, so the points suffice before the rider reaches the top.
  EXPECT_LE(prices, tables.Get_LevelUpInfoData(kMaxRiderLevel - 1)->iTotalTrickPoint);
  EXPECT_LE(tables.GetSkillBuyPointData(RudozSkill::SKILL_02)->iBuyTrickPoint,
            tables.Get_LevelUpInfoData(2)->iGetTrickPoint);
}

TEST_F(ShippedData, EveryRoomHasItsSixTasks) {
  for (int rider : kRiderIds) {
    for (HOME_ROOM room : kRooms) {
      std::set<int> locations;
      for (const auto& task : TaskLines(rider, room)) {
        SCOPED_TRACE(task.iTaskTpye);
        locations.insert(task.iTaskLocation);
        // Each lookup answers with an empty text for a type it does not know, so the joined text
        // is empty when no room has an icon.
        EXPECT_NE(TableManager::Get_HomeTaskIcon(task.iTaskTpye) + TableManager::Get_OfficeTaskIcon(task.iTaskTpye) +
                      TableManager::Get_GymTaskIcon(task.iTaskTpye),
                  "");
        EXPECT_THAT(task.iUseResourceID, AnyOf(RESOURCE_GOLD, RESOURCE_CASH, RESOURCE_ACTION_POINT));
        const auto rewards = TableManager::Get_TaskReward(task);
        // Stops here if there is no reward, because the first one is read below.
        ASSERT_FALSE(rewards.empty());
        std::set<int> kinds;
        for (const auto& [id, count] : rewards) {
          // Inserting reports false for a kind already seen, so a reward may not be split over two
          // entries.
          EXPECT_TRUE(kinds.insert(id).second && count > 0);
          EXPECT_THAT(id, AnyOf(RESOURCE_GOLD, RESOURCE_EXP, testing::AnyOfArray(CHAR_STAT::kAll)));
        }
        // The button shows the first reward as the room's own kind.
        const int first = rewards[0].iRewardIdx;
        EXPECT_EQ(first == RESOURCE_GOLD  ? HOME_ROOM::OFFICE_ROOM
                  : first == RESOURCE_EXP ? HOME_ROOM::HOME_ROOM
                                          : HOME_ROOM::GYM_ROOM,
                  room);
        // A gain that spans two levels would lose one level's trick points.
        EXPECT_LE(ExpOf(task), tables.Get_LevelUpInfoData(task.iAppearLv + 2)->iLevelUpExp);
      }
      // Six slots per room, with locations 1 to 6 and no gap.
      EXPECT_THAT(locations, testing::ElementsAreArray(Range(1, 6)));
    }
  }
}

TEST_F(ShippedData, TheTutorialsFirstTaskAtHomeBringsTheFirstLevelUp) {
  const int needed = tables.Get_LevelUpInfoData(2)->iTotalExp;
  for (int rider : kRiderIds) {
    int expBefore = 0, cost = 0;
    for (HOME_ROOM room : kRooms) {
      auto open = TaskLines(rider, room);
      // Keeps what a new rider sees: tasks that appear after level 1 are dropped.
      std::erase_if(open, [](const auto& task) { return task.iAppearLv > 1; });
      EXPECT_EQ(std::ssize(open), kTutorialTasksPerRoom);
      for (const auto& task : open) {
        cost += task.iUseResourceVal;
        if (room != HOME_ROOM::HOME_ROOM) expBefore += ExpOf(task);
        // Office and gym together must stay below the threshold, while any one home task on top
        // must reach it. Home gains are not added up, so the player may pick either task first.
        EXPECT_EQ(expBefore + (room == HOME_ROOM::HOME_ROOM ? ExpOf(task) : 0) >= needed, room == HOME_ROOM::HOME_ROOM);
      }
    }
    // Adds up the costs of the six opening tasks, which the health of level 1 has to cover without
    // a refill.
    EXPECT_LE(cost, tables.Get_LevelUpInfoData(1)->iMaxHealthPoint);
  }
}

TEST_F(ShippedData, StatisticsFormATreeThatAchievementsAndQuestsWatch) {
  using namespace E_STATISTICS_KEY;
  for (int key : Range(KEY_TASK_OFFICE, KEY_SKILL_ENCHANT)) {
    int depth = 0;
    for (int at = key; at != 0; at = tables.Get_UpperKey(at)) {
      // The depth is counted only for a key that exists. Its limit allows four keys on the way to
      // the root and also ends the walk if the parents form a loop.
      ASSERT_TRUE(tables.dicStatistics.Find(at) && ++depth < 5) << key;
    }
  }
  for (const auto& [key, total] : {std::pair{KEY_RACE_Retier, KEY_RACE_TOTAL},
                                   {KEY_ITEM_S_BIKE_OBTAIN, KEY_ITEM_S_OBTAIN},
                                   {KEY_PASSIVE_CONSUM_USE, KEY_CONSUM_USE},
                                   {KEY_BOX_DIAMOND_OPEN, KEY_BOX_TOTAL_OPEN},
                                   {KEY_WGP_LOSE, KEY_WGP_TOTAL}}) {
    EXPECT_EQ(tables.Get_UpperKey(key), total);
  }

  // The keys that the profile has a title for, by their last digits.
  std::set<int> watched;
  for (const auto& achievement : tables.dicAchievements) {
    // Turns a key into its position counted from 1, with KEY_TASK_OFFICE as 1.
    watched.insert(achievement.observerKey - KEY_TASK_OFFICE + 1);
    int goal = 0;
    for (const auto& tier : achievement.achievementRewards) {
      // Goals must rise strictly from tier to tier, and the first must be above 0.
      EXPECT_GT(tier.goalCount, std::exchange(goal, tier.goalCount));
      EXPECT_TRUE(tier.rewardType == RESOURCE_CASH && tier.rewardAmount > 0);
    }
  }
  EXPECT_EQ(watched, (std::set{1,  2,  3,  7,  10, 11, 12, 13, 25, 27, 29, 31, 32, 33, 34, 35,
                               36, 44, 45, 46, 47, 50, 51, 52, 53, 62, 63, 64, 65, 66, 67, 68}));
  EXPECT_EQ(tables.dicGameServiceAchieve.size(), 9u);
  for (const auto& reported : tables.dicGameServiceAchieve) EXPECT_TRUE(tables.Get_AchievementData(reported.id));

  const std::set alwaysEligible{KEY_WGP_WIN,       KEY_RACE_1st,    KEY_CONSUM_USE,    KEY_ENCHANT_OBTAIN,
                                KEY_ENCHANT_SPEND, KEY_GOLD_OBTAIN, KEY_BOX_TOTAL_OPEN};
  int eligible = 0;
  for (const auto& quest : tables.dicDailyQuestData) {
    // Adds 1 for a quest in the set and 0 otherwise; at least three have to be there. The two keys
    // named below may occur but do not count towards them.
    eligible += alwaysEligible.contains(quest.id);
    EXPECT_THAT(quest.id, AnyOf(testing::AnyOfArray(alwaysEligible.begin(), alwaysEligible.end()), KEY_SHOW_AD,
                                KEY_SKILL_ENCHANT))
        << "has no title";
    EXPECT_THAT(quest.rewardType, AnyOf(RESOURCE_GOLD, RESOURCE_CASH));
    EXPECT_TRUE(quest.goalAmount > 0 && quest.rewardAmount > 0);
  }
  EXPECT_GE(eligible, 3);
}

}  // namespace
}  // namespace game
