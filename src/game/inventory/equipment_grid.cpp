/*
 * Lays the owned items out in a row of cells and ties it to a set of category toggles. Init_Items
 * builds the cells, a tapped toggle scrolls to its first item through Progress_MiddleButton, and
 * scrolling reports the category at the leading edge through `onCategoryReached`. `buttonTapMove`
 * keeps the categories passed during a tapped scroll from lighting their toggles, and `litIndex`
 * remembers which one is lit.
 */
#include "game/inventory/equipment_grid.h"

#include <array>

#include "game/services/sound_mgr.h"

namespace game {
namespace {

using namespace ITEM_TYPE;

// Each pair shares one toggle, the rider's wear first and the bike's part second. The row number
// is the toggle's index, so the order must match `toggles`.
constexpr std::array<int, 2> kCategories[EquipmentGrid::kCategoryCount] = {
    {EQUIP_WEAR_HELMET, EQUIP_BIKE_FRAME},   {EQUIP_WEAR_JERSEY, EQUIP_BIKE_SUSPENSION},
    {EQUIP_WEAR_PANTS, EQUIP_BIKE_GEAR},     {EQUIP_WEAR_GLOVES, EQUIP_BIKE_SADDLE},
    {EQUIP_WEAR_SHOES, EQUIP_BIKE_REARTIRE}, {EQUIP_WEAR_PADS, EQUIP_BIKE_FRONTTIRE},
    {EQUIP_WEAR_SET, EQUIP_BIKE_SET}};
constexpr float kEmptyCategoryAlpha = 0.4f;
// Cells on either side of the view that keep their faces, for what a frame of scrolling brings in.
constexpr int kSpareCells = 2;

}  // namespace

int Get_TypeIndex(const ItemData& item) {
  for (int index = 0; index < EquipmentGrid::kCategoryCount; ++index) {
    if (item.itemType == kCategories[index][0] || item.itemType == kCategories[index][1]) return index;
  }
  // A type outside the table counts as the first category.
  return 0;
}

int Get_CategoryType(int index, bool isBike) {
  if (index < 0 || index >= EquipmentGrid::kCategoryCount) index = 0;
  return kCategories[index][isBike ? 1 : 0];
}

void EquipmentGrid::Init_Items(InventoryUIManager& manager, const std::vector<ItemList>& groups) {
  for (const Handle<ItemInfoUI>& cell : std::exchange(cells, {})) {
    cell->GetNode().SetActive(false);
    cell->GetNode().Destroy();
  }
  const auto addCell = [&](const OwnedItem& item) {
    Node& node = grid->GetNode().AddChild(item ? std::to_string(item->itemID) : "Empty");
    node.Add<Widget>(grid->pitch);
    cells.push_back(node.Add<ItemInfoUI>(manager));
    cells.back()->Init_ItemData(item, 0);
  };
  std::array<bool, kCategoryCount> isOwned{};
  for (const ItemList& group : groups) {
    for (const OwnedItem& item : group) {
      addCell(item);
      isOwned[Get_TypeIndex(*item)] = true;
    }
  }
  // Empty cells, one fewer than fit in the view, let even the last item scroll to the leading
  // edge. They also keep the look-ahead in Progress_MiddleButton inside the list.
  for (int i = 1; i < kCellsInView; ++i) addCell(nullptr);
  for (int i = 0; i < kCategoryCount; ++i)
    toggles[i]->GetNode().Get<Widget>()->alpha = isOwned[i] ? 1 : kEmptyCategoryAlpha;
  grid->Reposition();
}

void EquipmentGrid::Refresh_Cells() const {
  for (const Handle<ItemInfoUI>& cell : cells) cell->Refresh_ItemInfo();
}

void EquipmentGrid::Progress_ScrollToStart() {
  scrollView->ResetPosition();
  // Set by hand so that OnLateUpdate sees no change of cell and does not report the reset as
  // scrolling.
  leadingCell = litIndex = 0;
  toggles[0]->SetOnWithoutNotify(true);
}

void EquipmentGrid::Progress_MiddleButton(int index) {
  if (index < 0 || index >= kCategoryCount) index = 0;
  const auto first = std::find_if(cells.begin(), cells.end(), [index](const Handle<ItemInfoUI>& cell) {
    return cell->Get_ItemData() && Get_TypeIndex(*cell->Get_ItemData()) == index;
  });
  if (first != cells.end()) {
    // Centring the cell half a view further on puts the wanted one at the edge: with 5 in view, it
    // centres the second cell after it.
    scrollView->CenterOn(first[kCellsInView / 2]->GetNode().Position(), [this] { buttonTapMove = false; });
    buttonTapMove = true;
    litIndex = index;
  }
  // The tap has lit its toggle, also that of a category with nothing to go to.
  toggles[litIndex]->SetOnWithoutNotify(true);
}

void EquipmentGrid::Progress_MiddleToggleActive(int index) {
  if (buttonTapMove) return;
  toggles[index]->SetOn(true);
  // The exchange yields the old index, so the click sounds only when the category really changes.
  if (std::exchange(litIndex, index) != index) SoundMgr::Play(SoundMgr::clickSound);
}

void EquipmentGrid::OnLateUpdate() {
  if (cells.empty()) return;
  // Rounds to the nearest cell: an offset of 260 at a pitch of 100 gives cell 3. The clamp covers
  // pulling past either end.
  const int atEdge = std::clamp<int>(std::lround(scrollView->Offset() / grid->pitch.x), 0, std::ssize(cells) - 1);
  const ItemData* item = cells[atEdge]->Get_ItemData();
  // The exchange stands first so that `leadingCell` is updated over an empty cell too, where
  // nothing is reported.
  if (std::exchange(leadingCell, atEdge) != atEdge && item) onCategoryReached.Emit(Get_TypeIndex(*item));
  Refresh_Faces();
}

void EquipmentGrid::Refresh_Faces() const {
  for (int i = 0; i < std::ssize(cells); ++i) {
    // With leading cell 10, 5 cells in view and 2 spare, cells 8 to 16 count as in view.
    cells[i]->Set_InView(i >= leadingCell - kSpareCells && i < leadingCell + kCellsInView + kSpareCells, itemPrefab);
  }
}

}  // namespace game
