// The room behind the inventory: a timber bike shed with a turntable for the try-on model.
#pragma once

#include "engine/scene/node.h"

namespace game {
class InventoryUIManager;
}

namespace content {

// The middle of the column in which the model stands, and over which the upgrade panel opens.
inline constexpr float kStageColumn = -590;

// With its camera, and an area on the screen in which a finger turns the model.
void AddWorkshop(Node& root, Node& screen, InventoryUIManager& inventory);
void RegisterTryOnModels();

}  // namespace content
