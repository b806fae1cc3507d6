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

// Tells whoever shows the box what came out of it, unless nothing did; gives back the item id.
int Announce(int kind, int itemID, int count) {
  if (itemID != 0) PlayerEvents::Get().boxItemDrawn.Emit(kind, itemID, count);
  return itemID;
}

// Each draw gives the item of one row of the box, and returns its id, or 0 when nothing is left to draw. `drawn`
// holds what each earlier row gave; none of it comes again.
int Progress_ObtainRandomEquipItem(const RandomboxContentPercentage& band, const std::vector<int>& drawn) {
  int itemID = kTutorialItemID;
  if (!drawn.empty() || ItemDB::Check_TutorialFinished_All()) {
    const ItemData* item = Tables().Get_RandomGradeItemDats(drawn, band.equipItemClass);
    itemID = item ? item->itemID : 0;
  }
  if (itemID != 0) ItemDB::Set_ObtainItem(itemID, true);
  return Announce(TYPE_KEY::RANDOMBOX_EQUIPMENT, itemID, band.count);
}

int Progress_ObtainRandomEnchantItems(const RandomboxContentPercentage& band, const std::vector<int>& drawn) {
  const int itemID = TableManager::Get_RandomEnchantItem(drawn);
  if (itemID != 0) ItemDB::Set_ObtainItem(itemID, band.count);
  return Announce(TYPE_KEY::RANDOMBOX_ENCHANTITEM, itemID, band.count);
}

int Progress_ObtainRandomConsumItem(const RandomboxContentPercentage& band, const std::vector<int>& drawn) {
  const int itemID = TableManager::Get_RandomConsumItem(drawn);
  if (itemID != 0) ItemDB::Progress_ObtainConsumableItem(itemID, band.count);
  return Announce(TYPE_KEY::RANDOMBOX_CONSUMABLEITEM, itemID, band.count);
}

// A row's item id says what kind of thing it draws.
int Progress_ObtainRandomItem(int kind, const RandomboxContentPercentage& band, const std::vector<int>& drawn) {
  switch (kind) {
    case TYPE_KEY::RANDOMBOX_EQUIPMENT: return Progress_ObtainRandomEquipItem(band, drawn);
    case TYPE_KEY::RANDOMBOX_ENCHANTITEM: return Progress_ObtainRandomEnchantItems(band, drawn);
    case TYPE_KEY::RANDOMBOX_CONSUMABLEITEM: return Progress_ObtainRandomConsumItem(band, drawn);
    default: return 0;
  }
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
    drawn.push_back(band ? Progress_ObtainRandomItem(row.itemID, *band, drawn) : 0);
  }
  randomBoxContainer.Progress_RemoveBox(box);
  PlayerEvents::Get().boxesChanged.Emit();
  ItemDB::Set_TutorialVersion(kTutorialBoxOpenedKey);
}

}  // namespace game
