// The tutor's bobbing arrow, and the rule that keeps it beside what it points at.
#pragma once

#include "content/theme/basics.h"

namespace content::theme {

// A bobbing arrow whose tip points at the spot. With 0 degrees it points down; with 90, right.
Node& AddPointer(NodeRef parent, Spot spot, float degrees = 0);

// Keeps its arrow beside the target's box and pointing at it, on the first side, in the order above, below, left and
// right, where the arrow stays on the screen and covers no text. It keeps a side while that has room, and takes the
// first side on the screen when none has. It owns the arrow's position and rotation.
class PointBeside : public LayoutRule {
 public:
  explicit PointBeside(Handle<Node> target) : target(std::move(target)) {}

  Handle<Node> target;

  void Arrange() override;

 private:
  int side = 0;
};

// An arrow, on `parent`, that keeps beside `target`.
Node& AddPointerAt(NodeRef parent, Node& target);

}  // namespace content::theme
