// The land around a trail: facets that meet its verges exactly and grow larger with the distance from it.
#pragma once

#include <vector>

#include "content/courses/course_plan.h"
#include "content/courses/triangulation.h"

namespace content {

inline constexpr float kNoWater = -1e6f;

struct LandPoint {
  Vec3 position{0};
  TrailSpot spot;
  // The level of the water that is here or near.
  float water = kNoWater;

  float Depth() const { return water - position.y; }
};

struct LandFacet {
  std::array<const LandPoint*, 3> corners;
  Vec3 center, normal;
  float area;
  // Below a bridge's deck or a gap's flight, where the trail passes over the land.
  bool isUnderDeck = false;

  bool IsCliff() const { return normal.y < 0.72f; }
};

class Landscape {
 public:
  explicit Landscape(const CoursePlan& plan);
  Landscape(const Landscape&) = delete;

  // Without those that the trail covers, except below a deck, where the land shows beneath it.
  const std::vector<LandFacet>& Facets() const { return facets; }
  float HeightAt(Vec2 point) const;
  // Around the trail, as far as scenery goes.
  Rect SceneryArea() const;

 private:
  struct Form {
    Vec2 from, to;
    float radius, height;
    // Of a hollow.
    float floor, water;

    // 0 on its line, 1 at its rim.
    float Reach(Vec2 point) const;
  };

  void Fill(Vec2 corner, float size);
  void AddVerges();
  void AddPoint(const LandPoint& point);
  void CollectFacets();
  float OpenHeight(Vec2 point, float beyond) const;
  LandPoint Shape(Vec2 point, TrailSpot spot) const;

  const CoursePlan& plan;
  std::vector<Form> forms;
  float seaLevel = kNoWater;
  Rect area;
  Triangulation net;
  std::vector<LandPoint> points;
  std::vector<LandFacet> facets;
};

}  // namespace content
