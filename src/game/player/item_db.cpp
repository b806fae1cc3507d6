// The store itself, and the items that go in and out of it.
#include "game/player/item_db.h"

#include "engine/scene/run.h"
#include "engine/scene/scenes.h"
#include "game/player/counting.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db_object.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

struct Store {
  // Hands over the function itself, not its result. Calling it here would reach ItemDB::userData()
  // and ask for this Store while it is still being built.
  Store() { Tables().currentLanguage = GlobalDataManager::Get_Language; }

  UserData account;
};

// Returns the uid of clothing or a bike part, else 0.
int FileByKind(CharacterDB& rider, const OwnedItem& item, int amount) {
  // The item is already in ownedItemsContainer when it gets here; this adds it to the records of
  // its own kind. Only materials use the amount, so any other item is filed once whatever the
  // amount.
  if (item->Check_TypeIsMaterial()) {
    rider.Progress_ObtainEnchantItem(item->itemID, item, amount);
    rider.Add_StatisticsValue(E_STATISTICS_KEY::KEY_ENCHANT_OBTAIN, amount);
  } else if (item->Check_ItemType(ITEM_TYPE::CHRACTER)) {
    rider.characterItemDic[item->itemID].push_back(item);
  } else if (item->Check_ItemType(ITEM_TYPE::RESOURCE_TRICK)) {
    rider.skillManager.Set_ObtainSkillInfo(*item);
  } else if (item->Check_TypeIsWear() || item->Check_TypeIsBike()) {
    (item->Check_TypeIsWear() ? rider.wearEquipmentDic : rider.bikeEquipmentDic)[item->itemID].push_back(item);
    // A piece of a set is counted as a set item instead of under its own type.
    rider.Add_StatisticsValue(
        item->Check_TypeIsSet() ? E_STATISTICS_KEY::KEY_ITEM_SET_OBTAIN : item->Get_StatisticsType(), 1);
    return item->uID;
  }
  // Materials, characters and tricks end here too, so 0 does not mean that the item was refused.
  return 0;
}

// The selected rider's first copy of that piece of clothing or bike part, or null.
OwnedItem FindFirstCopy(int itemID) {
  const CharacterDB* rider = ItemDB::Get_CharacterDB();
  const ItemData* row = Tables().Get_DBItem(itemID);
  if (!rider || !row) return nullptr;
  // What is not clothing is looked up among the bike parts, where FileByKind puts nothing but bike
  // parts, so other kinds find no copy. The list's first entry counts only if the rider still owns
  // its uid.
  const ItemList* copies = (row->Check_TypeIsWear() ? rider->wearEquipmentDic : rider->bikeEquipmentDic).Find(itemID);
  return copies && !copies->empty() && rider->Check_HaveItem(copies->front()->uID) ? copies->front() : nullptr;
}

}  // namespace

UserData& ItemDB::userData() { return RunWide<Store>().account; }

ItemDBObject& ItemDB::Get_Instance() {
  // A reference to the slot, so whatever is found or created below stays there and later calls
  // need not search again.
  auto& instance = InstanceSlot<ItemDBObject>();
  if (!instance) instance = FindComponent<ItemDBObject>();
  if (!instance) instance = CreateNode("ItemDB").Add<ItemDBObject>();
  return *instance;
}

CharacterDB* ItemDB::Get_CharacterDB() { return Get_CharacterDB(GlobalDataManager::eCharacterName()); }

int ItemDB::Get_CharacterLv() {
  const CharacterDB* rider = Get_CharacterDB();
  return rider ? rider->Get_Level() : 0;
}

void ItemDB::CheckAchievement() {
  // Goes through the riders by id, whoever is selected. Each id in kRiderIds must have a record,
  // as the result is used without a test.
  for (int rider : kRiderIds) Get_CharacterDB(rider)->CheckAllAchievementProgress();
}

void ItemDB::CheckAchievement(int key) {
  if (const CharacterDB* rider = Get_CharacterDB()) rider->CheckAchievementProgress(key);
}

bool ItemDB::Check_ItemInDB(int itemID) { return Tables().Get_DBItem(itemID) != nullptr; }

int ItemDB::Set_ObtainItem(int itemID, int amount, std::optional<int> uid, bool isNew) {
  CharacterDB* rider = Get_CharacterDB();
  return rider ? Progress_ObtainItem(*rider, itemID, amount, uid, isNew) : 0;
}

int ItemDB::Progress_ObtainItem(CharacterDB& rider, int itemID, int amount, std::optional<int> uid, bool isNew) {
  const ItemData* row = Tables().Get_DBItem(itemID);
  // These are turned away before the uid counter moves. An amount of 0 is let through.
  if (!row || row->Check_ItemType(ITEM_TYPE::RESOURCE_GOLD) || amount < 0) return 0;
  if (!uid) {
    // A rewritten file may own items beyond its counter; a new one must not take their place.
    do {
      // With the counter at 7 and uids 8 and 9 owned, it steps to 10 and stops. The kMaxCount test
      // ends the search at the limit even if that uid is taken. A uid given by the caller skips
      // all this and leaves the counter as it was.
      AddTo(rider.UIDINDEX, 1);
    } while (rider.Check_HaveItem(rider.UIDINDEX) && rider.UIDINDEX < kMaxCount);
  }
  const auto item = std::make_shared<ItemData>(row, isNew);
  item->uID = uid.value_or(rider.UIDINDEX);
  // When Add refuses the item, nothing is announced, filed or counted.
  if (!rider.ownedItemsContainer.Add(item->uID, item)) return 0;
  // Goes out before FileByKind has run: a listener finds the item among the owned ones, but not
  // yet in the lists by kind.
  if (isNew) PlayerEvents::Get().newItemObtained.Emit();
  return FileByKind(rider, item, amount);
}

void ItemDB::Progress_ObtainConsumableItem(int key, int amount) {
  CharacterDB* rider = Get_CharacterDB();
  if (!rider || amount < 0) return;
  // Consumables are kept as a number for each key. They get no uid and do not enter
  // ownedItemsContainer.
  AddTo(rider->consumableItemContainer[key], amount);
  rider->Add_StatisticsValue(ExtensionMethod::Check_IsActive(key) ? E_STATISTICS_KEY::KEY_ACTIVE_CONSUM_OBTAIN
                                                                  : E_STATISTICS_KEY::KEY_PASSIVE_CONSUM_OBTAIN,
                             amount);
}

void ItemDB::Set_DeleteItem(int uid) {
  if (CharacterDB* rider = Get_CharacterDB()) rider->Set_DeleteItem(uid);
}

bool ItemDB::Check_EnoughMaterial(int material, int amount) {
  const CharacterDB* rider = Get_CharacterDB();
  return rider && rider->Check_HaveEnoughMaterial(material, amount);
}

void ItemDB::Progress_SpendMaterial(int material, int count) {
  if (CharacterDB* rider = Get_CharacterDB()) rider->Process_SpendMaterial(material, count);
}

bool ItemDB::Check_OwneEquipItem(int itemID) { return FindFirstCopy(itemID) != nullptr; }

void ItemDB::Set_EquipWearParts(int itemID) {
  const OwnedItem item = FindFirstCopy(itemID);
  // A copy was found, which proves that there is a selected rider, so the record needs no test of
  // its own. The kind is tested because FindFirstCopy also finds bike parts.
  if (item && item->Check_TypeIsWear()) Get_CharacterDB()->Progress_EquipItem(item->uID);
}

void ItemDB::Set_EquipBikeParts(int itemID) {
  const OwnedItem item = FindFirstCopy(itemID);
  if (item && item->Check_TypeIsBike()) Get_CharacterDB()->Progress_EquipItem(item->uID);
}

int ItemDB::Get_SkillID(int skillID) {
  const CharacterDB* rider = Get_CharacterDB();
  if (!rider) return 0;
  // Walks all owned items and stops at the first match. The type is tested as well as the id, so
  // an item of another kind is passed over.
  for (const auto& [uid, item] : rider->ownedItemsContainer) {
    if (item->itemID == skillID && item->Check_ItemType(ITEM_TYPE::RESOURCE_TRICK)) return uid;
  }
  return 0;
}

bool ItemDB::Process_ObtainRandomBox(int boxID) {
  CharacterDB* rider = Get_CharacterDB();
  if (!rider) return false;
  // The result is held back because the signal and the statistic follow whether or not the box
  // found a slot.
  const bool taken = rider->Process_ObtainRandBox(boxID);
  PlayerEvents::Get().boxesChanged.Emit();
  rider->Add_StatisticsValue(ExtensionMethod::Get_BoxObtain(boxID), 1);
  return taken;
}

void ItemDB::Progress_ObtainMail(int itemID, int titleTextID) {
  if (CharacterDB* rider = Get_CharacterDB()) rider->Progress_ObtainMail(itemID, titleTextID);
}

void ItemDB::Set_FinishedTutorial() {
  // Sets the account's key and the flag in Rudoz's record, whichever rider is selected. The key is
  // written directly, without the comparison that Set_TutorialVersion makes, and the one save at
  // the end covers both changes.
  userData().tutorialVersionKey = kTutorialFinishedKey;
  dBPackRudoz().bIsFinishedTutorial = true;
  Progress_Save();
}

}  // namespace game
