// The scene "InventoryScene" and the templates of its try-on models.
#pragma once

namespace content {

void RegisterInventory();

}  // namespace content
