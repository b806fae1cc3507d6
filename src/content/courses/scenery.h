// Puts props on a course: those placed by hand, the organisers' furniture, and what the look strews about.
#pragma once

#include <map>
#include <set>

#include "content/courses/batches.h"
#include "content/courses/props/props.h"
#include "content/courses/shade_map.h"

namespace content {

class Scenery {
 public:
  // Decides where everything stands.
  Scenery(const CoursePlan& plan, const Landscape& land);

  void CastShadows(ShadeMap& shade) const;
  void AddMeshes(const ShadeMap& shade, Batches& batches) const;

 private:
  struct Model {
    const PropKind* kind;
    MeshData fine, coarse;
    Bounds bounds;
    float radius, height;

    // Too small to be missed from afar.
    bool IsSmall() const { return height < 1.3f; }
  };
  struct Instance {
    const Model* model;
    Vec3 foot;
    Quat rotation;
    float size;
    // Where between the look's two leaf colours it lies.
    float hue;
    // Of the stretch of trailside that it belongs to; negative out on the land.
    float station;
    bool isLandmark = false;
  };

  const Model& PickModel(const std::string& prop);
  void Place(const Placed& placed);
  void Strew(const Scatter& scatter, float seed);
  void Fringe(const Scatter& scatter);
  void KeepClear(Vec3 center, float radius);
  bool IsClear(Vec3 point) const;
  void Stamp(const Instance& instance, const MeshData& model, const ShadeMap& shade, MeshData& into) const;

  const CoursePlan& plan;
  const Landscape& land;
  Random random;
  std::map<std::string, std::vector<Model>> models;
  std::vector<Instance> instances;
  std::set<std::pair<int, int>> takenCells;
};

// The ground under a place beside the trail, be it verge or land.
Vec3 GroundBeside(const Trail& trail, const Landscape& land, float station, float lateral);

}  // namespace content
