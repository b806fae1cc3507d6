/*
 * Places nodes relative to the widgets above them, and grid cells relative to their parent. A rule
 * is on the system's list while it is shown; it arranges itself once on showing and again whenever
 * the list is run. Anchor and Stretch recompute each time, while Grid first checks whether its
 * cells have changed.
 */
#include "engine/ui/layout.h"

#include "engine/ui/internal/ui_system.h"

namespace engine {
namespace {

// The box of the nearest widget above `node`, taken as it stands: plain nodes between them are ignored, so
// that a tween on one of them carries along what is anchored below it.
Rect EnclosingBox(const Node& node) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    const Widget* widget = above->Get<Widget>();
    if (widget && widget->size != Vec2(0)) return widget->LocalRect();
  }
  return Rect::Around(Vec2(0), VisibleCanvasSize());
}

void MoveTo(Node& node, Vec2 position) {
  // Writes only on a real change; a write also sets z to 0.
  if (Vec2(node.LocalPosition()) != position) node.SetLocalPosition(Vec3(position, 0));
}

bool IsCell(const Node& child) { return child.IsActiveSelf() && !child.IsDoomed(); }

}  // namespace

void LayoutRule::OnShow() {
  RunWide<UiSystem>().layoutRules.push_back(this);
  Arrange();
}

void LayoutRule::OnHide() { std::erase(RunWide<UiSystem>().layoutRules, this); }

void Anchor::Arrange() {
  const Rect box = EnclosingBox(GetNode());
  // With a box of 200 by 100 around the origin, the point (-1, 1) gives (-100, 50), the top left
  // corner, before the offset.
  MoveTo(GetNode(), box.Center() + box.Size() * 0.5f * point + offset);
}

void Stretch::Arrange() {
  Widget* widget = GetNode().Get<Widget>();
  if (!widget) return;
  const Vec2 room = EnclosingBox(GetNode()).Size() - margin * 2.0f;
  if (axes & kWidth) widget->size.x = room.x;
  if (axes & kHeight) widget->size.y = room.y;
}

std::vector<Node*> Grid::Cells() const {
  std::vector<Node*> cells = GetNode().Children();
  std::erase_if(cells, [](const Node* child) { return !IsCell(*child); });
  return cells;
}

// Five cells in three columns with a pitch of 100 by 50 make a block of 300 by 100. Centred, its
// top left is (-150, 50), the first cell lies at (-100, 25) and the fifth at (0, -25).
void Grid::Reposition() {
  const std::vector<Node*> cells = Cells();
  placed.assign(cells.begin(), cells.end());
  const int count = static_cast<int>(cells.size());
  if (count == 0) return;

  const int perLine = rows > 0 ? rows : columns > 0 ? columns : count;
  const auto slot = [&](int along, int line) { return rows > 0 ? Vec2(line, along) : Vec2(along, line); };
  const Vec2 block = slot(std::min(perLine, count), (count + perLine - 1) / perLine) * pitch;
  const Vec2 topLeft = block * 0.5f * (edge::kTopLeft - origin);
  for (int i = 0; i < count; ++i) {
    MoveTo(*cells[i], topLeft + (slot(i % perLine, i / perLine) + 0.5f) * pitch * Vec2(1, -1));
  }
}

// Compares the cells with those placed last, in order. A new `pitch`, `columns`, `rows` or
// `origin` is not noticed here and needs a call to Reposition.
void Grid::Arrange() {
  auto known = placed.begin();
  for (const Node* child : GetNode().Children()) {
    if (IsCell(*child) && (known == placed.end() || (known++)->Get() != child)) return Reposition();
  }
  if (known != placed.end()) Reposition();
}

}  // namespace engine
