/*
 * Runs the inventory scene: opens its tabs, fills the equipment grids, and turns cell taps into a
 * try-on, a change of equipment or a pick for the open upgrade panel. To_OpenTab sets inventoryTap
 * and Refresh_InventoryUI rebuilds from it, dropping the selection and the panel's picks before
 * the cells are replaced. What is worn is kept in characterDB; the model, gauges and equipped
 * marks are drawn again after a change to it. Several entry points ask IsInTutorial first, which
 * narrows the scene to wearing one item and going home.
 */
#include "game/inventory/inventory_ui_manager.h"

#include "engine/scene/scenes.h"
#include "game/common/gage_stat_info.h"
#include "game/inventory/consumable_items.h"
#include "game/inventory/inventory_left_popup.h"
#include "game/inventory/shop_inven_char.h"
#include "game/player/item_db.h"
#include "game/services/delegate_event.h"
#include "game/services/input_manager.h"
#include "game/services/sound_mgr.h"
#include "game/tables/defines.h"
#include "game/tables/scene_keys.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

using namespace ITEM_MATERIAL;

constexpr std::array kWearMaterial{ENCHANTITEM_09_PLASTIC_PANEL, ENCHANTITEM_13_SRWING_MACHINE, ENCHANTITEM_14_GLUE};
constexpr std::array kBikeMaterial{ENCHANTITEM_07_SPANNER, ENCHANTITEM_02_MD400, ENCHANTITEM_06_COMPRESSOR};
constexpr int kGoldTab = 1, kGemTab = 2;
constexpr int kFramesBetweenBalances = 100;
constexpr int kTutorialItem = 42020403, kTutorialKeyItemWorn = 10;
// Items without stats, which stand for what is left of a set once one part replaces it.
constexpr int kBlankWear = 42020101, kBlankBike = 41020103;

bool IsInTutorial() { return !ItemDB::Check_TutorialFinished_All(); }

}  // namespace

void InventoryUIManager::OnCreate() {
  InstanceSlot<InventoryUIManager>() = *this;
  characterDB = ItemDB::Get_CharacterDB();
}

void InventoryUIManager::OnStart() {
  Vorlane::InputManager::Instance().Init_ESCAction(*this, &InventoryUIManager::Progress_EscEvent);
  wearGrid->onCategoryReached.Connect(*this, &InventoryUIManager::Progress_WearMiddleToggleActive);
  bikeGrid->onCategoryReached.Connect(*this, &InventoryUIManager::Progress_BikeMiddleToggleActive);
  Refresh_MoneyType();
  const std::string model = Defines::ShopInvenCharPath::Get_CharacterPath(characterDB->bodyID);
  // The model must stand before Button_Wear, since opening a tab dresses it through
  // Refresh_InventoryUI.
  characterObj = Instantiate(model, modelPosition.Get())->Get<ShopInvenChar>();
  Button_Wear();
  Refresh_StatNames();
  DelegateEvent::e_NotifyInfoLocalization().Connect(*this, [this](ELANGUAGE) { Refresh_StatNames(); });
  homeAsync.emplace(KEY_SCENE_LIST::KEY_HOME_SCENE);
  if (IsInTutorial()) Init_TutorialLocks();
  FadeIn(fadeInDuration);
}

void InventoryUIManager::OnUpdate() {
  // Counts 0 to 99 over a hundred skipped updates; the next one finds 100, starts again from 0 and
  // redraws the balances.
  if (updateCount++ < kFramesBetweenBalances) return;
  updateCount = 0;
  Refresh_MoneyType();
}

void InventoryUIManager::Refresh_MoneyType() const {
  goldLabel->SetText(std::to_string(characterDB->Get_FinalGold()));
  cashLabel->SetText(std::to_string(characterDB->Get_FinalCash()));
}

// They are cut from table texts, so their labels cannot follow the language by themselves.
void InventoryUIManager::Refresh_StatNames() const {
  totalNameLabel->SetText(Get_StatName(nullptr));
  Get_OpenGrid().Refresh_Cells();
  inventoryLeftPopup->Refresh_Page();
}

void InventoryUIManager::Refresh_CounsumItemTap() {
  for (int i = 0; i < std::ssize(panels); ++i) panels[i]->SetActive(i == static_cast<int>(InventoryTap::ITEM));
}

void InventoryUIManager::Progress_DeSelectActive() { ConsumableView::Refresh_Kind(ConsumableItem::Active); }

void InventoryUIManager::Progress_DeSelectPassive() { ConsumableView::Refresh_Kind(ConsumableItem::Passive); }

void InventoryUIManager::Init_WearItem() {
  // Emptied before the filling, because a cell given an equipped item enters itself in this map;
  // clearing afterwards would lose those entries.
  wearUIs.clear();
  wearGrid->Init_Items(*this, characterDB->Get_WearItemData());
}

void InventoryUIManager::Init_BikeItem() {
  bikeUIs.clear();
  bikeGrid->Init_Items(*this, characterDB->Get_BikeItemData());
}

void InventoryUIManager::To_OpenTab(InventoryTap tab) {
  if (tab != InventoryTap::WEAR && IsInTutorial()) return;
  SoundMgr::Play(SoundMgr::clickSound);
  inventoryTap = tab;
  for (int i = 0; i < std::ssize(panels); ++i) panels[i]->SetActive(i == static_cast<int>(tab));
  workbench->SetActive(tab != InventoryTap::ITEM);
  // Reads inventoryTap, so the tab must be set by now, and replaces the cells, so the scrolling
  // comes after.
  Refresh_InventoryUI();
  if (tab != InventoryTap::ITEM) {
    Get_OpenGrid().Progress_ScrollToStart();
  } else if (Check_LeftPanelActive()) {
    inventoryLeftPopup->Button_Close();
  }
  onTabOpened.Emit(tab);
}

// The order matters: the selection and the panel's picks point at cells that Init_WearItem or
// Init_BikeItem is about to replace, so both are let go first. The consumables' tab has no grid
// and stops halfway, with the model and the gauges already back to what is worn.
void InventoryUIManager::Refresh_InventoryUI() {
  selectUI = nullptr;
  selectPlate->SetActive(false);
  inventoryLeftPopup->Set_InventoryTap(inventoryTap);
  characterObj->Progress_CharacterEquip();
  Refresh_StatGage();
  if (inventoryTap == InventoryTap::ITEM) return;

  inventoryTap == InventoryTap::WEAR ? Init_WearItem() : Init_BikeItem();
  Refresh_Material();
  // During the tutorial this blocks every new cell until Progress_TutoWearItems frees one; at
  // other times it changes nothing.
  for (const Handle<ItemInfoUI>& cell : Get_OpenGrid().Get_Cells()) cell->Progress_TutorialSetting(false);
  Progress_TutoArrowDisactive();
}

const std::array<int, 3>& Get_TabMaterials(InventoryTap tab) {
  return tab == InventoryTap::WEAR ? kWearMaterial : kBikeMaterial;
}

void InventoryUIManager::Refresh_Material() const {
  const std::array<int, 3>& materials = Get_TabMaterials(inventoryTap);
  for (std::size_t i = 0; i < enchantMaterials.size(); ++i) enchantMaterials[i]->Set_MaterialItem(materials[i]);
}

bool InventoryUIManager::To_TapCategory() const {
  if (IsInTutorial()) return false;
  SoundMgr::Play(SoundMgr::clickSound);
  return true;
}

void InventoryUIManager::Init_SelectFalse() const {
  if (selectUI) selectUI->Progress_Select(false);
}

void InventoryUIManager::Refresh_SelectInfo(ItemInfoUI& cell) {
  // The old mark goes first, so that a second tap on the same cell still leaves it marked.
  Init_SelectFalse();
  selectUI = cell;
  cell.Progress_Select(true);
  // The name is that of what the model shows, which the panel's picks do not change.
  if (Check_LeftPanelActive()) return;
  selectLabel->Set_TextKey(cell.Get_ItemData()->itemNameTextID);
  selectPlate->SetActive(true);
}

void InventoryUIManager::Progress_PreEquipItem(const ItemData& item) {
  Refresh_StatGage(item);
  characterObj->Progress_PreEquipItem(item.itemID);
}

void InventoryUIManager::Progress_InfoUIHandle(ItemInfoUI& cell) {
  if (Check_LeftPanelActive()) return inventoryLeftPopup->Progress_ItemHandler(cell);
  if (IsInTutorial()) {
    ItemDB::Set_TutorialVersion(kTutorialKeyItemWorn);
    Progress_TutoShowWayOut();
  }
  // The record changes first, because the model and the equipped marks drawn below are taken from
  // it.
  characterDB->Progress_EquipItem(cell.Get_ItemData()->uID);
  ItemDB::Progress_Save();
  characterObj->Progress_CharacterEquip();
  Progress_UIsActive(cell);
  onEquipped.Emit();
}

// Moves the equipped mark within one side, wear or bike, whose map holds one cell per item type.
// Say a set is worn and a helmet is equipped: the set's cell is redrawn without its mark and
// leaves the map, then the helmet's cell is entered and redrawn. In the other direction the parts'
// cells are redrawn but stay in the map, which costs no more than a spare redraw later.
void InventoryUIManager::Progress_UIsActive(ItemInfoUI& cell) {
  const ItemData& item = *cell.Get_ItemData();
  const bool isWear = item.Check_TypeIsWear();
  std::map<int, Handle<ItemInfoUI>>& marked = isWear ? wearUIs : bikeUIs;
  const int setType = isWear ? ITEM_TYPE::EQUIP_WEAR_SET : ITEM_TYPE::EQUIP_BIKE_SET;
  // A mark is drawn from the record, so a cell that may have lost it only has to be drawn again.
  const auto redraw = [](const Handle<ItemInfoUI>& other) {
    if (other) other->Refresh_ItemInfo();
  };
  if (item.itemType == setType) {
    for (const auto& [type, other] : marked) redraw(other);
  } else if (const auto set = marked.find(setType); set != marked.end()) {
    redraw(set->second);
    marked.erase(set);
  }
  Handle<ItemInfoUI>& entry = marked[item.itemType];
  // A type met for the first time has an empty handle, which redraw skips; the same cell again is
  // drawn once, by the line below.
  if (entry.Get() != &cell) redraw(std::exchange(entry, cell));
  cell.Refresh_ItemInfo();
}

void InventoryUIManager::Refresh_StatGage() const {
  for (const Handle<GageStatInfo>& gage : gages) gage->Refresh_All();
}

// Previews one item. A gauge whose stat the item raises shows the item; the others show the blank
// item if a set is worn on that side, or else what is equipped. With a bike set on and a part that
// raises only one stat, that one gauge shows the part and the rest show the loss of the set.
void InventoryUIManager::Refresh_StatGage(const ItemData& item) const {
  const bool isWear = item.Check_TypeIsWear();
  const bool replacesSet = (isWear ? characterDB->equipedCostumUID : characterDB->equipedBikeSetItemUID) != 0;
  const ItemData* blank = replacesSet ? Tables().Get_DBItem(isWear ? kBlankWear : kBlankBike) : nullptr;
  for (const Handle<GageStatInfo>& gage : gages) {
    const bool raisesIt = std::any_of(item.attributeList.begin(), item.attributeList.end(),
                                      [&gage](const ItemAttributeInfo& own) { return own.statKey == gage->statKey; });
    const ItemData* shown = raisesIt ? &item : blank;
    if (!shown) {
      gage->Refresh_All();
    } else if (isWear) {
      gage->Refresh_WearItem(*shown);
    } else {
      gage->Refresh_BikeItem(*shown);
    }
  }
}

bool InventoryUIManager::Check_LeftPanelActive() const { return inventoryLeftPopup->GetNode().IsActiveSelf(); }

bool InventoryUIManager::Check_LeftPopup(int state) const { return inventoryLeftPopup->Check_PanelState(state); }

void InventoryUIManager::Refresh_CharacterEquip() const { characterObj->Progress_CharacterEquip(); }

void InventoryUIManager::Button_Upgrade() {
  SoundMgr::Play(SoundMgr::clickSound);
  // selectUI outlives the unmarking below, so the same item can be handed over again later; with
  // nothing selected the panel gets null.
  inventoryLeftPopup->Init_UpgradePanel(selectUI.Get());
  Init_SelectFalse();
  To_CoverButtons(true, false);
}

void InventoryUIManager::Button_Disassemble() {
  SoundMgr::Play(SoundMgr::clickSound);
  inventoryLeftPopup->Init_DisassemblePanel();
  Init_SelectFalse();
  To_CoverButtons(false, true);
}

void InventoryUIManager::To_CoverButtons(bool upgrade, bool disassemble) const {
  // While the tutorial runs both covers stay on whatever is asked, so closing the panel cannot
  // lift them.
  upgradeDisableObj->SetActive(upgrade || IsInTutorial());
  disassembleDisableObj->SetActive(disassemble || IsInTutorial());
}

void InventoryUIManager::Button_Gold() { To_OpenShop(kGoldTab); }

void InventoryUIManager::Button_Cash() { To_OpenShop(kGemTab); }

void InventoryUIManager::To_OpenShop(int tab) {
  if (IsInTutorial()) return;
  SoundMgr::Play(SoundMgr::clickSound);
  onShopWanted.Emit(tab);
}

void InventoryUIManager::Button_Profile() {
  if (IsInTutorial()) return;
  SoundMgr::Play(SoundMgr::clickSound);
  onProfileWanted.Emit();
}

void InventoryUIManager::Progress_EscEvent() {
  if (IsInTutorial()) return;
  for (const HostedPopup& popup : hostedPopups) {
    if (popup.node->IsActiveSelf()) return popup.close();
  }
  if (infoPopup->IsActiveSelf()) return CloseHelpPopup();
  if (Check_LeftPanelActive()) return inventoryLeftPopup->Button_Close();
  Button_GoHomeScene();
}

void InventoryUIManager::Button_GoHomeScene() {
  // The panel over the screen also serves as a flag: a second press during the fade finds it
  // active and neither saves nor fades again.
  if (blockPanel->IsActiveSelf()) return;
  SoundMgr::Play(SoundMgr::clickSound);
  blockPanel->SetActive(true);
  ItemDB::Progress_Save();
  FadeOut(fadeOutDuration, &InventoryUIManager::LoadNextScene);
}

void InventoryUIManager::LoadNextScene() { homeAsync->Activate(); }

void InventoryUIManager::Init_TutorialLocks() const {
  inventoryTutorial->SetActive(true);
  toturialMainDisable->SetActive(true);
  To_CoverButtons(true, true);
  for (const Handle<Toggle>& toggle : tutoToggles) toggle->SetEnabled(false);
  wearGrid->scrollView->SetEnabled(false);
  wearGrid->scrollView->indicator->SetEnabled(false);
}

// Has to follow Refresh_InventoryUI, which blocks every cell and hides the arrow. The first cell
// with the item is freed and brought to the left edge: at index 3 the offset is three times the
// pitch.
void InventoryUIManager::Progress_TutoWearItems() {
  if (!IsInTutorial()) return;
  const auto& cells = wearGrid->Get_Cells();
  for (int i = 0; i < std::ssize(cells); ++i) {
    if (!cells[i]->Get_ItemData() || cells[i]->Get_ItemData()->itemID != kTutorialItem) continue;
    cells[i]->Progress_TutorialSetting(true);
    // The arrow stands at the first place, and the player cannot scroll.
    wearGrid->scrollView->SetOffset(i * wearGrid->grid->pitch.x);
    return tutoItemArrowObj->SetActive(true);
  }
  // With nothing to wear the player must still be able to leave.
  Progress_TutoShowWayOut();
}

void InventoryUIManager::Progress_TutoShowWayOut() const {
  toturialMainDisable->SetActive(false);
  toturialMainArrowObj->SetActive(true);
}

}  // namespace game
