// Item icons and portraits. Each is a sprite that is photographed from the models when it is first drawn.
#pragma once

namespace content {

void RegisterModelIcons();
// Upgrade materials and consumables (supplies.cpp).
void RegisterSupplyIcons();

}  // namespace content
