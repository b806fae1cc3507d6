// Components that place nodes at the end of each frame: anchors and grids.
#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

class LayoutRule : public Component {
 public:
  virtual void Arrange() = 0;

  void OnShow() override;
  void OnHide() override;
};

// Points of a box, for Anchor.
namespace edge {
inline constexpr Vec2 kTopLeft{-1, 1}, kTop{0, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{-1, 0}, kCenter{0, 0}, kRight{1, 0};
inline constexpr Vec2 kBottomLeft{-1, -1}, kBottom{0, -1}, kBottomRight{1, -1};
}  // namespace edge

// Pins its node to a point of the nearest widget above it, which for a canvas is the window. It owns the node's
// position, so animate a child.
class Anchor : public LayoutRule {
 public:
  explicit Anchor(Vec2 point, Vec2 offset = Vec2(0)) : point(point), offset(offset) {}

  Vec2 point, offset;

  void Arrange() override;
};

// Keeps the widget on its node as wide, as tall or as large as the nearest widget above it, less a margin on each side.
class Stretch : public LayoutRule {
 public:
  enum Axes { kWidth = 1, kHeight = 2, kBoth = 3 };

  explicit Stretch(Axes axes = kBoth, Vec2 margin = Vec2(0)) : axes(axes), margin(margin) {}

  Axes axes;
  Vec2 margin;

  void Arrange() override;
};

// Places its node's active children in rows, left to right and downwards, whenever they come, go or change order.
class Grid : public LayoutRule {
 public:
  // `pitch` is the distance between the middles of neighbours. No `columns` makes one endless row.
  explicit Grid(Vec2 pitch, int columns = 0) : pitch(pitch), columns(columns) {}

  Vec2 pitch;
  int columns;
  // When set, fills columns of this many cells instead, for lists that scroll sideways.
  int rows = 0;
  // The point of the whole block of cells that lies on the node's origin.
  Vec2 origin = edge::kCenter;

  // At once.
  void Reposition();
  // The active children that are not about to be destroyed.
  std::vector<Node*> Cells() const;

  void Arrange() override;

 private:
  std::vector<Handle<Node>> placed;
};

}  // namespace engine
