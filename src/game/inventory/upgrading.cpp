// The upgrade page: pieces of material are fed in one by one, and paid for together.
#include <fmt/core.h>

#include "game/inventory/inventory_left_popup.h"
#include "game/inventory/inventory_ui_manager.h"
#include "game/player/item_db.h"
#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

// A held button's wait starts at the first and shrinks by the second with every step.
constexpr float kRepeatDelay = 0.5f, kRepeatSpeedUp = 0.2f;

// The lower of the two limits counts: if the item's own is 5 and kMaxUpgradeLevel is higher, level
// 5 is its end. A set cannot rise at all.
bool CanRise(const ItemData& item) {
  return !item.Check_TypeIsSet() && item.curEnchantVal < std::min(item.maxEnchantVal, kMaxUpgradeLevel);
}

// The most that can be fed in at once, so one payment never spans two levels. An item that needs
// 10 pieces and holds 4 takes 6 more; one that cannot rise takes 0.
int MissingPieces(const ItemData& item) {
  return CanRise(item) ? std::max(item.Get_UpgradeNeedTotalAmount() - item.enchantCount, 0) : 0;
}

}  // namespace

void UpgradeSlot::Init_SlotData(const ItemData* item, bool afterUpgrade) const {
  const int level = item ? item->curEnchantVal + afterUpgrade : 0;
  picture.Refresh_Picture(item, level);
  statLabel->SetText(item ? Get_StatName(item) : "");
  int stat = item ? item->Get_FinalStat() : 0;
  if (item && afterUpgrade) stat += Tables().Get_UpgradeAddStat(item->itemGrade, item->itemType, level);
  // A set cannot rise either, so its second slot reads MAX too. A stat of 0 is left blank.
  statCountLabel->SetText(item && afterUpgrade && !CanRise(*item) ? "MAX" : stat > 0 ? std::to_string(stat) : "");
}

// Clears the old mark before setting the new one, so picking the same cell again, as
// Button_Upgrade does, leaves it marked and resets the count. Null empties the page.
void InventoryLeftPopup::Progress_PickForUpgrade(ItemInfoUI* cell) {
  if (upgradeItemData) upgradeItemData->Refresh_InitUI();
  upgradeItemData = cell;
  if (cell) cell->Refresh_Upgrade();
  upgradeAssinAmount = 0;
  Refresh_Page();
}

void InventoryLeftPopup::ButtonPress_AddEnchantItem() {
  addEnchantItem = true;
  eventTime = kRepeatDelay;
  Progress_EnchantItem(1);
}

void InventoryLeftPopup::ButtonPress_RemoveEnchantItem() {
  removeEnchantItem = true;
  eventTime = kRepeatDelay;
  Progress_EnchantItem(-1);
}

void InventoryLeftPopup::Progress_RepeatHeldButton() {
  if (!addEnchantItem && !removeEnchantItem) return;
  progressTime += kFrameSeconds;
  // Adding wins while both flags are set.
  if (progressTime > eventTime) Progress_EnchantItem(addEnchantItem ? 1 : -1);
}

void InventoryLeftPopup::Progress_EnchantItem(int step) {
  const ItemData* item = Get_UpgradeItem();
  if (!item) return;
  // Taken off before the limits are checked. A press sets 0.5 and its own step leaves 0.3, so the
  // first repeat waits 0.3 s and the next 0.1 s; then the wait is negative and every call steps.
  eventTime -= kRepeatSpeedUp;
  progressTime = 0;
  const int wanted = upgradeAssinAmount + step;
  if (wanted < 0 || wanted > MissingPieces(*item)) return;
  if (!ItemDB::Check_EnoughMaterial(Tables().Get_UpgradeMaterial(*item), wanted)) return;
  upgradeAssinAmount = wanted;
  SoundMgr::Play(SoundMgr::clickSound);
  Refresh_Page();
}

void InventoryLeftPopup::Refresh_UpgradeSetting() const {
  const ItemData* item = Get_UpgradeItem();
  prevSlot.Init_SlotData(item, false);
  upgradeSlot.Init_SlotData(item, true);
  upgradeControls->SetActive(item);
  upgradeHint->SetActive(!item);
  if (!item) return;

  enchantMaterial->SetSprite(item->Check_TypeIsSet() ? "" : Tables().Get_UpgradeMaterialSprite(*item));
  enchantMaterialCount->SetText(fmt::format("({}/{})", upgradeAssinAmount, MissingPieces(*item)));
  // If the shares come to 0.4 for the pieces already paid in and 0.3 for those assigned, the bars
  // stand at 0.4 and 0.7 and the text gives 40% and +30.0%.
  const float reached = Get_UpgradeShare(*item, item->enchantCount);
  const float gain = CanRise(*item) ? Get_UpgradeShare(*item, upgradeAssinAmount) : 0;
  currentSlider->SetValue(reached);
  upgradeSlider->SetValue(reached + gain);
  const std::string gainText = !CanRise(*item) && !item->Check_TypeIsSet() ? "0" : fmt::format("+{:.1f}%", gain * 100);
  upgradeLabel->SetText(fmt::format("{}% [CFFF03FF]({})[-]", std::lround(reached * 100), gainText));
}

int InventoryLeftPopup::Get_UpgradePrice() const {
  const ItemData* item = Get_UpgradeItem();
  return item ? Tables().Get_UpgradeCost(*item) * upgradeAssinAmount : 0;
}

void InventoryLeftPopup::Button_Upgrade() {
  if (!Process_Upgrade()) return;
  inventoryUI->Refresh_Material();
  inventoryUI->Refresh_StatGage();
  SoundMgr::Play(SoundMgr::enchantSound);
  Progress_PickForUpgrade(upgradeItemData.Get());
}

// The payment asks for a save, which is written when the frame ends and so holds the new level too.
bool InventoryLeftPopup::Process_Upgrade() {
  ItemData* item = Get_UpgradeItem();
  if (!item || !CanRise(*item) || upgradeAssinAmount < 1) return false;
  const int material = Tables().Get_UpgradeMaterial(*item);
  if (!ItemDB::Check_EnoughMaterial(material, upgradeAssinAmount)) return false;
  // The last step that can refuse. It comes before any material is spent, so a refusal leaves the
  // item and the stock as they were.
  if (!ItemDB::Process_SpendMoneyType(PRICE_TYPE::GOLD, Get_UpgradePrice())) return false;

  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  ItemDB::Progress_SpendMaterial(material, upgradeAssinAmount);
  rider.Add_StatisticsValue(E_STATISTICS_KEY::KEY_ENCHANT_SPEND, upgradeAssinAmount);
  item->enchantCount += upgradeAssinAmount;
  // MissingPieces capped what was assigned, so the sum meets the need exactly and setting the
  // count to 0 loses no piece: 4 held and 6 fed in make 10.
  if (item->enchantCount >= item->Get_UpgradeNeedTotalAmount()) {
    ++item->curEnchantVal;
    item->enchantCount = 0;
    rider.Progress_EquipState();
    onLevelGained.Emit();
  }
  // CanRise let the item in below this level, so only the step just taken can have reached it, and
  // one item is not counted again by later upgrades.
  if (item->curEnchantVal >= kMaxUpgradeLevel) rider.Add_StatisticsValue(item->Get_MaxEnchantStatisticsType(), 1);
  rider.Add_StatisticsValue(E_STATISTICS_KEY::KEY_SKILL_ENCHANT, 1);
  return true;
}

}  // namespace game
