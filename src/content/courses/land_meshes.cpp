// The open ground of a course, with its water, in facets coloured by the look and lit by the shade map.
#include "content/courses/ground_meshes.h"
#include "content/courses/noise.h"

namespace content {
namespace {

// Depends only on the place, in cells a third of a unit wide, so land and water keep their pattern
// each time they are built.
float Speckle(Vec3 point) { return CellNoise(static_cast<int>(point.x * 3), static_cast<int>(point.z * 3)); }

Color FacetColor(const Look& look, const LandFacet& facet, float deepest) {
  const Vec2 at = Flat(facet.center);
  Color color = GroundColor(look, at);
  // Depth is negative above water: a facet whose lowest corner is less than 0.7 above it counts as
  // shore.
  if (deepest > -0.7f) color = look.shore;
  // Height counts far more than the place on the plan, which lays the rock in nearly level bands.
  const float stratum = SmoothNoise({facet.center.y / 3.5f, 0.004f * (at.x + at.y)});
  const Color rock = Lerp(look.cliff, look.cliffAlt, 0.5f + 1.1f * stratum);
  // Slopes short of a cliff show up to 35% rock, from none at a normal.y of 0.86 to the most at
  // 0.72.
  color = facet.IsCliff() ? rock : Lerp(color, rock, 0.35f * SmoothStep(0.86f, 0.72f, facet.normal.y));
  return color.Shaded(1 + (facet.IsCliff() ? 0.07f : 0.035f) * Speckle(facet.center));
}

// Lays a flat copy of the facet at the water's level, coloured by the depth under each corner.
void AddWater(const Look& look, const LandFacet& facet, float level, MeshData& mesh) {
  const float glint = 1 + 0.045f * Speckle(facet.center);
  for (const LandPoint* corner : facet.corners) {
    const float depth = level - corner->position.y;
    mesh.indices.push_back(mesh.vertices.size());
    mesh.vertices.push_back({.position = {corner->position.x, level, corner->position.z},
                             .color = Lerp(look.shallows, look.deeps, depth / 4).Shaded(glint),
                             .glow = look.waterGlow});
  }
}

}  // namespace

Color GroundColor(const Look& look, Vec2 point) {
  const Color mixed = Lerp(look.ground, look.groundAlt, 0.5f + 1.1f * RoughNoise(point / 46.0f));
  return Lerp(mixed, look.groundPatch, SmoothStep(0.22f, 0.42f, RoughNoise(point / 29.0f + 50.0f)));
}

void AddLandMeshes(const Look& look, const Landscape& land, const ShadeMap& shade, Batches& batches) {
  for (const LandFacet& facet : land.Facets()) {
    const auto& [a, b, c] = facet.corners;
    MeshData& mesh = batches.Land(facet.center);
    const float deepest = std::max({a->Depth(), b->Depth(), c->Depth()});
    const float level = std::max({a->water, b->water, c->water});
    // One wet corner is enough for water, so a facet on the waterline gets both water and ground.
    if (deepest > 0) AddWater(look, facet, level, mesh);
    // With all three corners under water the bed is left out, and only the surface is drawn.
    if (std::min({a->Depth(), b->Depth(), c->Depth()}) > 0) continue;

    const Color color = FacetColor(look, facet, deepest);
    for (const LandPoint* corner : facet.corners) {
      Vertex vertex{.position = corner->position, .normal = facet.normal, .color = color};
      // Large facets would smear a tree's shadow over a whole hillside.
      shade.LightAt(vertex.position, Lerp(1, 0.45f, corner->spot.beyond / 60)).ApplyTo(vertex);
      if (look.waterGlow == 1 && corner->Depth() > -1.5f) vertex.color = look.deeps, vertex.glow = 0.8f;
      mesh.indices.push_back(mesh.vertices.size());
      mesh.vertices.push_back(vertex);
    }
  }
}

}  // namespace content
