// What a widget draws with: it takes polygons in the widget's own space, places, tints and clips them, and adds them to
// the batch. Clipping here rather than on the graphics card keeps a scroll view from splitting the batch.
#pragma once

#include <array>
#include <span>

#include "engine/render/overlay_batch.h"
#include "engine/ui/internal/atlas.h"
#include "engine/ui/internal/placement.h"

namespace engine {

struct Corner {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// Convex.
class Polygon {
 public:
  // `uv` has its top left in `min`.
  Polygon(const Rect& box, const Rect& uv, Color color);

  // Keeps the side where Dot(normal, position) >= distance.
  void Cut(Vec2 normal, float distance);
  void CutTo(const Rect& box);

  Corner* begin() { return corners.data(); }
  Corner* end() { return corners.data() + count; }

 private:
  // Each cut adds at most one: four for a fill and four for the clip.
  std::array<Corner, 12> corners;
  int count = 4;
};

// The part of a widget that is plain, opaque colour, in its own space. Mostly empty.
Rect SolidPart(const Widget& widget);

class Painter {
 public:
  // Lays out the picture of every shown canvas; needs no graphics card.
  void PaintAll(std::span<const Handle<Node>> rootsToWarmUp);

  bool HidesWholeScreen() const;

  // For the widget being painted.
  Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
  // Neither turned, mirrored nor scaled.
  bool IsPlain() const;
  // Pixels for each of its units, in steps that are coarse enough to stay the same during a scale tween.
  float SteadyPixelsPerUnit() const;
  bool Sees(const Rect& local) const;
  void Add(const Texture* texture, Polygon polygon, bool additive = false);
  // The same for a polygon that is already in screen pixels.
  void AddOnScreen(const Texture* texture, Polygon& polygon, bool additive = false);

  Atlas atlas;
  OverlayBatch batch;

 private:
  // Paints the widgets of a tree only so that the atlas gets what they need.
  void WarmUp(const Node& node, float leastScale, float mostScale);
  void BeginWidget(const Placement& placed);
  void FindBlind();
  void AddAroundBlind(const Texture* texture, Polygon& polygon, bool additive);
  void Emit(const Texture* texture, Polygon& polygon, bool additive);
  std::uint32_t Finish(Color color, bool additive) const;

  std::vector<Placement> placements;
  // The largest opaque box of the picture, in whole pixels. What lies below it is left out, because a software renderer
  // pays for every pixel of every layer.
  struct Blind {
    const Placement* placed = nullptr;
    Rect pixels;
  } blind;
  bool isBelowBlind = false;
  Inherited inherited;
  Rect screenClip;
  Vec2 origin, xAxis, yAxis;
  float canvasScale = 1;
};

}  // namespace engine
