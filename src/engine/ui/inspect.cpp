/*
 * Answers what a touch at a pixel would reach and lists what is on the screen. Both work from the
 * same placements of the interface, taken in drawing order, with pickables in the world as the
 * fallback behind it. Items are gathered first, then matched against the opaque parts drawn later,
 * and finally probed with a simulated touch at their middle. Geometry is worked out in canvas
 * units and converted to pixels for the items.
 */
#include "engine/ui/inspect.h"

#include <algorithm>

#include "engine/ui/internal/painter.h"
#include "engine/ui/internal/placement.h"
#include "engine/ui/internal/ui_system.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/world.h"

namespace engine {
namespace {

// The topmost first.
std::vector<const Camera*> PickingCameras() {
  std::vector<const Camera*> cameras;
  for (const CameraPicking* picking : RunWide<UiSystem>().pickingCameras) {
    const Camera* camera = picking->GetNode().Get<Camera>();
    if (camera && camera->IsShown()) cameras.push_back(camera);
  }
  // The stable sort keeps cameras of equal depth in the order they were registered.
  std::stable_sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->depth > b->depth; });
  return cameras;
}

Pickable* PickableAt(Vec2 pixel) {
  for (const Camera* camera : PickingCameras()) {
    if (!camera->PixelRect().Contains(pixel)) continue;
    const Ray ray = camera->ScreenRay(pixel);
    Pickable* nearest = nullptr;
    // Starting at the far plane rules out hits beyond what the camera draws.
    float least = camera->farClip;
    for (Pickable* pickable : RunWide<UiSystem>().pickables) {
      const auto distance = camera->Sees(pickable->GetNode()) ? pickable->Hit(ray) : std::nullopt;
      if (!distance || *distance >= least) continue;
      least = *distance;
      nearest = pickable;
    }
    // The topmost camera with a hit decides, even if a lower one has something nearer.
    if (nearest) return nearest;
  }
  return nullptr;
}

TouchArea* TargetAmong(const std::vector<Placement>& placements, Vec2 pixel) {
  // The interface wins over the world: pickables are asked only when no area takes the pixel.
  TouchArea* area = AreaAt(placements, ScreenToCanvas(pixel));
  return area ? area : PickableAt(pixel);
}

// Empty when no picking camera has it in view.
Rect ScreenRectOf(const Pickable& pickable) {
  const Node& node = pickable.GetNode();
  for (const Camera* camera : PickingCameras()) {
    const Vec3 middle = camera->WorldToScreen(node.ToWorld(pickable.center));
    if (!camera->Sees(node) || middle.z <= 0) continue;
    Vec2 reach(0);
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of `corner` choose the sides: 5 is binary 101 and gives (0.5, -0.5, 0.5), a
      // corner of a unit box around the origin.
      const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
      const Vec3 seen = camera->WorldToScreen(node.ToWorld(pickable.center + side * pickable.boxSize));
      // Corners behind the camera have no usable projection and are passed over. `reach` is the
      // largest distance from the middle along each screen axis, so the box may be wider than the
      // object's outline.
      if (seen.z > 0) reach = glm::max(reach, glm::abs(Vec2(seen - middle)));
    }
    // Centred on the object's middle, because that is where the driver taps.
    const Rect view = camera->PixelRect();
    // Cut to the nearer edge on both sides alike, which keeps the middle in place: a reach of 40
    // with the middle 10 from the left edge becomes 10. A middle outside the view makes it
    // negative.
    reach = glm::min(reach, glm::min(Vec2(middle) - view.min, view.max - Vec2(middle)));
    return {Vec2(middle) - reach, Vec2(middle) + reach};
  }
  return {};
}

// The opaque parts of widgets on the canvas, each after the number of its placement.
class SolidParts {
 public:
  explicit SolidParts(const std::vector<Placement>& placements) {
    for (std::size_t index = 0; index < placements.size(); ++index) {
      const Placement& placed = placements[index];
      const Rect solid = placed.widget ? SolidPart(*placed.widget) : Rect{};
      if (solid.IsEmpty()) continue;
      // Clipped first, since a part that is scrolled out of view covers nothing.
      const Rect box = ToCanvasRect(*placed.node, solid).Intersection(placed.inherited.clip);
      if (!box.IsEmpty()) parts.emplace_back(index, box);
    }
  }

  // Whether a later placement covers the box in canvas units.
  bool Cover(std::size_t placement, const Rect& box) const {
    return std::ranges::any_of(parts, [&](const auto& part) {
      const Rect& solid = part.second;
      // The index must be greater, so a widget never covers itself. One part has to contain the
      // whole box; two that cover it only together do not count. Testing two opposite corners is
      // enough for upright rectangles.
      return part.first > placement && solid.Contains(box.min) && solid.Contains(box.max);
    });
  }

 private:
  std::vector<std::pair<std::size_t, Rect>> parts;
};

// Fills in what the placement adds to its node's item, and returns its box in the node's space.
Rect Describe(const Placement& placed, VisibleItem& item) {
  // A placement has an area or a widget, and the last line relies on that. An empty box means that
  // there is nothing to see, and `text` and `sprite` are then left unset, which VisibleTextBoxes
  // uses to pass over a placement.
  if (placed.area) {
    item.area = placed.area;
    return placed.area->LocalRect();
  }
  if (const auto* label = dynamic_cast<const Label*>(placed.widget)) {
    if (label->Text().empty() || label->color.a <= 0) return {};
    item.text = StripMarkup(label->Text());
    item.clipped = label->IsClipped();
    return label->TextRect();
  }
  if (const auto* sprite = dynamic_cast<const Sprite*>(placed.widget)) {
    if (sprite->SpriteName().empty() || sprite->color.a <= 0) return {};
    item.sprite = sprite->SpriteName();
  }
  return placed.widget->LocalRect();
}

}  // namespace

TouchArea* TouchTarget(Vec2 pixel) { return TargetAmong(CollectPlacements(), pixel); }

std::vector<VisibleItem> VisibleItems() {
  std::vector<VisibleItem> items;
  for (Pickable* pickable : RunWide<UiSystem>().pickables) {
    // The box may be empty here; such items are removed once the interface has been added.
    items.push_back({.node = &pickable->GetNode(), .rect = ScreenRectOf(*pickable), .area = pickable});
  }
  const std::vector<Placement> placements = CollectPlacements();
  const SolidParts solids(placements);
  for (std::size_t index = 0; index < placements.size(); ++index) {
    const Placement& placed = placements[index];
    // Successive placements of one node, such as its widget and its touch area, share an item.
    if (items.empty() || items.back().node != placed.node) items.push_back({placed.node});
    VisibleItem& item = items.back();
    const Rect local = Describe(placed, item);
    // A control is where its touches are taken.
    if (local.IsEmpty() || (item.area && !placed.area)) continue;
    const Rect box = ToCanvasRect(*placed.node, local).Intersection(placed.inherited.clip);
    // Canvas y grows upwards and screen y downwards, so the top left corner on the canvas becomes
    // the minimum on the screen.
    item.rect = {CanvasToScreen({box.min.x, box.max.y}), CanvasToScreen({box.max.x, box.min.y})};
    item.hidden = solids.Cover(index, box);
  }
  // Done before the touch test below, which needs a box with a real middle.
  std::erase_if(items, [](const VisibleItem& item) { return item.rect.IsEmpty(); });

  for (VisibleItem& item : items) {
    const auto* button = dynamic_cast<const Button*>(item.area);
    if (!button) continue;
    item.handler = button->HandlerName();
    // Uses the placements already collected, so the answer fits the same moment as the boxes. A
    // button under a cover fails here because the cover is what the touch finds.
    item.tappable = button->IsInteractable() && TargetAmong(placements, item.rect.Center()) == button;
  }
  return items;
}

std::vector<Rect> VisibleTextBoxes() {
  std::vector<Rect> boxes;
  const std::vector<Placement> placements = CollectPlacements();
  const SolidParts solids(placements);
  for (std::size_t index = 0; index < placements.size(); ++index) {
    // A scratch item, wanted for its text alone: areas, sprites and invisible labels leave that
    // empty.
    VisibleItem item;
    const Rect local = Describe(placements[index], item);
    if (item.text.empty()) continue;
    const Rect box = ToCanvasRect(*placements[index].node, local).Intersection(placements[index].inherited.clip);
    if (!box.IsEmpty() && !solids.Cover(index, box)) boxes.push_back(box);
  }
  return boxes;
}

}  // namespace engine
