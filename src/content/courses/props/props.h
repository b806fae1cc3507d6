// The models that stand on courses. Each stands on the origin with its front towards +z, reaches a little below the
// ground so that it can stand on a slope, and takes most of its colours from the look's palette.
#pragma once

#include <span>
#include <string_view>

#include "content/courses/look.h"
#include "content/models/kit/solids.h"
#include "engine/core/random.h"

namespace content {

struct PropKind {
  std::string_view name;
  // Without `fine` it is for the distance, and should make do with a dozen triangles if it is strewn about.
  Shape (*make)(Random& random, bool fine);
  // The radius of the light that it throws on the ground.
  float lamp = 0;
  // It spans the trail or floats, and so throws no shadow around its origin.
  bool isHollow = false;
};

// Null if there is none.
const PropKind* FindPropKind(std::string_view name);
std::vector<const PropKind*> AllPropKinds();

// One list for each file of this folder.
std::span<const PropKind> PlantProps();
std::span<const PropKind> RockProps();
std::span<const PropKind> TracksideProps();
std::span<const PropKind> BuildingProps();
std::span<const PropKind> LandmarkProps();
std::span<const PropKind> WonderProps();

inline constexpr Tint kFoliage{kWhite, kLeafSlot}, kCap{kWhite, kCapSlot}, kWood{kWhite, kWoodSlot},
    kStone{kWhite, kStoneSlot}, kBloom{kWhite, kBloomSlot}, kWall{kWhite, kWallSlot}, kRoof{kWhite, kRoofSlot};
inline constexpr Color kSignal = Rgb(0xFF7A1A), kRaceLime = Rgb(0xCCFF00), kRaceSlate = Rgb(0x232B3A),
                       kChalk = Rgb(0xF6F3EA), kIron = Rgb(0x4A5160), kPaintRed = Rgb(0xD9382C),
                       kTimber = Rgb(0xDDB47E);
inline constexpr Tint kLampLight{Rgb(0xFFD98A), 0, 1};

// A cone without a bottom.
inline Shape Spike(float radius, float height, int sides) {
  return Lathe({{radius, 0}, {0, height}}, sides, Ends::Open);
}
// A square post without ends.
inline Shape Post(Vec3 from, Vec3 to, float radius) { return Rod(from, to, radius, 4, Ends::Open); }
// A rectangle that faces +z.
inline Shape Pane(Vec2 size, Vec3 center) {
  return Grid(size, 2 * std::max(size.x, size.y)).Turn({90, 0, 0}).Move(center);
}
// An uneven ball.
inline Shape Lump(Vec3 radii, Random& random, int sides = 6, int bands = 3) {
  return Ellipsoid(Vec3(1), sides, bands)
      .Roughen(0.2f, random.Range(0, 999))
      .Turn({0, random.Range(0.f, 360.f), 0})
      .Scale(radii);
}
inline bool FacesUp(const Facet& facet) { return facet.normal.y > 0.72f; }
inline bool FacesDown(const Facet& facet) { return facet.normal.y < -0.8f; }

}  // namespace content
