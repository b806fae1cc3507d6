/*
 * Turns the flattened list of placements into one batch of vertices in screen pixels. For each
 * widget the transform, clip and inherited looks are set as state, and the widget then paints
 * itself through calls that place, cut, tint and batch its polygons. The largest opaque box is
 * found beforehand, so that polygons of earlier placements can be cut around it. Trees to warm up
 * go through the same painting first, and the batch is cleared after them, so they only leave
 * their mark on the atlas.
 */
#include "engine/ui/internal/painter.h"

#include "engine/ui/widget_tween.h"

namespace engine {
namespace {

constexpr Color kDisabledTint{0.52f, 0.58f, 0.74f, 1};
// How much of its own colour a disabled widget keeps.
constexpr float kDisabledSaturation = 0.03f;

// Of the screen. Cutting around a smaller box costs more than it saves.
constexpr float kLeastBlindShare = 0.1f;
constexpr float kRoundingSlack = 0.01f;

float Area(const Rect& box) { return box.IsEmpty() ? 0 : box.Size().x * box.Size().y; }

// Gives only 0.5, 1 or 2, so a tween from 0.9 to 1.1 stays at 1 throughout.
float SteadyScale(float scale) { return scale > 1.35f ? 2 : scale < 0.55f ? 0.5f : 1; }

}  // namespace

Polygon::Polygon(const Rect& box, const Rect& uv, Color color) {
  // The box has y up and the texture y down, so the corner at max.y takes the smallest v.
  corners[0] = {{box.min.x, box.max.y}, uv.min, color};
  corners[1] = {box.max, {uv.max.x, uv.min.y}, color};
  corners[2] = {{box.max.x, box.min.y}, uv.max, color};
  corners[3] = {box.min, {uv.min.x, uv.max.y}, color};
}

// Walks the edges, keeps the corners on the inner side and adds a mixed corner wherever an edge
// crosses the line. If nothing lies inside, the polygon ends up with no corners.
void Polygon::Cut(Vec2 normal, float distance) {
  const auto depth = [&](const Corner& corner) { return glm::dot(normal, corner.position) - distance; };
  if (std::all_of(begin(), end(), [&](const Corner& corner) { return depth(corner) >= 0; })) return;
  const auto before = corners;
  const int countBefore = std::exchange(count, 0);
  const auto keep = [this](const Corner& corner) {
    if (count < std::ssize(corners)) corners[count++] = corner;
  };
  for (int i = 0; i < countBefore; ++i) {
    const Corner &from = before[i], &to = before[(i + 1) % countBefore];
    if (depth(from) >= 0) keep(from);
    if ((depth(from) >= 0) == (depth(to) >= 0)) continue;
    // The two depths lie on different sides, so the divisor is never zero. Depths of 3 and -1 give
    // 0.75.
    const float t = depth(from) / (depth(from) - depth(to));
    keep({Mix(from.position, to.position, t), Mix(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
  }
}

void Polygon::CutTo(const Rect& box) {
  if (std::all_of(begin(), end(), [&](const Corner& corner) { return box.Contains(corner.position); })) return;
  // An upper bound is cut with both signs turned: x <= 10 becomes -x >= -10.
  Cut({1, 0}, box.min.x);
  Cut({-1, 0}, -box.max.x);
  Cut({0, 1}, box.min.y);
  Cut({0, -1}, -box.max.y);
}

void Painter::PaintAll(std::span<const Handle<Node>> rootsToWarmUp) {
  atlas.BeginPicture(/*afresh=*/!rootsToWarmUp.empty());
  canvasScale = PixelsPerCanvasUnit();
  for (const Handle<Node>& root : rootsToWarmUp) {
    if (root) WarmUp(*root, 1, 1);
  }
  batch.Clear();
  CollectPlacements(placements);
  FindBlind();
  // Holds until the loop reaches the widget that owns the blind. It is recognised by its address,
  // so the list must not change between the search and the end of the loop.
  isBelowBlind = blind.placed != nullptr;
  for (const Placement& placed : placements) {
    if (&placed == blind.placed) isBelowBlind = false;
    if (!placed.widget || placed.inherited.clip.IsEmpty()) continue;
    BeginWidget(placed);
    placed.widget->Paint(*this);
  }
}

void Painter::BeginWidget(const Placement& placed) {
  inherited = placed.inherited;
  const Mat4& m = placed.node->WorldMatrix();
  // The canvas has y up and the screen y down.
  const Vec2 toPixels = Vec2(1, -1) * canvasScale * inherited.pressScale;
  // A press pulls the origin towards its centre: with a scale of 0.9 about 100, a position of 200
  // becomes 190.
  origin = CanvasToScreen(Mix(inherited.pressCenter, Vec2(m[3]), inherited.pressScale));
  xAxis = Vec2(m[0]) * toPixels;
  yAxis = Vec2(m[1]) * toPixels;
  screenClip = {CanvasToScreen({inherited.clip.min.x, inherited.clip.max.y}),
                CanvasToScreen({inherited.clip.max.x, inherited.clip.min.y})};
}

void Painter::FindBlind() {
  blind = {};
  const float leastArea = kLeastBlindShare * Area({Vec2(0), ScreenSize()});
  for (const Placement& placed : placements) {
    const Rect solid = placed.widget && placed.inherited.alpha >= 1 ? SolidPart(*placed.widget) : Rect{};
    if (solid.IsEmpty()) continue;
    BeginWidget(placed);
    // A turned box does not fill the rectangle around it, so it cannot hide all of that.
    if (xAxis.y != 0 || yAxis.x != 0) continue;
    const Vec2 a = ToScreen(solid.min), b = ToScreen(solid.max);
    const Rect seen = Rect{glm::min(a, b), glm::max(a, b)}.Intersection(screenClip);
    // Rounded inwards to the pixels that are fully covered: 10.3 to 20.6 becomes 11 to 20. The
    // slack lets 10.005 still count as 10.
    const Rect pixels{glm::ceil(seen.min - kRoundingSlack), glm::floor(seen.max + kRoundingSlack)};
    // Of two equal boxes the later one wins, as it has more below it.
    if (Area(pixels) >= std::max(leastArea, Area(blind.pixels))) blind = {&placed, pixels};
  }
}

bool Painter::HidesWholeScreen() const { return blind.pixels.Contains(Vec2(0)) && blind.pixels.Contains(ScreenSize()); }

void Painter::WarmUp(const Node& node, float leastScale, float mostScale) {
  if (const auto* tween = node.Get<ScaleTween>()) {
    // Nested tweens multiply: 0.5 inside 0.8 can go down to 0.4.
    leastScale *= std::min(tween->from.x, tween->to.x);
    mostScale *= std::max(tween->from.x, tween->to.x);
  }
  // Each widget is put in the middle of an unclipped screen, so that its real place does not make
  // Sees turn it away.
  inherited = {};
  screenClip = {Vec2(0), ScreenSize()};
  origin = screenClip.Center();
  // Visits the steps that SteadyScale can return in this range: from 0.4 to 1.2 these are 0.5 and
  // 1.
  for (float scale = SteadyScale(leastScale); scale <= SteadyScale(mostScale); scale *= 2) {
    xAxis = {canvasScale * scale, 0};
    yAxis = {0, -canvasScale * scale};
    for (const auto& component : node.Components()) {
      if (const auto* widget = dynamic_cast<const Widget*>(component.get())) widget->Paint(*this);
    }
  }
  for (const Node* child : node.Children()) WarmUp(*child, leastScale, mostScale);
}

bool Painter::IsPlain() const {
  return Length(xAxis - Vec2(canvasScale, 0)) + Length(yAxis - Vec2(0, -canvasScale)) < 1e-4f;
}

float Painter::SteadyPixelsPerUnit() const {
  // The longer axis decides, so a widget stretched one way stays sharp that way.
  const float scale = std::max(Length(xAxis), Length(yAxis)) / canvasScale;
  return canvasScale * SteadyScale(scale);
}

bool Painter::Sees(const Rect& local) const {
  const Vec2 size = local.Size();
  // The upright box around the turned one: 10 by 10 at 45 degrees takes about 14.1 each way. It
  // may therefore say yes to a box that just misses the clip.
  const Rect onScreen = Rect::Around(ToScreen(local.Center()), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
  return !onScreen.Intersection(screenClip).IsEmpty();
}

std::uint32_t Painter::Finish(Color color, bool additive) const {
  if (inherited.grey) {
    const float light = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
    // Dark panels keep their depth; only what is bright is toned down.
    color = Lerp({light, light, light, color.a}, color, kDisabledSaturation) * Lerp(kWhite, kDisabledTint, light * 3);
  }
  const float alpha = Clamp01(color.a * inherited.alpha);
  // The colour is already multiplied by its alpha. With a stored alpha of zero, premultiplied
  // blending adds it and dims nothing behind it.
  return color.Shaded(alpha * inherited.brightness).WithAlpha(additive ? 0 : alpha).Packed();
}

void Painter::Add(const Texture* texture, Polygon polygon, bool additive) {
  for (Corner& corner : polygon) corner.position = ToScreen(corner.position);
  AddOnScreen(texture, polygon, additive);
}

void Painter::AddOnScreen(const Texture* texture, Polygon& polygon, bool additive) {
  // Cuts the caller's polygon itself, which is used up afterwards.
  polygon.CutTo(screenClip);
  isBelowBlind ? AddAroundBlind(texture, polygon, additive) : Emit(texture, polygon, additive);
}

// Takes off the pieces above, below, left and right of the box in turn. After each one the polygon
// is cut down to the rest, so the pieces do not overlap, and what remains at the end lies behind
// the box and is dropped.
void Painter::AddAroundBlind(const Texture* texture, Polygon& polygon, bool additive) {
  const Rect& box = blind.pixels;
  const std::pair<Vec2, float> outsides[] = {
      {{0, -1}, -box.min.y}, {{0, 1}, box.max.y}, {{-1, 0}, -box.min.x}, {{1, 0}, box.max.x}};
  for (const auto& [normal, distance] : outsides) {
    const auto isOutside = [&](const Corner& corner) { return glm::dot(normal, corner.position) > distance; };
    if (std::none_of(polygon.begin(), polygon.end(), isOutside)) continue;
    Polygon outside = polygon;
    outside.Cut(normal, distance);
    Emit(texture, outside, additive);
    polygon.Cut(-normal, -distance);
  }
}

void Painter::Emit(const Texture* texture, Polygon& polygon, bool additive) {
  std::array<OverlayVertex, 12> vertices;
  std::size_t count = 0;
  // Tinted after the cutting, so new corners are mixed from untinted colours.
  for (const Corner& corner : polygon) vertices[count++] = {corner.position, corner.uv, Finish(corner.color, additive)};
  batch.Add(texture, std::span(vertices).first(count));
}

}  // namespace engine
