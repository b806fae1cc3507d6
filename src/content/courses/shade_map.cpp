/*
 * Keeps three grids over the scenery area: land heights, sampled once in the constructor, and
 * bytes of prop shadow and of lamp light, which are dabbed in afterwards. LightAt reads all three
 * and mixes them into a tint and a glow for one point. It sees only what has been added by then,
 * so shadows and lamps must go in before the meshes that ask for light are built.
 */
#include "content/courses/shade_map.h"

namespace content {
namespace {

constexpr Color kLampTint{1.35f, 1.02f, 0.74f};
// The sky lights what the sun does not reach.
constexpr float kShadowDepth = 0.8f;

}  // namespace

template <class T>
ShadeMap::Field<T>::Field(Rect area, float cell)
    : origin(area.min), cell(cell), size(area.Size() / cell + 2.0f), values(size.x * size.y) {}

template <class T>
float ShadeMap::Field<T>::Sample(Vec2 point) const {
  // The 1.01 keeps `whole` at most two below the size, so the neighbours to the right and below
  // exist: of 14 columns the last read are 12 and 13. A point outside the area gets the value at
  // its rim.
  const Vec2 at = glm::clamp((point - origin) / cell, Vec2(0), Vec2(size) - 1.01f);
  const glm::ivec2 whole(at);
  const Vec2 part = at - Vec2(whole);
  const T* row = &values[whole.y * size.x + whole.x];
  return Mix(Mix<float>(row[0], row[1], part.x), Mix<float>(row[size.x], row[size.x + 1], part.x), part.y);
}

ShadeMap::ShadeMap(const Landscape& land, const Lighting& lighting)
    : sun(Normalized(lighting.sunDirection)),
      heights(land.SceneryArea(), 8),
      shadows(land.SceneryArea(), 1.25f),
      lamps(land.SceneryArea(), 2) {
  const Color shade = lighting.shadowTone, lit = lighting.litTone;
  // What lit ground is multiplied by to look shaded: 0.5 over 0.8 gives 0.625. The cap at 1 stops
  // a shadow from brightening a channel.
  shadowTint = Color{std::min(shade.r / lit.r, 1.0f), std::min(shade.g / lit.g, 1.0f), std::min(shade.b / lit.b, 1.0f)};
  darkness = SmoothStep(0.98f, 0.8f, std::min(lit.r, lit.g));
  for (int z = 0; z < heights.size.y; ++z) {
    for (int i = 0; i < heights.size.x; ++i) {
      // To and fro, so that each point is near the one before.
      const int x = z % 2 ? heights.size.x - 1 - i : i;
      heights.values[z * heights.size.x + x] = land.HeightAt(heights.origin + Vec2(x, z) * heights.cell);
    }
  }
}

void ShadeMap::Dab(Field<std::uint8_t>& field, Vec2 center, float radius, float strength) {
  const Vec2 at = (center - field.origin) / field.cell;
  const float reach = radius / field.cell + 0.5f;
  const glm::ivec2 first = glm::max(glm::ivec2(at - reach), 0), last = glm::min(glm::ivec2(at + reach), field.size - 1);
  for (int z = first.y; z <= last.y; ++z) {
    for (int x = first.x; x <= last.x; ++x) {
      std::uint8_t& value = field.values[z * field.size.x + x];
      // Full strength out to 0.45 of the reach, then fading to nothing. The larger value wins, so
      // overlapping dabs do not add up and the last step of the loop below cannot darken the
      // first.
      const float added = 255 * strength * SmoothStep(reach, reach * 0.45f, Length(Vec2(x, z) - at));
      value = std::max(value, static_cast<std::uint8_t>(added));
    }
  }
}

void ShadeMap::AddShadow(Vec3 foot, float radius, float height) {
  // The floor of 0.45 limits shadows under a low sun: with the sun at 0.2, something 2 m high
  // casts about 4.4 m, not 9.8 m.
  const Vec2 cast = -Flat(sun) * (height / std::max(sun.y, 0.45f));
  // A cast of 4 m from a radius of 1 m gives 5, hence six dabs from foot to tip. The minimum of 1
  // also keeps the division below from being by zero.
  const int dabs = std::clamp(static_cast<int>(Length(cast) / radius * 1.4f), 1, 8);
  for (int i = 0; i <= dabs; ++i) {
    const float along = static_cast<float>(i) / dabs;
    Dab(shadows, Flat(foot) + cast * (0.85f * along), radius * (1.15f - 0.55f * along * along), 1);
  }
}

void ShadeMap::AddLamp(Vec3 foot, float radius) { Dab(lamps, Flat(foot), radius, darkness); }

float ShadeMap::LandShadow(Vec3 point) const {
  float shadow = 0;
  for (const float distance : {12.0f, 22.0f, 38.0f, 62.0f, 100.0f}) {
    const Vec3 towardsSun = point + sun * distance;
    // Positive where land rises above the ray to the sun. The divisor grows with distance, which
    // softens far ridges: full shadow takes 2.72 m of excess at 12 m, but 8 m at 100 m.
    shadow = std::max(shadow, (heights.Sample(Flat(towardsSun)) - towardsSun.y) / (2 + distance * 0.06f));
  }
  return std::min(shadow, 0.85f);
}

ShadeMap::Light ShadeMap::LightAt(Vec3 point, float propShare) const {
  // Land and prop shadows do not stack; the deeper one counts. The lamp is mixed in afterwards, so
  // it also colours ground in shadow.
  const float shadow = std::max(LandShadow(point), shadows.Sample(Flat(point)) / 255 * propShare) * kShadowDepth;
  const float lamp = lamps.Sample(Flat(point)) / 255;
  return {Lerp(Lerp(kWhite, shadowTint, shadow), kLampTint, lamp), 0.8f * lamp};
}

}  // namespace content
