// The parts that the inventory's screen is put together from, each wired to its controller.
#pragma once

#include "content/screens/inventory/workshop.h"
#include "content/theme/theme.h"
#include "game/inventory/inventory_ui_manager.h"

namespace content {

inline constexpr int kTextEquip = 60001029, kTextUpgrade = 60002303, kTextDismantle = 60002304, kTextItems = 60016010;
inline constexpr int kTextHowToEquip = 60016015, kTextHowToUpgrade = 60016016, kTextHowToDismantle = 60016017;

inline constexpr Vec2 kCellPitch{218, 392};
// Where an item cell's key to equip lies in the cell.
inline constexpr theme::Spot kEquipKey{0, -148, 186, 62};

// item_cells.cpp. A picture is square, with the grade's letter at its top and five stars at its foot.
ItemPicture AddItemPicture(theme::NodeRef parent, theme::Spot spot);
void BuildItemCellFace(Node& node);
MaterialItem& AddMaterialCell(theme::NodeRef parent, theme::Spot spot);

// workbench_panel.cpp: upgrading and dismantling.
InventoryLeftPopup& AddWorkbenchPanel(Node& screen, InventoryUIManager& inventory);

}  // namespace content
