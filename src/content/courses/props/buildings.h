// Parts that houses and landmarks share.
#pragma once

#include "content/courses/props/props.h"

namespace content {

// Walls of that size under a roof whose ridge runs along z.
Shape Gabled(Vec3 size, float roofHeight, Tint walls, Tint roof);
// All around walls of that size.
Shape Windows(Vec3 size, int floors, Tint glass);

}  // namespace content
