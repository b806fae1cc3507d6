/*
 * Converts between screen pixels and canvas units with one scale for both axes and a flipped y,
 * and keeps canvases listed in the UI system while they are shown.
 */
#include "engine/ui/widget.h"

#include "engine/ui/internal/ui_system.h"

namespace engine {

float PixelsPerCanvasUnit() {
  // At least one pixel a side keeps the scale above zero, since other conversions divide by it.
  // The smaller ratio wins: 2560x1080 gives min(1.33, 1) = 1.
  const Vec2 fit = glm::max(ScreenSize(), Vec2(1)) / kCanvasSize;
  return std::min(fit.x, fit.y);
}

Vec2 VisibleCanvasSize() { return ScreenSize() / PixelsPerCanvasUnit(); }

Vec2 CanvasToScreen(Vec2 point) { return ScreenSize() * 0.5f + point * Vec2(1, -1) * PixelsPerCanvasUnit(); }

Vec2 ScreenToCanvas(Vec2 pixel) { return (pixel - ScreenSize() * 0.5f) * Vec2(1, -1) / PixelsPerCanvasUnit(); }

Rect ToCanvasRect(const Node& node, const Rect& local) {
  const Bounds placed = Bounds{Vec3(local.min, 0), Vec3(local.max, 0)}.Transformed(node.WorldMatrix());
  return {Vec2(placed.min), Vec2(placed.max)};
}

Rect Widget::CanvasRect() const { return ToCanvasRect(GetNode(), LocalRect()); }

Canvas::Canvas(int drawOrder) : Panel(VisibleCanvasSize()) { order = drawOrder; }

void Canvas::OnShow() { RunWide<UiSystem>().canvases.push_back(this); }

void Canvas::OnHide() { std::erase(RunWide<UiSystem>().canvases, this); }

}  // namespace engine
