// The rectangles that screens are made of. A widget sits on a node below a Canvas and is placed by that node, in canvas
// units with y up. Later nodes are drawn over earlier ones, unless a Panel gives its part of the tree another order.
#pragma once

#include <optional>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/shapes.h"
#include "engine/scene/node.h"

namespace engine {

class Painter;

// The part of the canvas that every window shows. A wider or taller window shows more around it.
inline constexpr Vec2 kCanvasSize{1920, 1080};

float PixelsPerCanvasUnit();
Vec2 VisibleCanvasSize();
// Screen pixels count from the top left corner; canvas units from the middle, y up.
Vec2 CanvasToScreen(Vec2 point);
Vec2 ScreenToCanvas(Vec2 pixel);

// On its own a widget draws nothing: it gives its children a box to anchor to and an alpha to share.
class Widget : public Component {
 public:
  explicit Widget(Vec2 size = Vec2(0)) : size(size) {}

  Vec2 size;
  // Where the node's origin lies in the box: (0, 0) is bottom left, (1, 1) top right.
  Vec2 pivot{0.5f};
  // Tints this widget alone.
  Color color = kWhite;
  // Fades this widget and everything below it.
  float alpha = 1;

  Rect LocalRect() const { return {-size * pivot, size * (1.0f - pivot)}; }
  Rect CanvasRect() const;

  virtual void Paint(Painter&) const {}
};

class Panel : public Widget {
 public:
  using Widget::Widget;

  // Higher orders are drawn later and touched first, across all canvases. Empty keeps the order of the panel above.
  std::optional<int> order;
  // Cuts off drawing and touches outside the box.
  bool clips = false;
};

// The root of a screen: a panel as large as the window. Keep it at the origin and out of other canvases.
class Canvas : public Panel {
 public:
  explicit Canvas(int drawOrder = 0);

  void OnShow() override;
  void OnHide() override;
};

// The box around `local` once `node` has placed it.
Rect ToCanvasRect(const Node& node, const Rect& local);

}  // namespace engine
