// The props of Devito's kitchen tasks, about the cook at a counter. A tool's pivot is where the hand grips it.
#pragma once

#include "content/houses/kit/prop.h"

namespace content::devito {

// The clips count on these: the height of every worktop, and how far in front of the cook the work lies.
inline constexpr float kCounterHeight = 0.8f, kWorkReach = 0.56f;

Prop SoupPot();
Prop Blender();

}  // namespace content::devito
