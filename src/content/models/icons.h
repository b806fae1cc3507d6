// Item icons and portraits: sprites that are photographed from the models.
#pragma once

#include <set>
#include <string>

#include "engine/render/image.h"

namespace content {

// Each is "Icon_<Slot>_<Shape>_<Scheme>". A photograph takes a whole frame, so the build bakes these into baked/icons/;
// one that is missing there is photographed when it is first drawn.
std::set<std::string> ItemIconNames();
Image PhotographItemIcon(std::string_view name);

void RegisterModelIcons();
// Upgrade materials and consumables (supplies.cpp).
void RegisterSupplyIcons();

}  // namespace content
