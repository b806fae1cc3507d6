// One equipment tab: a row of item cells that scrolls sideways, under a bar of categories that follows it.
#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/inventory/item_info_ui.h"

namespace game {

// The position of an item's category in its bar; 0 for what is not equipment.
int Get_TypeIndex(const ItemData& item);
// The other way: the item type of a category of the wear or the bike bar; a helmet or a frame outside the bar.
int Get_CategoryType(int index, bool isBike);

class EquipmentGrid : public Component {
 public:
  static constexpr int kCategoryCount = 7;
  static constexpr int kCellsInView = 5;

  Handle<ScrollView> scrollView;
  Handle<Grid> grid;
  std::vector<Handle<Toggle>> toggles;
  // The face of a cell; it finds its ItemInfoUI in its parent.
  Template itemPrefab;

  // Replaces all cells. Empty ones follow the items, so that the last item too can reach the left edge.
  void Init_Items(InventoryUIManager& manager, const std::vector<ItemList>& groups);
  const std::vector<Handle<ItemInfoUI>>& Get_Cells() const { return cells; }
  void Refresh_Cells() const;
  void Progress_ScrollToStart();

  // Scrolls a category's first cell to the left edge.
  void Progress_MiddleButton(int index);
  bool Check_TapMove() const { return buttonTapMove; }
  // Lights a category's toggle, unless a jump is under way.
  void Progress_MiddleToggleActive(int index);
  // The category of the cell that has come to the left edge, for its toggle to be lit.
  Signal<int> onCategoryReached;

  void OnLateUpdate() override;

 private:
  void Refresh_Faces() const;

  std::vector<Handle<ItemInfoUI>> cells;
  int litIndex = 0;
  // The cell at the left edge, whose category is the lit one.
  int leadingCell = 0;
  bool buttonTapMove = false;
};

}  // namespace game
