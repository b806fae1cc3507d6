// The game's whole loop by taps alone. The test reads the rider's record to know what to tap, and never writes it.
#include <set>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/inventory/equipment_grid.h"
#include "game/race/bike/rider_controll.h"
#include "support/home_fixture.h"

namespace playtest {
namespace {

// Boxes hold what chance gives. The limit turns a long run of poor boxes into a failure instead of
// a loop without end.
constexpr int kMostBoxes = 40;
// Enough to cross the widest category of the inventory.
constexpr int kMostDrags = 10;

// The helpers play by taps and clock steps only, and look at the rider's record to decide what to
// tap. Those that race expect the stage popup to be open already.
class GrowingStronger : public HomeTest {
 protected:
  void StartRace() { Do("tap startButton\nuntil stat race.riding == true within 60"); }
  // Valid only during a race, because the component found is used without a check.
  static RiderControll& Bike() { return *FindComponent<RiderControll>(); }
  // The names of the skinned meshes on the bike's tree stand for what is worn, so two sets can be
  // compared across races.
  static std::set<std::string> PartsOnBike() {
    std::set<std::string> parts;
    for (const auto* part : Bike().GetNode().GetAllInTree<SkinnedMeshRenderer>()) parts.insert(part->GetNode().name);
    return parts;
  }

  void TrainUpToLevel(int level) {
    TurnTo(HOME_ROOM::GYM_ROOM);
    for (int task = 0; task < 20 && Rider().Get_Level() < level; ++task) {
      const auto tasks = TasksOf(HOME_ROOM::GYM_ROOM);
      // The tasks are fetched anew each round and the first two taken in turn. Twenty rounds are
      // the limit, so a rider who gains no level ends the loop and fails later.
      Tap(tasks[task % 2]);
      AwaitIdle();
      Do("clock +1h\ngo home\nwait 1.1");
    }
    TurnTo(HOME_ROOM::STREET_ROOM);
  }

  void FinishRaceAndOpenItsBox() {
    // Exactly one box is expected before and none after, so the rider must come in without an
    // unopened box. Once unlocking has begun, the box must still be shut after half an hour and
    // ready after six hours more.
    Do(R"(ride expert
          go home
          expect stat rider.boxes == 1
          tap Box0
          tap Button_UnLock
          clock +30m
          wait 0.2
          expect hidden OpenBox
          clock +6h
          tap OpenBox
          tap Button_ClosePopup
          expect stat rider.boxes == 0)");
  }

  // A helmet, which feeds the top speed, that is better than the one worn and can be worn and raised by a level now.
  static const ItemData* HelmetToRaise() {
    // The result points into the rider's own equipment and is null while nothing fits, which keeps
    // the test opening boxes.
    for (const auto& [id, copies] : Rider().wearEquipmentDic) {
      const ItemData& item = *copies.front();
      if (item.itemType == ITEM_TYPE::EQUIP_WEAR_HELMET && item.itemGrade > ITEM_GRADE::D &&
          item.iRestrictionLv <= Rider().Get_Level() &&
          Rider().Get_MaterialCount(Tables().Get_UpgradeMaterial(item)) >= item.Get_UpgradeNeedTotalAmount()) {
        return &item;
      }
    }
    return nullptr;
  }
  static const ItemData* SpareClothing() {
    for (const auto& [id, copies] : Rider().wearEquipmentDic) {
      const ItemData& item = *copies.front();
      // It must not be worn, and there must be a single copy, so that breaking it up leaves none
      // and its absence can be checked at the end. Helmets are left out so that it cannot be the
      // piece to be raised.
      if (item.itemType != ITEM_TYPE::EQUIP_WEAR_HELMET && id != Rider().Get_EquipedItemID(item.itemType) &&
          copies.size() == 1 && item.iRestrictionLv <= Rider().Get_Level()) {
        return &item;
      }
    }
    return nullptr;
  }
  // The first held of a kind's three consumables, or 0.
  static int Held(int first) {
    // With first at 100, for example, the keys 100, 101 and 102 are tried in that order.
    for (int key = first; key < first + 3; ++key) {
      if (Rider().Get_ConsumAbleItemCount(key) > 0) return key;
    }
    return 0;
  }

  // Its category brings the first of its kind into view, and a drag to the left the others.
  void TapInCell(int item, const char* control) {
    const std::string name = fmt::format("{}/Face/{}", item, control);
    Do(fmt::format("tap Categories/{}\nwait 1.5", Get_TypeIndex(*Rider().wearEquipmentDic.Find(item)->front())));
    // Dragging stops as soon as the control can be reached. If ten drags do not bring it into
    // view, the tap below fails and names the missing cell.
    for (int drag = 0; drag < kMostDrags && !ReachableSpot(name); ++drag) Do("drag List -400 0\nwait 0.5");
    Do("tap " + name);
  }
};

TEST_F(GrowingStronger, FromAWonBoxToAFasterRiderWithANewTrick) {
  constexpr int kActive = TYPE_KEY::CONSUMABLEITEM_ACTIVE_00, kPassive = TYPE_KEY::CONSUMABLEITEM_PASSIVE_00;
  constexpr int kTrick = TYPE_KEY::SKILL_02;
  Enter();
  TrainUpToLevel(2);
  Do("tap Button_Race");
  StartRace();
  // The first race is the yardstick: top speed and worn parts are noted here, before any box has
  // been opened.
  const float firstTopSpeed = Bike().curLvPerInGameStat.bikeTopSpeed;
  const auto firstParts = PartsOnBike();
  FinishRaceAndOpenItsBox();
  // The count starts at 1 for the box just opened. Racing goes on until all four finds are held at
  // once: a helmet to raise, a spare piece, an active and a passive consumable.
  for (int boxes = 1; !HelmetToRaise() || !SpareClothing() || !Held(kActive) || !Held(kPassive); ++boxes) {
    ASSERT_LT(boxes, kMostBoxes);
    Do("tap Button_Race\ntap Stages/0");
    StartRace();
    FinishRaceAndOpenItsBox();
  }

  // Ids and numbers are copied out now, because raising the helmet and breaking up the spare
  // change the very records that the two searches point to.
  const int helmet = HelmetToRaise()->itemID, pieces = HelmetToRaise()->Get_UpgradeNeedTotalAmount();
  const int level = HelmetToRaise()->curEnchantVal;
  const int spare = SpareClothing()->itemID, active = Held(kActive), passive = Held(kPassive);
  Do("tap Button_Inventory\nuntil scene InventoryScene\nwait 1");
  TapInCell(helmet, "Infos/Button_Click");
  Do("tap Button_Upgrade\nwait 0.5");
  // The pieces are added one tap at a time, as many as the raise needs; the search has already
  // made sure that they are held.
  for (int i = 0; i < pieces; ++i) Do("tap ButtonPress_AddEnchantItem");
  Do("tap panelMainButton\nwait 1.5\ntap Button_Disassemble\nwait 0.5");
  TapInCell(spare, "Button_ItemClick");
  Do("tap panelMainButton\nwait 1.5\ngo home");

  Do("tap Button_Skill\ntap Skill2\ntap BuySkillBtn\ntap Button_ClosePopup");
  // The stock is noted before the race so that using one of each can be checked as a drop of
  // exactly 1.
  const int actives = Rider().Get_ConsumAbleItemCount(active), passives = Rider().Get_ConsumAbleItemCount(passive);
  Do(
      fmt::format("tap Button_Race\ntap Stages/0\ntap Button_ConsumablePopup\ntap {}/Button_AddItem\n"
                  "tap {}/Button_AddItem\nback",
                  active, passive));
  StartRace();
  EXPECT_GT(Bike().curLvPerInGameStat.bikeTopSpeed, firstTopSpeed);
  EXPECT_NE(PartsOnBike(), firstParts);
  // The listener is tracked so that the connection is bound to it, and the set keeps each trick
  // landed once however often it is repeated.
  struct Listener : Tracked {
    std::set<int> landed;
  } tricks;
  Bike().onTrickLanded.Connect(tricks, [&tricks](int skill) { tricks.landed.insert(skill); });
  Do("tap Button_UseActiveItem\nride expert\ngo home");
  EXPECT_TRUE(tricks.landed.contains(kTrick)) << testing::PrintToString(tricks.landed);

  // The whole record is compared across a relaunch, so anything that was not saved shows up here,
  // even if none of the checks below names it.
  const Json before = Stats()["rider"];
  Do("relaunch\ngo home");
  EXPECT_EQ(Stats()["rider"], before);
  const auto worn = Rider().Get_EquipedItem(ITEM_TYPE::EQUIP_WEAR_HELMET);
  EXPECT_EQ(worn->itemID, helmet);
  EXPECT_EQ(worn->curEnchantVal, level + 1);
  EXPECT_FALSE(Rider().Check_WearEquipItemHave(spare));
  EXPECT_EQ(Rider().skillManager.Get_SkillTier(kTrick), 1);
  EXPECT_EQ(Rider().Get_ConsumAbleItemCount(active), actives - 1);
  EXPECT_EQ(Rider().Get_ConsumAbleItemCount(passive), passives - 1);
}

}  // namespace
}  // namespace playtest
