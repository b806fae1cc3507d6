/*
 * Follows items from being granted to being listed, worn, spent, replaced or deleted, for fresh
 * accounts and for a returning one. Obtaining equipment files it under a unique identifier in the
 * owned container and in a group for its item ID, and wearing refers to it by that identifier. The
 * box tests then check opening times, gem prices and drawn contents against the table. Most calls
 * act on the selected rider, which some tests change on purpose.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/account_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
constexpr int kStartHelmet = 42020202;
constexpr int kBetterHelmet = 42020403;
constexpr int kOutfit = 42010001;
constexpr int kSpanner = ENCHANT_KEY::ENCHANTITEM_07_SPANNER;

using NewRider = NewAccountTest;
using Items = ReturningAccountTest;

TEST_F(NewRider, EachStartsDressedWithMoneyMaterialsATrickAndTasks) {
  for (int id : kRiderIds) {
    CharacterDB& rider = *ItemDB::Get_CharacterDB(id);
    EXPECT_EQ(rider.ownedItemsContainer.size(), 9u + 6 + 6);
    EXPECT_EQ(rider.Get_FinalGold(), 50000);
    EXPECT_EQ(rider.Get_FinalCash(), 100);
    EXPECT_EQ(rider.Get_FinalAP(), Tables().Get_LevelUpInfoData(1)->iMaxHealthPoint);
    EXPECT_EQ(rider.expLogDic.Entries().size(), 1u);
    EXPECT_EQ(rider.materialItemDic.size(), 6u);
    EXPECT_EQ(rider.skillManager.Get_SkillTier(TYPE_KEY::SKILL_01), 1);
    EXPECT_TRUE(rider.statistics.statisticsList.empty());
    for (HOME_ROOM room : {HOME_ROOM::OFFICE_ROOM, HOME_ROOM::GYM_ROOM, HOME_ROOM::HOME_ROOM}) {
      ASSERT_EQ(rider.Get_TaskData(room)->size(), 6u);
      EXPECT_EQ(rider.Get_TaskData(room)->Find(1)->Get_Room(), room);
    }
  }
  // Starting gear is numbered with its negated item ID, apart from the positive numbers handed out
  // later.
  EXPECT_EQ(ItemDB::dBPackDevito().equipedHelmtUID, -42020204);
  // Save files keep the front tire in the field of the rear one.
  EXPECT_EQ(ItemDB::dBPackMarie().equipedBikeRearUID, -41050104);
  EXPECT_EQ(ItemDB::dBPackMarie().Get_EquipedItemID(ITEM_TYPE::EQUIP_BIKE_FRONTTIRE), 41050104);
}

TEST_F(NewRider, SettingUpAgainTouchesOnlyARiderThatOwnsNothing) {
  // Only Devito is emptied. A set-up that ignored ownership could pay Rudoz a second time, and the
  // rider it fills becomes the selected one.
  ItemDB::dBPackDevito() = CharacterDB(TYPE_KEY::CHARACTER_DEVITO);
  ItemDB::Init_CharBasicDataInsert();
  EXPECT_EQ(ItemDB::dBPackRudoz().Get_FinalGold(), 50000);
  EXPECT_EQ(Rider().bodyID, TYPE_KEY::CHARACTER_DEVITO);
  EXPECT_EQ(Rider().Get_FinalGold(), 50000);
}

TEST_F(NewRider, EachRiderCanBeSetUpAloneAndIsThenSelected) {
  const std::pair<int, void (*)()> setUps[] = {{TYPE_KEY::CHARACTER_RUDOZ, &ItemDB::Init_RudozData},
                                               {TYPE_KEY::CHARACTER_DEVITO, &ItemDB::Init_DevitoData},
                                               {TYPE_KEY::CHARACTER_MARIE, &ItemDB::Init_MarieData}};
  for (const auto& [body, setUp] : setUps) {
    SCOPED_TRACE(body);
    for (int id : kRiderIds) *ItemDB::Get_CharacterDB(id) = CharacterDB(id);
    GlobalDataManager::Set_CharacterEnum(0);
    setUp();
    // The repeated call must find the rider furnished and grant nothing more, so gold stays at
    // 50000.
    setUp();
    EXPECT_EQ(static_cast<int>(GlobalDataManager::eCharacterName()), body);
    for (int id : kRiderIds) {
      const CharacterDB& rider = *ItemDB::Get_CharacterDB(id);
      EXPECT_EQ(rider.ownedItemsContainer.size(), id == body ? 21u : 0u);
      EXPECT_EQ(rider.Get_FinalGold(), id == body ? 50000 : 0);
    }
  }
}

// The shipped catalogue retires nothing, so the owned items are marked by hand.
TEST_F(NewRider, RetiredItemsAreSwappedOnceAndStayWorn) {
  CharacterDB& marie = ItemDB::dBPackMarie();
  for (CharacterDB* rider : {&Rider(), &marie}) {
    ItemDB::userData().Progress_AddOpenCharacter(rider);
    rider->Get_EquipedItem(ITEM_TYPE::EQUIP_WEAR_HELMET)->ItemChangeTarget = kBetterHelmet;
  }
  const OwnedItem material = Rider().materialItemDic[ENCHANT_KEY::ENCHANTITEM_14_GLUE];
  material->itemCount = 5;
  material->ItemChangeTarget = kSpanner;
  const int slower = marie.iEquipStatSpeed;

  ItemDB::ChangeDeprecateItem();
  // A second run must change nothing: the 5 glue became 5 spanners and may not be added again, and
  // each rider keeps one new helmet.
  ItemDB::ChangeDeprecateItem();

  EXPECT_FALSE(Rider().Check_HaveItem(-kStartHelmet));
  EXPECT_EQ(Rider().Get_MaterialCount(kSpanner), 5);
  for (CharacterDB* rider : {&Rider(), &marie}) {
    ASSERT_EQ(rider->wearEquipmentDic[kBetterHelmet].size(), 1u);
    EXPECT_EQ(rider->equipedHelmtUID, rider->wearEquipmentDic[kBetterHelmet][0]->uID);
  }
  EXPECT_GT(marie.iEquipStatSpeed, slower);
}

TEST_F(Items, AnItemIsFiledAndCountedByItsKind) {
  const int helmet = ItemDB::Set_ObtainItem(kBetterHelmet, true);
  // Lookup accepts the identifier with either sign. The second argument above is what marked the
  // copy as new.
  EXPECT_TRUE(Rider().Get_OwnedItem(-helmet)->isNew);
  EXPECT_EQ(Rider().Get_StatisticsData(E_STATISTICS_KEY::KEY_ITEM_C_WEAR_OBTAIN), 1);
  EXPECT_EQ(ItemDB::Set_ObtainItem(kOutfit), helmet + 1);
  EXPECT_EQ(Rider().Get_StatisticsData(E_STATISTICS_KEY::KEY_ITEM_SET_OBTAIN), 1);

  // A skill returns 0 but still takes the next number, helmet + 2, so its identifier is read
  // through Get_SkillID.
  EXPECT_EQ(ItemDB::Set_ObtainItem(TYPE_KEY::SKILL_03), 0);
  EXPECT_EQ(ItemDB::Get_SkillID(TYPE_KEY::SKILL_03), helmet + 2);
  EXPECT_EQ(ItemDB::Get_SkillID(kBetterHelmet), 0);

  const auto owned = Rider().ownedItemsContainer.size();
  ItemDB::Set_ObtainItem(TYPE_KEY::RESOURCE_GOLD);
  ItemDB::Set_ObtainItem(12345);
  EXPECT_EQ(Rider().ownedItemsContainer.size(), owned);

  // Even with the counter lost, numbering resumes above the identifiers in use, so no owned item
  // is overwritten.
  Rider().UIDINDEX = 0;
  EXPECT_EQ(ItemDB::Set_ObtainItem(kBetterHelmet), helmet + 3);
}

TEST_F(Items, DeletingTakesOnlyThatCopyAndOnlyEquipment) {
  const int first = ItemDB::Set_ObtainItem(kBetterHelmet);
  const int second = ItemDB::Set_ObtainItem(kBetterHelmet);
  ItemDB::Set_DeleteItem(first);
  EXPECT_FALSE(Rider().Check_HaveItem(first));
  EXPECT_THAT(Rider().wearEquipmentDic[kBetterHelmet], ElementsAre(Rider().Get_OwnedItem(second)));
  ItemDB::Set_EquipWearParts(kBetterHelmet);
  EXPECT_EQ(Rider().equipedHelmtUID, second);

  ItemDB::Set_DeleteItem(ItemDB::Get_SkillID(TYPE_KEY::SKILL_01));
  EXPECT_NE(ItemDB::Get_SkillID(TYPE_KEY::SKILL_01), 0);
}

TEST_F(Items, TheInventoryListsPartByPartWithSetsLast) {
  for (int item : {kOutfit, kBetterHelmet, kStartHelmet}) ItemDB::Set_ObtainItem(item);
  // An emptied group stays in the map but must be neither listed nor counted as held.
  Rider().wearEquipmentDic[42040202] = {};
  std::vector<int> listed;
  for (const ItemList& copies : Rider().Get_WearItemData()) listed.push_back(copies.front()->itemID);
  // Each item ID gives one group. The outfit has the lowest ID yet comes last, and the better
  // helmet precedes the start one, so the order is not numeric.
  EXPECT_THAT(listed, ElementsAre(kBetterHelmet, kStartHelmet, 42030202, 42060202, kOutfit));
  EXPECT_FALSE(Rider().Check_WearEquipItemHave(42040202));
}

TEST_F(Items, ASetReplacesThePartsOfItsKindAndAPartTheSet) {
  const int speed = CHAR_STAT::SPEED;
  const int frame = Rider().Get_BikeStat(speed);
  const OwnedItem outfit = Rider().Get_OwnedItem(ItemDB::Set_ObtainItem(kOutfit));
  Rider().Progress_EquipItem(outfit->uID);
  // The set takes the helmet's place, and the speed total then consists of the bike and the set
  // alone.
  EXPECT_FALSE(Rider().Check_ItemIsEquip(-kStartHelmet));
  EXPECT_EQ(Rider().iEquipStatSpeed, frame + outfit->Get_Stat(speed));
  EXPECT_GT(Rider().Get_WearStat(CHAR_STAT::JUMP), 0);

  const OwnedItem helmet = Rider().Get_OwnedItem(ItemDB::Set_ObtainItem(kBetterHelmet));
  helmet->curEnchantVal = 3;
  Rider().Progress_EquipItem(helmet->uID);
  // Putting on one part removes the whole set. The jersey place then answers 42031601, and the
  // set's jump bonus is gone while the helmet's speed counts.
  EXPECT_EQ(Rider().equipedCostumUID, 0);
  EXPECT_EQ(Rider().Get_OwnedWearItem(Rider().equipedUpperBodyUID, ITEM_TYPE::EQUIP_WEAR_JERSEY)->itemID, 42031601);
  EXPECT_EQ(Rider().Get_WearStat(CHAR_STAT::JUMP), 0);
  EXPECT_EQ(Rider().Get_WearStat(speed), helmet->Get_Stat(speed));
  EXPECT_EQ(Rider().Get_TotalStatTableID(speed), 5 + frame + helmet->Get_Stat(speed));
}

TEST_F(Items, MaterialsAndConsumablesAreOnlySpentWhileHeld) {
  ItemDB::Set_ObtainItem(kSpanner, 4);
  ItemDB::Set_ObtainItem(kSpanner, 3);
  // The two grants merge to 7. Refusing 8 must take nothing, or the 7 after it would fail.
  EXPECT_FALSE(Rider().Process_SpendMaterial(kSpanner, 8));
  EXPECT_TRUE(Rider().Process_SpendMaterial(kSpanner, 7));
  EXPECT_EQ(Rider().Get_MaterialCount(kSpanner), 0);

  const int drink = CONSUM_KEY::CONSUMABLEITEM_PASSIVE_01;
  ItemDB::Progress_ObtainConsumableItem(drink, 1);
  EXPECT_FALSE(Rider().Process_SpendPassiveItem());
  for (bool held : {true, false}) {
    // The chosen item is cleared whether or not it was held, so it must be set again for the
    // second attempt, which finds none left.
    Rider().usePassiveItem = drink;
    EXPECT_EQ(Rider().Process_SpendPassiveItem(), held);
    EXPECT_EQ(Rider().usePassiveItem, 0);
  }
  EXPECT_EQ(Rider().Get_StatisticsData(E_STATISTICS_KEY::KEY_CONSUM_USE), 1);
}

TEST_F(Items, ASixthBoxIsRefusedButCounted) {
  // Five boxes fit. The sixth returns false, yet the obtain statistic rises to 6.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ItemDB::Process_ObtainRandomBox(TYPE_KEY::ITEM_RANDOMBOX_GOLD), i < 5);
  EXPECT_EQ(Rider().Get_RandomBoxAmount(), 5);
  EXPECT_EQ(Rider().Get_StatisticsData(E_STATISTICS_KEY::KEY_BOX_GOLD_OBTAIN), 6);
}

TEST_F(Items, ABoxOpensByTheCalendarAndSkipsBringItsEndNearer) {
  ItemDB::Process_ObtainRandomBox(TYPE_KEY::ITEM_RANDOMBOX_SILVER);
  RandomBox& box = *Rider().Get_RandomBox(0);
  PassDays(1);
  // An unopened box does not age: neither the day nor the skipped minutes shorten its 3 hours.
  box.Set_Minutes(100000);
  EXPECT_FALSE(box.Check_OpenFinish());
  EXPECT_EQ(box.Get_LeftTime(), "03:00:00");

  EXPECT_TRUE(Rider().randomBoxContainer.Process_OpeningBox(&box));
  PassMinutes(59.5);
  EXPECT_FALSE(Rider().randomBoxContainer.Process_OpeningBox(&box));
  // 180 minutes less 59.5 waited and 60 skipped leave 60.5, shown as 01:00:30.
  box.Set_Minutes(60);
  EXPECT_EQ(box.Get_LeftTime(), "01:00:30");
  // Half a minute above the hour costs one gem more than the hour itself, and a finished box still
  // quotes 1.
  EXPECT_EQ(box.Get_BoxOpenGemCost(), 11);
  PassMinutes(0.5);
  EXPECT_EQ(box.Get_BoxOpenGemCost(), 10);
  PassMinutes(60);
  EXPECT_TRUE(box.Check_OpenFinish());
  EXPECT_EQ(box.Get_BoxOpenGemCost(), 1);
}

TEST_F(Items, ABoxGrantsWhatItShowsWithoutRepeatsAtTheRatesOfItsTable) {
  std::vector<int> drawn;
  std::map<int, int> shown;
  PlayerEvents::Get().boxItemDrawn.Connect(listener, [&](int, int itemID, int count) {
    drawn.push_back(itemID);
    shown[itemID] += count;
  });
  const auto rows = Tables().tableRandomBoxData.Get_RandomBoxItems(TYPE_KEY::ITEM_RANDOMBOX_BRONZE);
  const RandomboxContentPercentage& rarest = rows[0].percentages[0];
  constexpr int kBoxes = 1000;
  int rareDraws = 0;
  for (int i = 0; i < kBoxes; ++i) {
    drawn.clear();
    ItemDB::Process_ObtainRandomBox(TYPE_KEY::ITEM_RANDOMBOX_BRONZE);
    // Held locally because opening takes the box from the rider, and the second call must still
    // receive a live object and grant nothing.
    const auto box = Rider().Get_RandomBox(0);
    Rider().Progress_ObtainItemFromRandomBox(box.get());
    Rider().Progress_ObtainItemFromRandomBox(box.get());
    ASSERT_EQ(drawn.size(), rows.size());
    ASSERT_EQ(std::set(drawn.begin(), drawn.end()).size(), rows.size());
    rareDraws += Tables().Get_DBItem(drawn[0])->itemGrade == TableManager::Get_ItemGrade(rarest.equipItemClass);
  }
  // Over 1000 boxes the measured share has a standard deviation of at most about 1.6 points, so a
  // margin of 4 is at least two and a half deviations.
  EXPECT_NEAR(rareDraws * 100.0 / kBoxes, rarest.rate, 4);
  EXPECT_EQ(Rider().Get_StatisticsData(E_STATISTICS_KEY::KEY_BOX_TOTAL_OPEN), kBoxes);
  for (int id : ENCHANT_KEY::kAll) EXPECT_EQ(Rider().Get_MaterialCount(id), shown[id]);
  for (int id : CONSUM_KEY::kAll) EXPECT_EQ(Rider().Get_ConsumAbleItemCount(id), shown[id]);
  EXPECT_EQ(std::ssize(Rider().wearEquipmentDic[kBetterHelmet]), shown[kBetterHelmet]);
}

TEST_F(NewRider, TheTutorialsBoxHoldsItsHelmetAndMovesTheTutorialOn) {
  // On a fresh account this box is the tutorial's: it yields the better helmet, moves the version
  // to 9 and stays out of the opened count.
  ItemDB::Process_ObtainRandomBox(TYPE_KEY::ITEM_RANDOMBOX_DIAMOND);
  Rider().Progress_ObtainItemFromRandomBox(Rider().Get_RandomBox(0).get());
  EXPECT_TRUE(ItemDB::Check_OwneEquipItem(kBetterHelmet));
  EXPECT_EQ(ItemDB::Get_TutorialVersionKey(), 9);
  EXPECT_EQ(Rider().Get_StatisticsData(E_STATISTICS_KEY::KEY_BOX_TOTAL_OPEN), 0);
}

}  // namespace
}  // namespace game
