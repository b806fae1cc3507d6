// A boss standing on show, on the ladder and in the versus scene.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/color.h"

namespace content {

// The bare skeleton of that body. It stands waiting, and shows off while the flag of a boss's animation key is set.
Animator& AddBossFigure(Node& node, int bodyId);
// Its top is at the node.
void AddBossPlinth(Node& node, Color top, Color side);

}  // namespace content
