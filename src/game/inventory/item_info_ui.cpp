/*
 * Draws an inventory cell and the material cells, and turns taps on an item into calls on the
 * scene's controller. The item, its count and the marks live in ItemInfoUI, while the face that
 * shows them exists only while the cell is in view; Refresh_ItemInfo copies the one onto the other
 * and does nothing without a face. Both tap handlers pass through Progress_Touch first, which
 * guarantees an item for the calls after it.
 */
#include "game/inventory/item_info_ui.h"

#include <fmt/core.h>

#include "game/inventory/inventory_left_popup.h"
#include "game/inventory/inventory_ui_manager.h"
#include "game/player/item_db.h"
#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr int kTextTotalStats = 60002262;

struct MaterialUse {
  int material;
  const char *first, *second;
};
constexpr MaterialUse kMaterialUses[] = {
    {ITEM_MATERIAL::ENCHANTITEM_02_MD400, "Icon_Bike_fork", "Icon_Bike_crank"},
    {ITEM_MATERIAL::ENCHANTITEM_06_COMPRESSOR, "Icon_Bike_rear tire", "Icon_Bike_front tire"},
    {ITEM_MATERIAL::ENCHANTITEM_07_SPANNER, "Icon_Bike_frame", "Icon_Bike_seat"},
    {ITEM_MATERIAL::ENCHANTITEM_09_PLASTIC_PANEL, "Icon_Wear_helmat", "Icon_Wear_pad"},
    {ITEM_MATERIAL::ENCHANTITEM_13_SRWING_MACHINE, "Icon_Wear_jersey", "Icon_Wear_pants"},
    {ITEM_MATERIAL::ENCHANTITEM_14_GLUE, "Icon_Wear_glove", "Icon_Wear_shose"},
};

}  // namespace

void ItemPicture::Refresh_Picture(const ItemData* item, int litStars) const {
  gradeFrame->SetSprite(fmt::format("GradeFrame_{}", item ? std::clamp(item->itemGrade, 0, ITEM_GRADE::SS) : 0));
  gradeBadge->SetSprite(item ? TableManager::Get_GradeSpriteName(item->itemGrade) : "");
  itemSprite->SetSprite(item ? Tables().Get_ItemIcon(item->itemID, ItemDB::Get_CharacterDB()->bodyID) : "");
  for (int i = 0; i < std::ssize(stars); ++i) {
    // A set shows all its stars lit at any level; otherwise a litStars of 3 lights the stars at 0,
    // 1 and 2.
    stars[i]->SetSprite(!item ? "" : i < litStars || item->Check_TypeIsSet() ? "icon-Star_on" : "icon-Star_off");
  }
}

// Null asks for the name of the total, which sets use as well. The text is cut at its first colon,
// so "Speed: 5" would give "Speed"; without a colon find returns npos and the whole text stays.
std::string Get_StatName(const ItemData* item) {
  if (item && item->attributeList.empty()) return "";
  const bool isTotal = !item || item->Check_TypeIsSet();
  const std::string name = Tables().Get_LocalizationText(isTotal ? kTextTotalStats : item->attributeList[0].statKey);
  return name.substr(0, name.find(':'));
}

// The part of the next level that the pieces cover: 5 of 20 give 0.25. A finished item or one that
// needs nothing counts as full, which also keeps a need of 0 out of the division.
float Get_UpgradeShare(const ItemData& item, int pieces) {
  const int needed = item.Get_UpgradeNeedTotalAmount();
  return item.curEnchantVal >= kMaxUpgradeLevel || needed <= 0 ? 1 : static_cast<float>(pieces) / needed;
}

ItemInfoUI::ItemInfoUI(InventoryUIManager& manager) : inventoryUIManger(manager) {}

void ItemInfoUI::Init_ItemData(OwnedItem item, int amount) {
  myItemData = std::move(item);
  itemAmount = amount;
  Refresh_ItemInfo();
  // Registered even without a face, since the controller tracks the equipped cell whether or not
  // it is in view.
  if (Check_Equip()) inventoryUIManger->Regist_ItemInfo(*this);
}

void ItemInfoUI::Set_InView(bool inView, const Template& look) {
  if (inView == static_cast<bool>(face)) return;
  if (inView) {
    face = Instantiate(look, "Face", &GetNode()).Get<ItemCellFace>();
    Refresh_ItemInfo();
  } else {
    // The handle is emptied in the same step, as its being set is what tells the other methods
    // that there is something to draw on.
    std::exchange(face, nullptr)->GetNode().Destroy();
  }
}

void ItemInfoUI::Refresh_ItemInfo() {
  if (!face) return;
  const ItemData* item = myItemData.get();
  face->picture.Refresh_Picture(item, item ? item->curEnchantVal : 0);
  face->itemAmountLabel->GetNode().SetActive(item && itemAmount > 1);
  face->itemAmountLabel->SetText(fmt::format("X{}", itemAmount));
  face->itemInfos->SetActive(item);
  if (!item) return;

  face->statLabel->SetText(Get_StatName(item));
  face->statNumberLabel->SetText(std::to_string(Get_StatValue()));
  Refresh_UpgradeInfo();
  // The block shows below the required level only; a rider at exactly that level does not see it.
  face->lvCapBlock->SetActive(ItemDB::Get_CharacterLv() < item->iRestrictionLv);
  face->lvCapLabel->SetText(fmt::format("Lv.{}", item->iRestrictionLv));
  face->equipButton->SetActive(Check_Equip());
  face->isNewItem->SetActive(item->isNew);
  face->selectMark->SetActive(isSelected);
  face->itemState->SetActive(!stateMark.empty());
  face->stateSprite->SetSprite(stateMark);
  face->tutoEquipBlockObj->SetActive(isBlocked);
}

void ItemInfoUI::Refresh_UpgradeInfo() const {
  const float progress = Get_UpgradeShare(*myItemData, myItemData->enchantCount);
  face->upgradeLabel->SetText(fmt::format("{}/100", std::lround(progress * 100)));
  face->upgradeGage->SetValue(progress);
}

// A set shows one total: its first value times the number of stats in kAll, so a value of 5 over
// four stats would read 20. Without attributes it falls back to the final stat, like a single
// part.
int ItemInfoUI::Get_StatValue() const {
  const auto& attributes = myItemData->attributeList;
  if (Check_SetItem() && !attributes.empty()) return attributes[0].statValue * std::ssize(CHAR_STAT::kAll);
  return myItemData->Get_FinalStat();
}

bool ItemInfoUI::Check_BasicItem() const {
  if (!myItemData) return false;
  const int type = myItemData->itemType;
  const int basic = myItemData->Check_TypeIsWear()   ? ExtensionMethod::Get_BasicWearUID(type)
                    : myItemData->Check_TypeIsBike() ? ExtensionMethod::Get_BasicBikeUID(type)
                                                     : 0;
  // By catalogue id: the number an owned item goes by is the rider's own.
  return basic != 0 && myItemData->itemID == basic;
}

int ItemInfoUI::Get_StatLocalKey(int statKey) const { return Check_SetItem() ? kTextTotalStats : statKey; }

bool ItemInfoUI::Check_Equip() const {
  return myItemData && ItemDB::Get_CharacterDB()->Check_ItemIsEquip(myItemData->uID);
}

void ItemInfoUI::Progress_TutorialSetting(bool active) {
  if (!ItemDB::Check_TutorialFinished_All()) To_Change(isBlocked, !active);
}

bool ItemInfoUI::Progress_Touch() {
  // A second finger can lift on a cell in the frame in which its grid was rebuilt.
  if (!myItemData || isBlocked || GetNode().IsDoomed()) return false;
  To_Change(myItemData->isNew, false);
  return true;
}

void ItemInfoUI::Button_Click() {
  if (!Progress_Touch()) return;
  inventoryUIManger->Progress_TutoArrowDisactive();
  SoundMgr::Play(SoundMgr::clickSound);
  inventoryUIManger->Refresh_SelectInfo(*this);
  inventoryUIManger->Progress_InfoUIHandle(*this);
  // Comes last, so that the gauges leave a try-on and show the equipment as it now is.
  inventoryUIManger->Refresh_StatGage();
}

void ItemInfoUI::Button_ItemClick() {
  if (!Progress_Touch()) return;
  InventoryUIManager& manager = *inventoryUIManger;
  const bool picks = manager.Check_LeftPanelActive();
  // Refused before the sound and the selection, so an item that cannot be dismantled leaves the
  // earlier choice as it was.
  if (picks && manager.inventoryLeftPopup->Check_IsDismantling() && !Check_CanDisassemble()) return;
  SoundMgr::Play(SoundMgr::clickSound);
  manager.Refresh_SelectInfo(*this);
  picks ? manager.Progress_InfoUIHandle(*this) : manager.Progress_PreEquipItem(*myItemData);
}

void MaterialItem::Set_MaterialItem(int materialID) {
  materialImg->SetSprite(TableManager::Get_MaterialSpriteName(materialID));
  materilaAmountLabel->SetText(fmt::format("X{}", ItemDB::Get_CharacterDB()->Get_MaterialCount(materialID)));
  // A material missing from the table keeps this entry, with no part icons named.
  MaterialUse use{materialID, "", ""};
  for (const MaterialUse& known : kMaterialUses) {
    if (known.material == materialID) use = known;
  }
  enchantAbleItem1->SetSprite(use.first);
  enchantAbleItem2->SetSprite(use.second);
}

}  // namespace game
