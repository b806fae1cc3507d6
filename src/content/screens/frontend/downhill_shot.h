// Riders on an endless descent, filmed from alongside: the title's view and the two loading pictures.
#pragma once

#include "engine/scene/node.h"

namespace content {

void AddTitleShot(Node& parent);
void AddBigAirShot(Node& parent);
void AddDuelShot(Node& parent);
// For behind a text.
void AddEmptyTrailShot(Node& parent);

}  // namespace content
