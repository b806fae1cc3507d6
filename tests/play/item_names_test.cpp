// An item goes by one name on every screen that shows it, in every language.
#include <map>

#include "engine/scene/scenes.h"
#include "game/home/boxes/random_reward_item.h"
#include "game/inventory/consumable_items.h"
#include "game/player/player_events.h"
#include "support/home_fixture.h"
#include "support/speaking.h"

namespace playtest {
namespace {

// By language, then by consumable.
using ShownNames = std::map<int, std::map<int, std::string>>;

// What the widgets on show call their consumables, in each language. `read` gives a widget's consumable and its name,
// or 0 for a widget that shows something else.
template <typename Widget, typename Read>
ShownNames NamesOnShow(Read read) {
  ShownNames shown;
  for (std::size_t column = 0; column < kLanguageCount; ++column) {
    Speak(LanguageAt(column));
    for (const Widget* widget : FindComponents<Widget>()) {
      const auto [id, name] = read(*widget);
      if (id != 0) shown[static_cast<int>(LanguageAt(column))][id] = name;
    }
  }
  Speak(ELANGUAGE::ENText);
  return shown;
}

std::pair<int, std::string> CardName(const RandomRewardItem& card) {
  for (const int id : CONSUM_KEY::kAll) {
    if (card.itemSprite->SpriteName() == TableManager::Get_ConsumableItemSpriteName(id)) {
      return {id, card.nameLabel->Text()};
    }
  }
  return {0, ""};
}

// The name must fit its card, however long the language makes it.
std::pair<int, std::string> EntryName(const ConsumableItemUI& entry) {
  EXPECT_FALSE(entry.nameLabel->IsClipped()) << entry.nameLabel->Text();
  return {entry.Get_ItemKey(), entry.nameLabel->Text()};
}

// Each name that differs from the box's, as "language id: box's ≠ this".
std::vector<std::string> Differences(const ShownNames& box, const ShownNames& other) {
  std::vector<std::string> differences;
  for (const auto& [language, names] : box) {
    for (const auto& [id, name] : names) {
      const auto spoken = other.find(language);
      const std::string shown =
          spoken == other.end() || !spoken->second.contains(id) ? "(none)" : spoken->second.at(id);
      if (shown != name) differences.push_back(fmt::format("{} {}: {} ≠ {}", language, id, name, shown));
    }
  }
  return differences;
}

class ItemNames : public HomeTest {};

TEST_F(ItemNames, AConsumableIsCalledAsItsBoxCallsItInTheInventoryAndTheRaceSetUp) {
  Enter();
  ItemDB::Process_ObtainRandomBox(TYPE_KEY::ITEM_RANDOMBOX_BRONZE);
  for (const int id : CONSUM_KEY::kAll) ItemDB::Progress_ObtainConsumableItem(id, 1);
  ItemDB::Progress_Save();
  Do("tap Box0\ntap Button_UnLock\nclock +2d\ntap OpenBox\nuntil reachable Button_ClosePopup within 60");
  // What the box holds is drawn by chance, so a card of every consumable is dealt onto its table as well.
  for (const int id : CONSUM_KEY::kAll)
    PlayerEvents::Get().boxItemDrawn.Emit(TYPE_KEY::RANDOMBOX_CONSUMABLEITEM, id, 1);
  const ShownNames box = NamesOnShow<RandomRewardItem>(CardName);
  ASSERT_EQ(box.size(), kLanguageCount);
  for (const auto& [language, names] : box) EXPECT_EQ(names.size(), CONSUM_KEY::kAll.size()) << language;

  Do("tap Button_ClosePopup\ntap Button_Race\ntap Button_ConsumablePopup");
  const auto chooser = Differences(box, NamesOnShow<ConsumableItemUI>(EntryName));
  EXPECT_TRUE(chooser.empty()) << chooser.size() << " names differ in the race set-up, such as " << chooser.front();

  Do("go home\ntap Button_Inventory\nuntil scene InventoryScene\nwait 1\ntap Button_ConsumItem");
  const auto inventory = Differences(box, NamesOnShow<ConsumableItemUI>(EntryName));
  EXPECT_TRUE(inventory.empty()) << inventory.size() << " names differ in the inventory, such as " << inventory.front();
}

}  // namespace
}  // namespace playtest
