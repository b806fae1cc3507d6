// A soft dark spot on the ground below a node. It follows the ground's slope and fades as the node rises.
#pragma once

#include "engine/core/math.h"
#include "engine/render/listed.h"

namespace engine {

class BlobShadow : public Listed<BlobShadow> {
 public:
  explicit BlobShadow(Vec2 size = Vec2(1)) : size(size) {}

  // Across and along the node's heading, in metres.
  Vec2 size;
  float strength = 0.6f;
  // The height at which it has faded away.
  float reach = 12;
  // The physics layers on which the ground is sought. With none it lies flat at the height of `floor`, or else of the
  // node itself.
  std::uint32_t groundLayers = 0;
  Handle<Node> floor;
};

}  // namespace engine
