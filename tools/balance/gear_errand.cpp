/*
 * Keeps the rider's wear and bike parts in order through touches on the inventory. TendGear takes
 * one tab after the other: it puts on the best outfit, dismantles a handful of spares and upgrades
 * worn parts while the gold lasts. A Wardrobe picks the items from the rider's record as it stands
 * when it is built, so a new one is made after each change. Wear, Dismantle and Upgrade then act
 * on the screen and check the record afterwards, throwing Failure if nothing came of it.
 */
#include <nlohmann/json.hpp>

#include "balance/errands.h"
#include "engine/ui/widget.h"
#include "game/inventory/inventory_ui_manager.h"
#include "game/tables/table_manager.h"
#include "playtest/screen.h"
#include "playtest/script.h"

namespace balance {
namespace {

using namespace playtest;

// A point of top speed is worth so many of another stat.
constexpr int kSpeedWeight = 4;
// Spares are dismantled so many at a time.
constexpr std::size_t kHandful = 10;

enum class Kind { Wear, Bike };

// Speed 5 and 7 of another stat are worth 5 * 4 + 7 = 27.
int Worth(const ItemData& item) {
  int worth = 0;
  for (const ItemAttributeInfo& attribute : item.attributeList) {
    worth += item.Get_Stat(attribute.statKey) * (attribute.statKey == CHAR_STAT::SPEED ? kSpeedWeight : 1);
  }
  return worth;
}

// An item's first attribute decides, so the list must not be empty.
bool IsForSpeed(const OwnedItem& item) { return item->attributeList.front().statKey == CHAR_STAT::SPEED; }

// One tab of the inventory, sorted out.
struct Wardrobe {
  explicit Wardrobe(Kind kind) {
    for (const ItemList& copies : kind == Kind::Wear ? Rider().Get_WearItemData() : Rider().Get_BikeItemData()) {
      owned.insert(owned.end(), copies.begin(), copies.end());
    }
    // Items above the rider's level are no candidates for the best, but they remain in owned,
    // where Spares sees them.
    for (const OwnedItem& item : owned) {
      if (item->iRestrictionLv > Rider().Get_Level()) continue;
      OwnedItem& best = item->Check_TypeIsSet() ? bestSet : bestParts[item->itemType];
      // Between equals the worn item wins. Otherwise NextToWear could ask for a twin of what is
      // already on, and swap for no gain.
      if (!best || Worth(*item) > Worth(*best) ||
          (Worth(*item) == Worth(*best) && Rider().Check_ItemIsEquip(item->uID))) {
        best = item;
      }
    }
  }

  OwnedItem NextToWear() const {
    ItemList outfit;
    int worth = 0;
    for (const auto& [type, part] : bestParts) {
      outfit.push_back(part);
      worth += Worth(*part);
    }
    // A set is worn alone, so it has to beat all the parts together: against parts of 20, 15 and
    // 10 a set needs more than 45.
    if (bestSet && Worth(*bestSet) > worth) outfit = {bestSet};
    const auto missing = std::ranges::find_if(outfit, [](auto& item) { return !Rider().Check_ItemIsEquip(item->uID); });
    return missing == outfit.end() ? nullptr : *missing;
  }

  // Empty until there is a handful that the gold pays for.
  ItemList Spares(int gold) const {
    ItemList spares;
    for (const OwnedItem& item : owned) {
      const auto best = bestParts.find(item->itemType);
      // Only items no better than the best wearable part of their type are spares. One that is
      // worth more but still above the rider's level is kept for later.
      if (best == bestParts.end() || best->second == item || Worth(*item) > Worth(*best->second)) continue;
      // The cost is taken off within the test, so gold is what remains after all the items picked
      // so far.
      if (Rider().Check_ItemIsEquip(item->uID) || (gold -= Tables().Get_DisassembleCost(*item)) < 0) continue;
      spares.push_back(item);
      if (spares.size() == kHandful) return spares;
    }
    // Fewer than a handful are left for another visit.
    return {};
  }

  // A worn part whose next level is within reach; the one for top speed comes first.
  OwnedItem NextToUpgrade(int gold) const {
    OwnedItem choice;
    for (const auto& [type, part] : bestParts) {
      if (!Rider().Check_ItemIsEquip(part->uID) || part->curEnchantVal >= part->maxEnchantVal) continue;
      const int pieces = part->Get_UpgradeNeedTotalAmount();
      if (!ItemDB::Check_EnoughMaterial(Tables().Get_UpgradeMaterial(*part), pieces)) continue;
      // The whole level must be payable: 5 pieces at 30 gold need 150. The first part that
      // qualifies is kept unless one for speed follows. When less gold is left than is to be kept,
      // the budget is negative and nothing with a cost qualifies.
      if (pieces * Tables().Get_UpgradeCost(*part) <= gold && (!choice || IsForSpeed(part))) choice = part;
    }
    return choice;
  }

  ItemList owned;
  // Of what the rider's level allows; the parts by their type.
  std::map<int, OwnedItem> bestParts;
  OwnedItem bestSet;
};

// Drags the item's cell into view and taps one of its buttons.
void TapCell(Session& session, const OwnedItem& item, const char* button) {
  const InventoryUIManager& inventory = *InventoryUIManager::Instance();
  const EquipmentGrid& grid = item->Check_TypeIsWear() ? *inventory.wearGrid : *inventory.bikeGrid;
  const auto& cells = grid.Get_Cells();
  const auto cell = std::ranges::find(cells, item.get(), [](const auto& each) { return each->Get_ItemData(); });
  const float pitch = grid.grid->pitch.x;
  // How many cells the item lies to the right of the list's left edge, read afresh after each
  // drag. Cell 7 at an offset of 2.5 cells gives 4.5.
  const auto cellsFromEdge = [&] {
    return static_cast<float>(cell - cells.begin()) - grid.scrollView->Offset() / pitch;
  };
  for (int drags = 0; cellsFromEdge() < -0.1f || cellsFromEdge() > 3; ++drags) {
    if (drags > std::ssize(cells)) throw Failure("the inventory does not scroll");
    // The drag starts on the item's side of the middle and ends half as far beyond it. At 4.5
    // cells the way is capped at 2, so the finger moves 3 cells to the left, and a list that
    // follows it leaves the item at 1.5, within reach.
    const Vec2 middle(grid.scrollView->GetNode().Position()), way(std::clamp(cellsFromEdge(), -2.0f, 2.0f) * pitch, 0);
    session.Drag(CanvasToScreen(middle + way), CanvasToScreen(middle - way * 0.5f), /*flick=*/false);
    session.StepSeconds(0.3f);
  }
  session.Tap(CanvasToScreen(Vec2((*cell)->GetNode().FindDescendant(button)->Position())));
}

void Wear(Session& session, const OwnedItem& item) {
  TapCell(session, item, "Button_Click");
  // Also ends the loop in TendGear, which would otherwise ask for the same item forever.
  if (!Rider().Check_ItemIsEquip(item->uID)) throw Failure(fmt::format("{} is not put on", item->itemID));
}

void Dismantle(Session& session, const ItemList& spares) {
  Play(session, "tap Button_Disassemble\nwait 0.5");
  for (const OwnedItem& item : spares) TapCell(session, item, "Button_ItemClick");
  Play(session, "tap panelMainButton\nback");
  // The last spare stands for the whole handful, so the list must not be empty.
  if (Rider().Check_HaveItem(spares.back()->uID)) throw Failure("the spares are not dismantled");
}

void Upgrade(Session& session, const OwnedItem& item) {
  const int level = item->curEnchantVal;
  Play(session, "tap Button_Upgrade\nwait 0.5");
  TapCell(session, item, "Button_ItemClick");
  Play(session,
       "hold ButtonPress_AddEnchantItem\nwait 2\nrelease ButtonPress_AddEnchantItem\ntap panelMainButton\nback");
  // The item is shared with the rider's record, so its level changes in place during the script.
  if (item->curEnchantVal == level) throw Failure(fmt::format("{} is not upgraded", item->itemID));
}

}  // namespace

int TendGear(Session& session, int goldToKeep) {
  // Read anew at each call, since dismantling and upgrading both cost gold.
  const auto gold = [goldToKeep] { return Rider().Get_FinalGold() - goldToKeep; };
  int levels = 0;
  for (const Kind kind : {Kind::Wear, Kind::Bike}) {
    const Wardrobe found(kind);
    // Looks before touching anything, so the inventory is opened only if one of its tabs has work.
    if (!found.NextToWear() && !found.NextToUpgrade(gold()) && found.Spares(gold()).empty()) continue;
    if (!InventoryUIManager::Instance()) Play(session, "tap Button_Inventory\nuntil scene InventoryScene\nwait 1");
    // The wear tab needs no tap, as it comes first and is worked on as the scene opens.
    if (kind == Kind::Bike) Play(session, "tap Button_Bike\nwait 0.5");
    while (const OwnedItem item = Wardrobe(kind).NextToWear()) Wear(session, item);
    // Comes after the wearing, because worn items are no spares and only worn parts are upgraded.
    // One handful per tab is dismantled in a visit.
    if (const ItemList spares = Wardrobe(kind).Spares(gold()); !spares.empty()) Dismantle(session, spares);
    for (; const OwnedItem item = Wardrobe(kind).NextToUpgrade(gold()); ++levels) Upgrade(session, item);
  }
  Play(session, "go home");
  return levels;
}

}  // namespace balance
