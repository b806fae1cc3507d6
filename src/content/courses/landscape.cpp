/*
 * Builds a triangulated land surface around a trail. The constructor turns the plan's landforms
 * into world positions, shapes the corners of the net, drops points into cells that shrink towards
 * the trail, adds points on the verges and collects facets last. The point list and the net grow
 * in step, so the corner numbers of a triangle index both. Facets hold pointers into the point
 * list, so no point may be added once they are collected.
 */
#include "content/courses/landscape.h"

#include "content/courses/noise.h"

namespace content {
namespace {

// The land reaches past the fog at every quality.
constexpr float kMargin = 1000;
constexpr float kSceneryMargin = 420;
constexpr float kCoarsestCell = 128, kFinestCell = 4;
// No other point comes this near a verge, so that the verge's own edges are edges of facets.
constexpr float kVergeClearance = 2.8f;
constexpr float kWaterDepth = 2.5f;

Rect AreaAround(const Trail& trail, float margin) {
  Bounds bounds;
  for (const TrailRow& row : trail.Rows()) bounds.Include(row.center);
  return {Flat(bounds.min) - margin, Flat(bounds.max) + margin};
}

// Rounds outwards, so -1010 becomes -1024. Halving 128 down to 4 then keeps every cell corner a
// whole number, which Fill relies on when it casts corners to int.
Rect InWholeCells(Rect area) {
  return {glm::floor(area.min / kCoarsestCell) * kCoarsestCell, glm::ceil(area.max / kCoarsestCell) * kCoarsestCell};
}

float Terraced(float height, float step) {
  const float level = std::floor(height / step);
  return (level + SmoothStep(0.55f, 0.95f, height / step - level)) * step;
}

}  // namespace

// Clamping to the segment rounds off its ends, and a form without length is a circle, which also
// avoids dividing by zero. From (0,0) to (10,0) with radius 5, the point (13,4) is 5 from the end
// and gives 1.
float Landscape::Form::Reach(Vec2 point) const {
  const Vec2 line = to - from;
  const float along = line == Vec2(0) ? 0 : Clamp01(glm::dot(point - from, line) / glm::dot(line, line));
  return Length(point - from - line * along) / radius;
}

Landscape::Landscape(const CoursePlan& plan)
    : plan(plan), area(InWholeCells(AreaAround(plan.trail, kMargin))), net(area) {
  const Trail& trail = plan.trail;
  if (plan.seaDepth) seaLevel = trail.Point(plan.goal).y - *plan.seaDepth;
  for (const Landform& form : plan.landforms) {
    const float level = trail.Point(form.station).y + form.height;
    forms.push_back({Flat(trail.Point(form.station, form.span.x)), Flat(trail.Point(form.station, form.span.y)),
                     form.radius, form.height, level - kWaterDepth, form.isWet ? level : kNoWater});
  }
  // The net already holds its corners, so they go into the list alone; AddPoint would insert them
  // a second time.
  for (const Vec2& corner : net.Points()) points.push_back(Shape(corner, trail.Locate(corner)));
  for (float z = area.min.y; z < area.max.y; z += kCoarsestCell) {
    for (float x = area.min.x; x < area.max.x; x += kCoarsestCell) Fill({x, z}, kCoarsestCell);
  }
  AddVerges();
  CollectFacets();
}

Rect Landscape::SceneryArea() const { return AreaAround(plan.trail, kSceneryMargin); }

void Landscape::AddPoint(const LandPoint& point) {
  points.push_back(point);
  net.Add(Flat(point.position));
}

// One point somewhere in the cell, or four smaller cells where the land is seen from close by.
void Landscape::Fill(Vec2 corner, float size) {
  const int x = static_cast<int>(corner.x), z = static_cast<int>(corner.y);
  // The offset stays between 0.17 and 0.83 of the cell, so points of neighbouring cells keep
  // apart.
  const Vec2 point = corner + size * (0.5f + 0.33f * Vec2(CellNoise(x, z), CellNoise(z + 7, x)));
  const TrailSpot spot = plan.trail.Locate(point);
  // At 300 from the verge a cell of 128 wants 77.3 and is split, while one of 64 wants 86.9 and
  // stays whole.
  float wanted = 6.5f + 0.3f * (spot.beyond - size / 2);
  for (const Form& form : forms) {
    // Landforms need finer cells than their distance would give: a radius of 60 asks for 12, and
    // small ones never for less than 8.
    if (form.Reach(point) < 1.2f + size / form.radius) wanted = std::min(wanted, std::max(8.0f, form.radius / 5));
  }
  if (size > kFinestCell && size > wanted) {
    for (const Vec2& part : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
      Fill(corner + part * (size / 2), size / 2);
  } else if (spot.beyond > kVergeClearance) {
    AddPoint(Shape(point, spot));
  }
}

void Landscape::AddVerges() {
  const Trail& trail = plan.trail;
  for (float station = 0; station <= trail.Length(); station += 2 * kRowSpacing) {
    const bool isUnderDeck = trail.RowAt(station).style.raised && trail.RowAt(station - 1).style.raised;
    for (const float side : {-1.0f, 1.0f}) {
      // The zero marks a point as lying on the verge, which CollectFacets tests for.
      const TrailSpot spot{station, side * (trail.HalfWidth(station) + kVergeWidth), 0};
      const Vec3 edge = trail.GroundPoint(station, spot.lateral);
      LandPoint point = Shape(Flat(edge), spot);
      // Shape leaves a little freedom even at the verge, so the height is set here to close the
      // seam. Under a deck the land must instead stay at least 1.5 below the edge.
      point.position.y = isUnderDeck ? std::min(point.position.y, edge.y - 1.5f) : edge.y;
      AddPoint(point);
    }
  }
}

void Landscape::CollectFacets() {
  for (int i = 0; i < net.Count(); ++i) {
    const auto [a, b, c] = net.Triangle(i);
    const Vec3 center = (points[a].position + points[b].position + points[c].position) / 3.0f;
    bool spansTrail = false;
    // Points from Fill lie farther out than kVergeClearance, so a sum of zero means three verge
    // points. Opposite signs of lateral then show that the facet crosses the trail; if b and c
    // differ, a differs from one of them, so two products suffice.
    if (points[a].spot.beyond + points[b].spot.beyond + points[c].spot.beyond == 0) {
      spansTrail =
          points[a].spot.lateral * points[b].spot.lateral < 0 || points[a].spot.lateral * points[c].spot.lateral < 0;
      const float station = (points[a].spot.station + points[b].spot.station + points[c].spot.station) / 3;
      if (spansTrail && !plan.trail.RowAt(station).style.raised) continue;
    }
    // Before it is normalized, the normal's y is twice the facet's area seen from above, so the
    // stored area ignores slope. Upright facets have none and are dropped.
    const Vec3 normal = Cross(points[b].position - points[a].position, points[c].position - points[a].position);
    if (normal.y > 0)
      facets.push_back({{&points[a], &points[b], &points[c]}, center, Normalized(normal), normal.y / 2, spansTrail});
  }
}

// The mountainside: every part of the trail has a say, the nearest by far the most.
float Landscape::OpenHeight(Vec2 point, float beyond) const {
  constexpr std::size_t kStride = 8;
  const std::vector<TrailRow>& rows = plan.trail.Rows();
  float weights = 0, level = 0, rise = 0;
  for (std::size_t i = 0; i < rows.size(); i += kStride) {
    const Vec2 offset = point - Flat(rows[i].center);
    // The 60 keeps the weight finite on a row's centre. Far out, twice the distance leaves about a
    // sixteenth of the weight.
    const float squared = glm::dot(offset, offset) + 60, weight = 1 / (squared * squared);
    const float rightness = 0.5f + glm::dot(offset, Flat(rows[i].right)) / std::sqrt(squared);
    weights += weight;
    level += weight * rows[i].center.y;
    rise += weight * Lerp(rows[i].style.sides.x, rows[i].style.sides.y, rightness);
  }
  const Look& look = plan.look;
  const float wobble = 1 + 0.45f * SmoothNoise(point / 37.0f);
  // The first part levels off near 1, the second adds at most 0.6. With a climb of 28 and no
  // wobble, 28 from the verge gives about 0.70.
  const float climbed = 1 - std::exp(-beyond * wobble / look.climb) + std::min(beyond, 240.0f) / 400;
  float height = (level + rise * climbed) / weights;
  height += look.relief * (RoughNoise(point / 170.0f) * SmoothStep(5, 130, beyond) +
                           0.05f * SmoothNoise(point / 11.0f) * SmoothStep(0, 16, beyond));
  // Far out the mountain falls away, and leaves the view to the skyline.
  height -= 0.22f * std::max(beyond - 220, 0.0f);
  return look.terraces > 0 ? Mix(height, Terraced(height, look.terraces), SmoothStep(4, 16, beyond)) : height;
}

LandPoint Landscape::Shape(Vec2 point, TrailSpot spot) const {
  const Trail& trail = plan.trail;
  const float edge = std::copysign(trail.HalfWidth(spot.station) + kVergeWidth, spot.lateral);
  const float freedom = SmoothStep(-2, 9, spot.beyond);
  float height = Mix(trail.GroundPoint(spot.station, edge).y, OpenHeight(point, spot.beyond), freedom);
  float water = seaLevel;
  // Hollows fade out towards the verge so as not to undercut the trail, but run on beneath a
  // raised one.
  const float carving = trail.RowAt(spot.station).style.raised ? 1 : freedom;
  for (const Form& form : forms) {
    float reach = form.Reach(point);
    if (reach > 2) continue;
    reach *= 1 + 0.18f * SmoothNoise(point / (0.6f * form.radius)) * freedom;
    if (form.height > 0) {
      height += form.height * SmoothStep(1, 0, reach) * SmoothStep(0, 30, spot.beyond);
      continue;
    }
    // A bank holds the water in wherever the land would lie lower.
    if (form.water > seaLevel && water <= seaLevel) {
      // Raised before the hollow is carved, and only while no earlier form has brought water, so
      // that a bank does not dam a pool it overlaps.
      height = Mix(height, std::max(height, form.water + 1.5f), SmoothStep(1.7f, 1.15f, reach) * freedom);
    }
    height = Mix(height, std::min(height, form.floor), SmoothStep(1, 0.45f, reach) * carving);
    if (reach < 1.1f) water = std::max(water, form.water);
  }
  return {{point.x, height, point.y}, spot, water};
}

// Solves the triangle's plane for y. With a corner at height 10 and a normal of (-1, 2, 0), a
// point 6 along x lies at 13.
float Landscape::HeightAt(Vec2 point) const {
  const auto [a, b, c] = net.Triangle(net.TriangleAt(point));
  const Vec3 origin = points[a].position, normal = Cross(points[b].position - origin, points[c].position - origin);
  return normal.y > 0 ? origin.y - glm::dot(Flat(normal), point - Flat(origin)) / normal.y : origin.y;
}

}  // namespace content
