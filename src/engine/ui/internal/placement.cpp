/*
 * Walks down the canvas trees and adds a placement for each shown widget or touch area, then sorts
 * them by order. The inherited state is passed by value, so a node's clip, alpha and button looks
 * reach its children but not its siblings. Painting reads the list from the front and hit testing
 * from the back, so what is drawn last is touched first.
 */
#include "engine/ui/internal/placement.h"

#include "engine/ui/internal/ui_system.h"

namespace engine {
namespace {

constexpr float kPressedBrightness = 0.8f;

void Inherit(const Widget& widget, Inherited& state) {
  state.alpha *= widget.alpha;
  const auto* panel = dynamic_cast<const Panel*>(&widget);
  if (!panel) return;
  // An order replaces the inherited one, while a clip can only narrow it.
  state.order = panel->order.value_or(state.order);
  if (panel->clips) state.clip = state.clip.Intersection(panel->CanvasRect());
}

void Inherit(const Button& button, Inherited& state) {
  state.grey |= !button.IsInteractable() && button.greysWhenDisabled;
  // A button that does not shrink does not darken either. At half depth, a pressedScale of 0.9
  // gives a scale of 0.95 and a brightness of 0.9.
  const float depth = button.pressedScale == 1 ? 0 : button.PressDepth();
  if (depth == 0) return;
  // Set, not multiplied: of nested pressed buttons the innermost decides.
  state.pressScale = Mix(1.0f, button.pressedScale, depth);
  state.pressCenter = ToCanvasRect(button.GetNode(), button.LocalRect()).Center();
  state.brightness = Mix(1.0f, kPressedBrightness, depth);
}

void Collect(Node& node, Inherited state, std::vector<Placement>& placements) {
  const std::size_t first = placements.size();
  for (const auto& component : node.Components()) {
    if (!component->IsShown()) continue;
    if (const auto* widget = dynamic_cast<const Widget*>(component.get())) {
      Inherit(*widget, state);
      placements.push_back({&node, widget, nullptr});
    } else if (auto* area = dynamic_cast<TouchArea*>(component.get())) {
      if (const auto* button = dynamic_cast<const Button*>(area)) Inherit(*button, state);
      placements.push_back({&node, nullptr, area});
    }
  }
  if (state.alpha < kFaintestAlpha) return placements.resize(first);
  // Filled in after all components, so that a button also shrinks or greys an image that comes
  // before it on its node.
  for (std::size_t i = first; i < placements.size(); ++i) placements[i].inherited = state;
  for (Node* child : node.Children()) {
    if (child->IsActiveSelf()) Collect(*child, state, placements);
  }
}

}  // namespace

std::vector<Placement> CollectPlacements() {
  std::vector<Placement> placements;
  CollectPlacements(placements);
  return placements;
}

void CollectPlacements(std::vector<Placement>& placements) {
  placements.clear();
  const Inherited window{.clip = Rect::Around(Vec2(0), VisibleCanvasSize())};
  for (const Canvas* canvas : RunWide<UiSystem>().canvases) {
    // One that was put inside another is reached from there.
    const Node* parent = canvas->GetNode().Parent();
    if (!parent || !parent->GetInParents<Canvas>()) Collect(canvas->GetNode(), window, placements);
  }
  const auto isBelow = [](const Placement& a, const Placement& b) { return a.inherited.order < b.inherited.order; };
  // It mostly is in order, and the sort takes memory from the heap.
  if (std::is_sorted(placements.begin(), placements.end(), isBelow)) return;
  // Stable, so that within one order parents stay below their children.
  std::stable_sort(placements.begin(), placements.end(), isBelow);
}

TouchArea* AreaAt(const std::vector<Placement>& placements, Vec2 point) {
  for (auto placed = placements.rbegin(); placed != placements.rend(); ++placed) {
    if (!placed->area || placed->node->IsDoomed() || !placed->inherited.clip.Contains(point)) continue;
    // Solved in the plane, because screens scale nodes with a z of zero as readily as of one.
    const Mat4& m = placed->node->WorldMatrix();
    const Vec2 offset = point - Vec2(m[3]);
    // Inverts the two axes by Cramer's rule: for a node at 100 scaled by 2, the point 110 is 5 in
    // its own space. A node squashed flat has no inverse and is passed over.
    const float determinant = m[0].x * m[1].y - m[0].y * m[1].x;
    if (determinant == 0) continue;
    const Vec2 local = Vec2(offset.x * m[1].y - offset.y * m[1].x, offset.y * m[0].x - offset.x * m[0].y) / determinant;
    if (placed->area->LocalRect().Contains(local)) return placed->area;
  }
  return nullptr;
}

}  // namespace engine
