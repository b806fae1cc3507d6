// Getting a reward box, and drawing what is in it.
#include <algorithm>

#include "engine/scene/run.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

// The helmet that the tutorial goes on to show in the inventory.
constexpr int kTutorialItemID = 42020403;
constexpr int kTutorialBoxOpenedKey = 9;

// Null when the roll is above every band.
const RandomboxContentPercentage* RollBand(const TableRandomBoxInfo& row) {
  const float roll = GameRandom().Range(1.0f, 100.0f);
  for (const RandomboxContentPercentage& band : row.percentages) {
    if (static_cast<float>(band.rate) >= roll) return &band;
  }
  return nullptr;
}

// `drawn` holds what each earlier row gave; none of it comes again. 0 when nothing is left to draw.
int DrawItem(int kind, const RandomboxContentPercentage& band, const std::vector<int>& drawn) {
  if (kind == TYPE_KEY::RANDOMBOX_ENCHANTITEM) return TableManager::Get_RandomEnchantItem(drawn);
  if (kind == TYPE_KEY::RANDOMBOX_CONSUMABLEITEM) return TableManager::Get_RandomConsumItem(drawn);
  if (kind != TYPE_KEY::RANDOMBOX_EQUIPMENT) return 0;
  if (drawn.empty() && !ItemDB::Check_TutorialFinished_All()) return kTutorialItemID;
  const ItemData* item = Tables().Get_RandomGradeItemDats(drawn, band.equipItemClass);
  return item ? item->itemID : 0;
}

void Grant(int kind, int itemID, int count) {
  if (kind == TYPE_KEY::RANDOMBOX_EQUIPMENT) {
    ItemDB::Set_ObtainItem(itemID, true);
  } else if (kind == TYPE_KEY::RANDOMBOX_ENCHANTITEM) {
    ItemDB::Set_ObtainItem(itemID, count);
  } else {
    ItemDB::Progress_ObtainConsumableItem(itemID, count);
  }
  PlayerEvents::Get().boxItemDrawn.Emit(kind, itemID, count);
}

}  // namespace

bool CharacterDB::Process_ObtainRandBox(int boxID) {
  return randomBoxContainer.Process_ObtainBox(RandomBox(boxID, TableManager::Get_RandomBoxOpenTime(boxID)));
}

void CharacterDB::Progress_ObtainItemFromRandomBox(const RandomBox* box) {
  if (Get_RandomBoxIndex(box) < 0) return;
  std::vector<int> drawn;
  for (const TableRandomBoxInfo& row : Tables().tableRandomBoxData.Get_RandomBoxItems(box->boxID)) {
    const RandomboxContentPercentage* band = RollBand(row);
    const int itemID = band ? DrawItem(row.itemID, *band, drawn) : 0;
    if (itemID != 0) Grant(row.itemID, itemID, band->count);
    drawn.push_back(itemID);
  }
  randomBoxContainer.Progress_RemoveBox(box);
  PlayerEvents::Get().boxesChanged.Emit();
  ItemDB::Set_TutorialVersion(kTutorialBoxOpenedKey);
}

}  // namespace game
