#include "content/theme/pointer.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/ui/inspect.h"

namespace content::theme {
namespace {

constexpr Vec2 kArrowSize{112, 128};
// How far above its spot the arrow's middle bobs.
constexpr float kBobLow = kArrowSize.y / 2, kBobHigh = kBobLow + 32;
// Between the tip and the target, so that the arrow never touches what it points at.
constexpr float kGap = 8;

struct Side {
  // From the target's middle to the middle of this side of it, in half sizes.
  Vec2 edge;
  // The arrow's turn, so that it points back at the target: at 0 it points down.
  float degrees;
};
constexpr std::array<Side, 4> kSides{{{{0, 1}, 0}, {{0, -1}, 180}, {{-1, 0}, 90}, {{1, 0}, 270}}};

bool Overlaps(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  return b.IsEmpty() ? a : Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// All that is shown of the node and below it, in canvas units, less the arrow's own pieces.
Rect ShownBox(const Node& node, const Node& arrow) {
  const Widget* widget = node.Get<Widget>();
  if (&node == &arrow || !node.IsActiveSelf() || (widget && widget->alpha <= 0)) return {};
  Rect box;
  if (widget && widget->size != Vec2(0)) box = ToCanvasRect(node, widget->LocalRect());
  for (const Node* child : node.Children()) box = Union(box, ShownBox(*child, arrow));
  return box;
}

// Where the arrow may be as it bobs with its tip at `tip`, in canvas units.
Rect SweptBox(Vec2 tip, const Side& side, float scale) {
  const Rect upright{{-kArrowSize.x / 2, kBobLow - kArrowSize.y / 2}, {kArrowSize.x / 2, kBobHigh + kArrowSize.y / 2}};
  // The arrow points against the side's direction, so it stands out along it.
  const Vec2 out = side.edge, across(out.y, -out.x);
  const Vec2 one = tip + (across * upright.min.x + out * upright.min.y) * scale;
  const Vec2 other = tip + (across * upright.max.x + out * upright.max.y) * scale;
  return {glm::min(one, other), glm::max(one, other)};
}

}  // namespace

Node& AddPointer(NodeRef parent, Spot spot, float degrees) {
  Node& pointer = parent->AddChild("Pointer", spot.Position());
  pointer.SetLocalEuler({0, 0, degrees});
  Node& arrow = AddImage(pointer, {0, 0, kArrowSize.x, kArrowSize.y}, "Pointer").GetNode();
  arrow.Add<PositionTween>(kUp * kBobLow, kUp * kBobHigh, 0.4f).Easing(Ease::InOutSine).Loop(Looping::PingPong);
  return pointer;
}

void PointBeside::Arrange() {
  Node& arrow = GetNode();
  if (!target || !arrow.Parent()) return;
  const Rect aim = ShownBox(*target, arrow);
  if (aim.IsEmpty()) return;
  // The arrow's own scale, measured on the canvas.
  const float scale = glm::length(Vec2(arrow.ToWorld(kRight) - arrow.ToWorld(Vec3(0))));
  const Rect screen = Rect::Around(Vec2(0), VisibleCanvasSize());
  const std::vector<Rect> texts = VisibleTextBoxes();
  const auto tipAt = [&](int index) {
    const Vec2 edge = kSides[index].edge;
    return aim.Center() + aim.Size() * 0.5f * edge + edge * (kGap * scale);
  };
  const auto fits = [&](int index) {
    const Rect swept = SweptBox(tipAt(index), kSides[index], scale);
    return swept.Intersection(screen).Size() == swept.Size();
  };
  const auto hasRoom = [&](int index) {
    const Rect swept = SweptBox(tipAt(index), kSides[index], scale);
    return fits(index) && std::ranges::none_of(texts, [&](const Rect& text) { return Overlaps(swept, text); });
  };
  if (!hasRoom(side)) {
    const auto sides = std::views::iota(0, static_cast<int>(kSides.size()));
    const auto free = std::ranges::find_if(sides, hasRoom), shown = std::ranges::find_if(sides, fits);
    side = free != sides.end() ? *free : shown != sides.end() ? *shown : 0;
  }
  const Vec3 place(Vec2(arrow.Parent()->ToLocal(Vec3(tipAt(side), 0))), 0);
  const Quat turn = FromEuler({0, 0, kSides[side].degrees});
  if (arrow.LocalPosition() != place || arrow.LocalRotation() != turn) arrow.SetLocalPose(place, turn);
}

Node& AddPointerAt(NodeRef parent, Node& target) {
  Node& pointer = AddPointer(parent, {});
  pointer.Add<PointBeside>(target);
  return pointer;
}

}  // namespace content::theme
