// The toys of Rudoz's home room, larger than life. Each lies level, pointing along +z.
#pragma once

#include "content/models/kit/solids.h"

namespace content::rudoz {

Shape Gamepad();
Shape RemoteControl();
Shape PopcornTub();
Shape Popcorn(float spread);
Shape Headphones();
Shape Goggles();
Shape RadioControl();
Shape Quadcopter();
Shape Buggy();

}  // namespace content::rudoz
