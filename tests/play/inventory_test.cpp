// The inventory by taps. Only the goods are handed over directly, as a box would.
#include <gmock/gmock.h>

#include <set>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/common/gage_stat_info.h"
#include "game/dormant/interface/part_by_part_try_on.h"
#include "game/home/popups/quest_panel.h"
#include "game/inventory/inventory_left_popup.h"
#include "game/inventory/inventory_ui_manager.h"
#include "game/player/item_db.h"
#include "game/race/bike/rider_controll.h"
#include "game/tables/table_manager.h"
#include "support/play_fixture.h"
#include "support/speaking.h"

namespace playtest {
namespace {

// The locked helmet asks for a higher level than a new rider has: it can be neither worn nor
// dismantled. The others can be put on at once.
constexpr int kHelmet = 42020403, kSpareHelmet = 42020301, kLockedHelmet = 42020601, kShoes = 42050401;
// The outfit is worn in place of single parts and the champion bike is a whole one, unlike the
// frame, which is a single part.
constexpr int kOutfit = 42010003, kFrame = 41020403, kChampionBike = 41010099;
constexpr int kPlastic = ITEM_MATERIAL::ENCHANTITEM_09_PLASTIC_PANEL;
// What a new rider owns. The checks of prices below start from it.
constexpr int kStartingGold = 50000;

// Launches in the constructor and stops at home, so that a test can still hand out goods or change
// the save before it opens the inventory with Enter.
class InventoryTest : public PlayTest {
 protected:
  InventoryTest() {
    Launch();
    Do("go home");
  }

  void Enter(std::initializer_list<int> gifts = {}) {
    // The gifts come before the scene is opened, so that its lists already contain them, and they
    // are saved for the tests that relaunch.
    for (const int id : gifts) ItemDB::Set_ObtainItem(id, true);
    ItemDB::Progress_Save();
    Do("tap Button_Inventory\nuntil scene InventoryScene\nwait 1");
  }
  void Tap(int item, const char* handler, int times = 1) {
    for (int i = 0; i < times; ++i) Do(fmt::format("tap {}/Face/{}", item, handler));
  }
  // A tap on the picture tries the item on or, on the dismantling page, selects it. The button in
  // the item's info line is what equips it.
  void TryOn(int item) { Tap(item, "Button_ItemClick"); }
  void Equip(int item) { Tap(item, "Infos/Button_Click"); }
  void Feed(int pieces) {
    for (int i = 0; i < pieces; ++i) Do("tap ButtonPress_AddEnchantItem");
  }
  // Lands on the control even while it is disabled or covered.
  void Poke(const char* name) { session->Tap(CanvasToScreen(Vec2(FindNode(name)->Position()))); }
  // Spends the surplus, so it can lower the gold to `gold` but is not meant to raise it.
  void KeepGold(int gold) { ItemDB::Process_SpendMoneyType(PRICE_TYPE::GOLD, Rider().Get_FinalGold() - gold); }

  static CharacterDB& Rider() { return *ItemDB::Get_CharacterDB(); }
  static InventoryUIManager& Inventory() { return *InventoryUIManager::Instance(); }
  // The first copy, if there are several. The rider must own at least one.
  static ItemData& Owned(int id) { return *Rider().wearEquipmentDic[id].front(); }
  static int ShownSpeed() { return Inventory().gages[0]->Get_StatTotal(); }
  // Describes a look by the names of the meshes that are switched on, which lets a test compare
  // the model in the inventory with the one in the race.
  static std::set<std::string> PartsOn(Node& model) {
    std::set<std::string> parts;
    for (const auto* part : model.GetAllInTree<SkinnedMeshRenderer>(Search::Active)) parts.insert(part->GetNode().name);
    return parts;
  }
  static std::set<std::string> ShownParts() { return PartsOn(*Inventory().modelPosition); }
};

TEST_F(InventoryTest, TryingOnChangesOnlyThePictureAndEquippingReachesTheRace) {
  // Has to start from the home and returns once the rider rides.
  const auto race = [this] { Do("race map 0 0\nuntil stat race.riding == true within 60"); };
  race();
  // Measured in the starting gear and kept as a plain number, since the component goes with its
  // scene.
  const float startingTopSpeed = FindComponent<RiderControll>()->Get_StatMaxSpeed();
  Do("relaunch\ngo home");
  Enter({kHelmet, kFrame, kLockedHelmet});
  const auto before = ShownParts();
  const int speedBefore = ShownSpeed();
  TryOn(kHelmet);
  const auto tried = ShownParts();
  EXPECT_NE(tried, before);
  // Trying on moves the gauge and the picture, but the rider's equipment stays as it was. The mark
  // for a new item is gone after the first look.
  EXPECT_EQ(ShownSpeed(), speedBefore + 16);
  EXPECT_NE(Rider().Get_EquipedItemID(ITEM_TYPE::EQUIP_WEAR_HELMET), kHelmet);
  EXPECT_FALSE(Owned(kHelmet).isNew);

  Equip(kHelmet);
  EXPECT_EQ(ShownParts(), tried);
  // A tap on the lock of the helmet that needs a higher level must change nothing; the looks and
  // sums below would show it.
  Poke("LevelLock");
  Do("tap Button_Bike");
  Equip(kFrame);
  const auto equipped = ShownParts();

  // The relaunch proves that what was equipped has been saved.
  Do("go home\nrelaunch\ngo home");
  race();
  // Sixteen from the helmet and as much from the frame.
  EXPECT_EQ(Rider().Get_TotalStatTableID(CHAR_STAT::SPEED), speedBefore + 32);
  RiderControll& bike = *FindComponent<RiderControll>();
  EXPECT_EQ(PartsOn(bike.GetNode()), equipped);
  EXPECT_GT(bike.Get_StatMaxSpeed(), startingTopSpeed);
}

TEST_F(InventoryTest, ASetReplacesItsPartsAndAPartTheSet) {
  Enter({kOutfit, kChampionBike});
  Do("tap Categories/6\nwait 1");
  Equip(kOutfit);
  // The basic helmet was worn until now. The outfit took its place, so the mark is gone.
  Do("tap Categories/0\nwait 1\nexpect hidden 42020202/Face/Infos/Button_Click/Equipped");
  TryOn(42020202);
  // With the helmet tried on, the picture is without the outfit, and the gauge falls back to the
  // rider's own jump value.
  EXPECT_EQ(Inventory().gages[3]->Get_StatTotal(), Rider().Get_CharacterStatTableIndex(CHAR_STAT::JUMP));
  // Now for good: the helmet takes over the mark and the outfit loses it.
  Equip(42020202);
  Do("expect visible 42020202/Face/Infos/Button_Click/Equipped\nexpect hidden "
     "42010003/Face/Infos/Button_Click/Equipped");

  Do("tap Button_Bike");
  TryOn(kChampionBike);
  const auto tried = ShownParts();
  Equip(kChampionBike);
  // A whole bike looks the same tried on as equipped.
  EXPECT_EQ(ShownParts(), tried);
}

TEST_F(InventoryTest, AnUpgradeIsPaidOnceAndSurvivesAKill) {
  ItemDB::Set_ObtainItem(kPlastic, 9);
  Enter({kHelmet});
  Equip(kHelmet);
  const int speed = Rider().Get_TotalStatTableID(CHAR_STAT::SPEED);
  Do("tap Button_Upgrade\nwait 0.5");
  Feed(4);
  // An upgrade of this helmet takes six pieces. Four of them fill it by 67 of 100, so a part
  // payment is kept and not lost.
  Do("expect text \"(4/6)\"\ntap panelMainButton\nexpect text \"67/100\"");
  // Of five more taps two count, because only two pieces are missing to the full six.
  Feed(5);
  Do("expect text \"(2/2)\"");
  const int saves = Stats()["saves"];
  Do("tap panelMainButton");
  // Presses again at once. The number of saves rises by one, so the second press bought nothing.
  Poke("panelMainButton");
  EXPECT_EQ(Stats()["saves"], saves + 1);
  EXPECT_EQ(ShownSpeed(), speed + 2);

  // Held, it stops at the three pieces that are left.
  Do("hold ButtonPress_AddEnchantItem\nwait 0.2\nexpect text \"(1/6)\"\nwait 1\nexpect text \"(3/6)\"");
  Do("release ButtonPress_AddEnchantItem\nrelaunch\ngo home");
  // Nine pieces less six leave three. Those laid in while the button was held were never paid
  // with, so they are still owned after the relaunch, and six pieces at 150 gold are all that was
  // spent.
  EXPECT_EQ(Owned(kHelmet).curEnchantVal, 2);
  EXPECT_EQ(Rider().Get_TotalStatTableID(CHAR_STAT::SPEED), speed + 2);
  EXPECT_EQ(Rider().Get_MaterialCount(kPlastic), 3);
  EXPECT_EQ(Rider().Get_FinalGold(), kStartingGold - 6 * 150);
  EXPECT_EQ(Rider().Get_StatisticsData(E_STATISTICS_KEY::KEY_ENCHANT_SPEND), 6);
}

TEST_F(InventoryTest, NothingChangesWithoutGoldOrAtTheTopLevel) {
  ItemDB::Set_ObtainItem(kPlastic, 9);
  Enter({kHelmet, kSpareHelmet});
  // Sets the spare helmet to the top level directly, so that the MAX text is expected for it.
  Owned(kSpareHelmet).curEnchantVal = 5;
  // One gold short of the price of a single piece.
  KeepGold(149);
  Do("tap Button_Upgrade\nwait 0.5");
  // The first helmet fails for want of gold, the second because there is no level above its own.
  for (const int item : {kHelmet, kSpareHelmet}) {
    TryOn(item);
    Feed(1);
    Poke("panelMainButton");
  }
  Do("expect text MAX\ntap Button_Disassemble");
  TryOn(kHelmet);
  // Dismantling costs gold too, 200 or 300 for the helmets of the next test, so here it must be
  // refused as well.
  Poke("panelMainButton");
  EXPECT_EQ(Owned(kHelmet).enchantCount, 0);
  EXPECT_EQ(Rider().Get_MaterialCount(kPlastic), 9);
  EXPECT_EQ(Rider().Get_FinalGold(), 149);
}

TEST_F(InventoryTest, DismantlingTakesEachSpareItemOnceAndSurvivesAKill) {
  Enter({kHelmet, kSpareHelmet, kLockedHelmet});
  Do("tap Button_Disassemble\nwait 0.5");
  // The locked helmet and the worn basic one are refused. The first helmet is tapped twice and
  // must still count once.
  for (const int item : {kLockedHelmet, kHelmet, kHelmet, kSpareHelmet, 42020202}) TryOn(item);
  // Three pieces for one helmet and two for the other.
  Do("tap Places/0\nexpect text X5\ntap panelMainButton");
  // The second press finds nothing selected: neither the fee of 500 gold nor the five pieces may
  // be booked twice.
  Poke("panelMainButton");
  // The selection went with the old cells.
  Do("tap Button_Upgrade\nexpect text \"Pick an item\"\nback\nexpect scene InventoryScene\nrelaunch\ngo home");
  EXPECT_FALSE(Rider().Check_WearEquipItemHave(kHelmet) || Rider().Check_WearEquipItemHave(kSpareHelmet));
  EXPECT_TRUE(Rider().Check_WearEquipItemHave(kLockedHelmet) && Rider().Check_WearEquipItemHave(42020202));
  EXPECT_EQ(Rider().Get_MaterialCount(kPlastic), 5);
  EXPECT_EQ(Rider().Get_FinalGold(), kStartingGold - 300 - 200);
}

TEST_F(InventoryTest, TheEleventhItemIsRefusedAndAChangeOfTabEmptiesThePanel) {
  for (int i = 0; i < 11; ++i) ItemDB::Set_ObtainItem(kHelmet);
  Enter();
  Do("tap Button_Disassemble\nwait 0.5");
  EquipmentGrid& grid = *Inventory().wearGrid;
  for (int i = 0; i < 11; ++i) {
    // Scrolls by one cell each time, because eleven cells do not fit in view, and lets a frame
    // pass so that the cell is in its new place before it is tapped.
    grid.scrollView->SetOffset(i * grid.grid->pitch.x);
    session->Step();
    session->Tap(CanvasToScreen(Vec2(grid.Get_Cells()[i]->GetNode().Position())));
  }
  // Ten helmets at three pieces each make X30. The eleventh adds nothing but the message, which
  // goes away by itself.
  Do("until text \"All slots are full\" within 0.2\nexpect text X30\nwait 0.9\nexpect hidden DismantlePage/Tag");
  Do("tap Button_Bike");
  // With the panel emptied by the change of tab, the button must not dismantle what was selected
  // before: all eleven are still there.
  Poke("panelMainButton");
  EXPECT_EQ(Rider().wearEquipmentDic[kHelmet].size(), 11u);
}

TEST_F(InventoryTest, TheCategoryBarJumpsAndFollowsADrag) {
  Enter({kHelmet, kSpareHelmet, kShoes});
  const EquipmentGrid& grid = *Inventory().wearGrid;
  Do("tap Categories/4\nwait 1.5");
  // The jump puts the first pair of shoes at the left edge, with five cells before it.
  EXPECT_NEAR(grid.scrollView->Offset(), 5 * grid.grid->pitch.x, 1);
  Do("tap Categories/5\nwait 0.5");
  // An empty category has nowhere to jump to, so the bar stays on the shoes.
  EXPECT_TRUE(grid.toggles[4]->IsOn()) << "no pads are owned";
  // A drag to the right scrolls back, and the bar has to follow the cells without being tapped.
  Do("drag 42050401/Face/Button_ItemClick 290 0\nwait 0.5");
  EXPECT_TRUE(grid.toggles[1]->IsOn());
}

// Equipping draws again only the cells that may lose the mark: those that registered as carrying it for their type.
TEST_F(InventoryTest, TheEquippedMarkIsOnWhatIsWornAndNowhereElse) {
  constexpr int kBasicHelmet = 42020202;
  // Compares each mark in view with what the rider really wears. The count of five makes sure that
  // the comparison did not pass for lack of cells.
  const auto expectMarksAsWorn = [](int worn) {
    int drawn = 0;
    for (const ItemCellFace* face : FindComponents<ItemCellFace>()) {
      const ItemInfoUI& cell = *face->GetNode().Parent()->Get<ItemInfoUI>();
      if (!cell.Get_ItemData()) continue;
      ++drawn;
      EXPECT_EQ(face->equipButton->IsActiveSelf(), cell.Check_Equip()) << worn << ": " << cell.Get_ItemData()->itemID;
    }
    EXPECT_EQ(drawn, 5) << "cells in view, after " << worn;
  };
  Enter({kHelmet, kSpareHelmet, kOutfit});
  // From the jerseys on, the spare and the basic helmet, two parts and the outfit have their faces.
  Do("tap Categories/1\nwait 1");
  expectMarksAsWorn(0);
  // A helmet, the outfit that takes every part off, and a helmet that takes the outfit off.
  for (const int item : {kSpareHelmet, kBasicHelmet, kOutfit, kSpareHelmet}) {
    // Clicks the cell itself, because an item out of view has no face to be tapped.
    for (const Handle<ItemInfoUI>& cell : Inventory().wearGrid->Get_Cells()) {
      if (cell->Get_ItemData() && cell->Get_ItemData()->itemID == item) cell->Button_Click();
    }
    // Makes sure that the click did equip the item before the marks are judged.
    ASSERT_TRUE(Rider().Check_ItemIsEquip(Owned(item).uID));
    expectMarksAsWorn(item);
  }
}

TEST_F(InventoryTest, OwnedConsumablesAreChosenAndSpentInTheRace) {
  for (const int key : {22000000, 22000001, 22000012}) ItemDB::Progress_ObtainConsumableItem(key, 2);
  Enter();
  // The first and the third are active items, the second is a passive one. The rider takes one of
  // each kind, so the third replaces the first and leaves the passive one alone.
  Do("tap Button_ConsumItem\ntap 22000000/Button_Equip\ntap 22000012/Button_Equip\ntap 22000001/Button_Equip");
  // This one is not owned, so the tap must not take the choice away from the item before it.
  Poke("22000002");
  Do("expect hidden 22000000/Button_Equip/Equipped\nexpect visible 22000001/Button_Equip/Equipped");
  Do("tap Passive/Slot/Button_RemoveItem\nexpect hidden 22000012/Button_Equip/Equipped\ntap 22000012/Button_Equip");
  Do("go home\nrelaunch\ngo home\ntap Button_Race\ntap Button_ConsumablePopup");
  // The choice has survived the relaunch and shows in the popup before the race, where the other
  // active item now replaces it.
  Do("until visible 22000001/Button_AddItem/Equipped\ntap 22000000/Button_AddItem\nback");
  Do("tap startButton\nuntil stat race.riding == true within 60\ntap Button_UseActiveItem");
  // The active item in use is spent by the tap, the passive one by riding with it, and the one
  // that was replaced keeps both.
  EXPECT_EQ(Rider().Get_ConsumAbleItemCount(22000000), 1);
  EXPECT_EQ(Rider().Get_ConsumAbleItemCount(22000001), 2);
  EXPECT_EQ(Rider().Get_ConsumAbleItemCount(22000012), 1);
}

TEST_F(InventoryTest, AChoiceClearedBehindTheTabsBackLeavesItsMarkUntilItsKindIsRedrawn) {
  for (const int key : {22000000, 22000012}) ItemDB::Progress_ObtainConsumableItem(key, 1);
  Enter();
  Do("tap Button_ConsumItem\ntap 22000000/Button_Equip\ntap 22000012/Button_Equip");
  // Clears both choices in the data alone. Nothing redraws the cells, so the marks stay until the
  // calls below, each of which looks after its own kind.
  Rider().useActiveItem = Rider().usePassiveItem = 0;
  Inventory().Progress_DeSelectActive();
  Do("expect hidden 22000000/Button_Equip/Equipped\nexpect visible 22000012/Button_Equip/Equipped");
  Inventory().Progress_DeSelectPassive();
  Do("expect hidden 22000012/Button_Equip/Equipped");

  Do("tap Button_Wear");
  // Called while the tab for wear is open, it brings the consumables into view.
  Inventory().Refresh_CounsumItemTap();
  Do("expect visible 22000000/Button_Equip");
}

TEST_F(InventoryTest, RandomTapsNeverTakeWhatIsWornOrLockTheScreen) {
  ItemDB::Set_ObtainItem(kPlastic, 200);
  for (int round = 0; round < 12; ++round) {
    Enter({kHelmet, kSpareHelmet, kFrame, kOutfit});
    Do(round % 2 ? "tap Button_Upgrade" : "tap Button_Disassemble");
    // Stops early if a tap has led out of the inventory. The next step goes home either way, which
    // a locked screen would prevent.
    for (int tap = 0; tap < 250 && InventoryUIManager::Instance(); ++tap) {
      // Below the header, which leads away.
      session->Tap({session->random.Range(0.0f, 1280.0f), session->random.Range(100.0f, 720.0f)});
    }
    Do("go home");
    for (int type = ITEM_TYPE::EQUIP_WEAR_SET; type <= ITEM_TYPE::EQUIP_WEAR_PADS; ++type) {
      // Either nothing is equipped for the type or the id still leads to an item that the rider
      // owns. An equipped item that was dismantled would leave an id without one.
      EXPECT_TRUE(Rider().Get_EquipedItemUID(type) == 0 || Rider().Get_EquipedItem(type));
    }
  }
  EXPECT_LT(Rider().Get_FinalGold(), kStartingGold) << "the taps reached no purchase";
}

TEST_F(InventoryTest, TheTutorialFreesOneItemAndThenTheWayOut) {
  ItemDB::Set_ObtainItem(kHelmet);
  // Puts the save at the step that teaches equipping. The scene is loaded directly, as the way
  // through the home is not part of this test.
  ItemDB::userData().tutorialVersionKey = 9;
  LoadScene("InventoryScene");
  Do("tap Button_NextTutorial\nback");
  // Poked and not tapped, since these are held back at this step. The tab and the page must stay
  // as they are.
  for (const char* locked : {"Button_Bike", "Button_Upgrade", "Button_GoHomeScene"}) Poke(locked);
  Do("wait 1\nexpect visible Wear\nexpect hidden InventoryLeftPopup");
  // Equipping is what completes the step: the key goes from 9 to 10 and the way home opens.
  Equip(kHelmet);
  Do("expect stat rider.tutorial_key == 10\ntap Button_GoHomeScene\nuntil scene HomeScene");
}

TEST_F(InventoryTest, StatNamesFollowALanguageChosenOverTheInventory) {
  Enter({kHelmet});
  TryOn(kHelmet);
  Do("tap Button_Upgrade");
  // Three labels from three places: the total, a cell of the grid and the page for upgrades. Each
  // has to react to the change by itself.
  const auto names = [] {
    return std::vector{std::string(Inventory().totalNameLabel->Text()),
                       std::string(FindComponent<ItemCellFace>()->statLabel->Text()),
                       std::string(Inventory().inventoryLeftPopup->prevSlot.statLabel->Text())};
  };
  // Copied as text before the language changes, since the labels are rewritten in place.
  const auto english = names();
  Do("tap Button_Profile\ntap Button_Option\ntap Button_NextLanguage\nback");
  for (std::size_t i = 0; i < english.size(); ++i) EXPECT_NE(names()[i], english[i]);
}

TEST_F(InventoryTest, TheSpareModelDrawsPantsThatTheUsualOneLeavesToTheJersey) {
  Enter();
  // The spare is added to the node of the usual model, so ShownParts sees whatever either of them
  // draws.
  Node& model = Inventory().modelPosition->GetInTree<ShopInvenChar>()->GetNode();
  PartByPartTryOn& spare = model.Add<PartByPartTryOn>();
  // Notes the item under its type before drawing, so each call builds on the items shown before
  // it.
  const auto show = [&](int item) {
    const ItemData& row = *Tables().Get_DBItem(item);
    spare.itemIDs[row.itemType] = item;
    spare.PreEquipShopProduct(row);
    return ShownParts();
  };
  spare.RefreshCurrentWear();
  const auto worn = show(kHelmet), withPants = show(42040801);
  EXPECT_NE(withPants, worn);
  // As many parts as before, but not the same ones: the pants replace a part and add none.
  EXPECT_EQ(withPants.size(), worn.size());
  const auto outfit = show(kOutfit);
  spare.Progress_ClearItemData();
  // The same outfit over a cleared list gives the same look, so nothing tried on earlier shows
  // through it.
  EXPECT_EQ(show(kOutfit), outfit);
  EXPECT_GE(show(41011201).size(), 6u);
}

TEST_F(InventoryTest, TheSpareModelDressesAsEquippedWholeOrByHalves) {
  Enter({kHelmet});
  Node& model = Inventory().modelPosition->GetInTree<ShopInvenChar>()->GetNode();
  PartByPartTryOn& spare = model.Add<PartByPartTryOn>();
  const auto equipped = ShownParts();
  TryOn(kHelmet);
  // Without a difference here, the return to the equipped look below would prove nothing.
  ASSERT_NE(ShownParts(), equipped);
  spare.EquipShopProduct();
  EXPECT_EQ(ShownParts(), equipped);

  // Takes all parts off first, so that the bike's half is seen alone. The wear added afterwards
  // has to complete the look without removing the bike.
  AssemblyCharacter::To_ClearSkinnedMeshData(model);
  spare.Progress_EquipBike();
  const auto bike = ShownParts();
  spare.Progress_EquipWear();
  EXPECT_LT(bike.size(), equipped.size());
  EXPECT_EQ(ShownParts(), equipped);
}

TEST_F(InventoryTest, OnlyTheCellOfABasicPartSaysSo) {
  constexpr int kBasicHelmet = 42021601;
  Enter({kBasicHelmet, kHelmet});
  std::map<int, bool> basic;
  for (const auto& cell : Inventory().wearGrid->Get_Cells()) {
    // Cells without an item are skipped, and the ids asked for below must be among the rest, as
    // `at` throws otherwise.
    if (cell->Get_ItemData()) basic[cell->Get_ItemData()->itemID] = cell->Check_BasicItem();
  }
  EXPECT_TRUE(basic.at(kBasicHelmet));
  EXPECT_FALSE(basic.at(kHelmet));
}

// The game's word for gear in each language, as its other texts use it.
const InEachLanguage kGearWords = {{{"gear"},
                                    {"장비"},
                                    {"装备"},
                                    {"裝備"},
                                    {"装備"},
                                    {"udstyr"},
                                    {"attrezzatura"},
                                    {"uitrusting"},
                                    {"utstyr"},
                                    {"equipamento"},
                                    {"снаряжение"},
                                    {"utrustning"},
                                    {"trang bị"},
                                    {"Ausrüstung"},
                                    {"equipo"},
                                    {"matériel"},
                                    {"อุปกรณ์"}}};

TEST_F(InventoryTest, AnUpgradeOfGearCountsForTheUpgradeQuestWhichSaysSoInEveryLanguage) {
  // The quest's place in today's list, or -1 on a day without it.
  const auto upgradeQuest = [] {
    const DailyQuestList today = Rider().Get_DailyQuestGoals();
    const auto found = std::ranges::find(today, E_STATISTICS_KEY::KEY_SKILL_ENCHANT,
                                         [](const auto& goal) { return goal->questData.id; });
    return found == today.end() ? -1 : static_cast<int>(found - today.begin());
  };
  // The daily quests change with the date, so days are skipped until the upgrade is among them.
  // The limit ends the search if it never comes.
  for (int day = 0; upgradeQuest() < 0; ++day) {
    ASSERT_LT(day, 200);
    Do("clock +1d");
  }
  // The same index serves for the list of goals and for the panel's rows.
  const int row = upgradeQuest();
  ItemDB::Set_ObtainItem(kPlastic, 1);
  Do("go home");
  Enter({kHelmet});
  Equip(kHelmet);
  Do("tap Button_Upgrade\nwait 0.5");
  // One piece, short of a full level, already counts as one upgrade for the quest.
  Feed(1);
  Do("tap panelMainButton\ngo home");
  EXPECT_EQ(Rider().Get_DailyQuestGoals()[row]->Get_CurrentAmount(), 1);

  const TextLabel& label = *FindComponent<QuestPanel>()->dailyCells[row]->infomationLabel;
  for (std::size_t column = 0; column < kGearWords.size(); ++column) {
    Speak(LanguageAt(column));
    EXPECT_THAT(label.Text(), testing::HasSubstr(std::string(kGearWords[column].front())));
    Do("wait 0");
    // Finding the word is not enough, since a longer language could run out of the label.
    EXPECT_FALSE(label.IsClipped()) << label.Text();
  }
}

TEST_F(InventoryTest, TheDismantlingPageShowsTheMaterialsOfTheTabThatItIsGiven) {
  using namespace ITEM_MATERIAL;
  using Shown = std::vector<std::pair<std::string, std::string>>;
  // The page as it looks with nothing selected: the materials' pictures, each with X0.
  const auto nothingOf = [](std::initializer_list<int> materials) {
    Shown cells;
    for (const int material : materials) cells.emplace_back(TableManager::Get_MaterialSpriteName(material), "X0");
    return cells;
  };
  const Shown wear = nothingOf({ENCHANTITEM_09_PLASTIC_PANEL, ENCHANTITEM_13_SRWING_MACHINE, ENCHANTITEM_14_GLUE});
  const Shown bike = nothingOf({ENCHANTITEM_07_SPANNER, ENCHANTITEM_02_MD400, ENCHANTITEM_06_COMPRESSOR});
  Enter({kSpareHelmet});
  Do("tap Button_Disassemble\nwait 0.5");
  TryOn(kSpareHelmet);
  InventoryLeftPopup& panel = *Inventory().inventoryLeftPopup;
  const auto shown = [&panel] {
    Shown cells;
    for (const DisassembleReward& reward : panel.disassembleRewards) {
      cells.emplace_back(reward.rewardItemSprite->SpriteName(), reward.rewardItemCount->Text());
    }
    return cells;
  };
  // The selected helmet must show on the page first, or emptying it would go unnoticed.
  ASSERT_NE(shown(), wear);

  // Each tab empties the page. The consumables' tab has no materials of its own.
  for (const auto& [tab, cells] :
       {std::pair{InventoryTap::BIKE, bike}, {InventoryTap::ITEM, bike}, {InventoryTap::WEAR, wear}}) {
    panel.Set_InventoryTap(tab);
    EXPECT_EQ(shown(), cells) << static_cast<int>(tab);
  }
}

TEST_F(InventoryTest, ACellCountsItsItemOnlyAboveOne) {
  Enter();
  ItemInfoUI& cell = *Inventory().wearGrid->Get_Cells().front();
  // A copy of the entry, to be put into the cell again with another amount.
  const OwnedItem item = Rider().wearEquipmentDic[cell.Get_ItemData()->itemID].front();
  const std::string label = cell.GetNode().name + "/Face/Button_ItemClick/Amount";
  Do("expect hidden " + label);
  cell.Init_ItemData(item, 2);
  Do("expect visible " + label + "\nexpect text X2");
  // Going back to one has to hide the label again, as the cell is filled anew and not rebuilt.
  cell.Init_ItemData(item, 1);
  Do("expect hidden " + label);
}

}  // namespace
}  // namespace playtest
