// The faces and hair of Rudoz, Devito and Marie, and of the strangers they race.
#pragma once

#include "content/models/people/head.h"

namespace content {

// How much of a head its headgear hides.
enum class Cover {
  Nothing,
  Top,    // ears, a fringe and the nape show
  Sides,  // the face shows
  Jaw,    // the eyes show
};

inline constexpr DomeEdge kHairline{56, 62, 92, 108, 126, 132};

Shape RiderHead(const Physique& body, Cover cover);
// In goggles and a scarf. `variant` picks the colours of hair and lens.
Shape RivalHead(const Physique& body, Cover cover, int variant);
// Hangs from the back of the head and swings with the bone "Tail".
Shape Ponytail(Vec3 root, Color hair, Tint band);

}  // namespace content
