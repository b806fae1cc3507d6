/*
 * Decides where every prop of a course stands, then bakes them all into batched meshes. The
 * constructor places the planned props and the race furniture first, reserves room for crowds and
 * the postcard view, and only then scatters plants and the like over what is left. Models are made
 * on demand and shared by the instances. CastShadows must run before AddMeshes, which bakes the
 * light of the shade map into each copy. A single random generator feeds all of this, so an extra
 * draw or a changed order alters everything placed after it.
 */
#include "content/courses/scenery.h"

#include <utility>

#include "content/courses/noise.h"
#include "content/courses/race_furniture.h"

namespace content {
namespace {

constexpr int kVariants = 6;
constexpr float kClearCell = 3;
// Up to this far from the verge, things have a fine version for when the rider passes.
constexpr float kTrailsideDepth = 13;
constexpr float kFarthestProp = 300;
// Half of the things this tall are shown at any distance, and all of those twice as tall.
constexpr float kFarHeight = 15;
// Beside the trail, what is this tall reaches the line from the camera to the rider, unless it is so wide that it
// spans the trail, as an arch does.
constexpr float kSightLineHeight = 1, kWidestInTheWay = 4;

// Rounds to the nearest cell, so cell 1 covers 1.5 to 4.5. Truncating would make the cell at zero
// twice as wide as the others.
std::pair<int, int> CellOf(Vec3 point) {
  return {std::lround(point.x / kClearCell), std::lround(point.z / kClearCell)};
}

// Far from the trail fewer and larger things do the same job.
float Thinning(float beyond) { return 1 / (1 + std::max(beyond - 14, 0.0f) / 26); }

}  // namespace

// On the trail and its verge the trail's own ground counts. Farther out the height comes from the
// landscape, while the position across stays the same.
Vec3 GroundBeside(const Trail& trail, const Landscape& land, float station, float lateral) {
  Vec3 point = trail.GroundPoint(station, lateral);
  if (std::abs(lateral) > trail.HalfWidth(station) + kVergeWidth) point.y = land.HeightAt(Flat(point));
  return point;
}

Scenery::Scenery(const CoursePlan& plan, const Landscape& land)
    : plan(plan), land(land), random(plan.trail.Rows().size()) {
  // Fixed things come first because they mark cells as taken, and Strew is the only step that
  // checks for them. Scattering earlier would let plants grow through the props.
  for (const Placed& placed : plan.placed) Place(placed);
  for (const Placed& placed : RaceFurniture(plan)) Place(placed);
  for (const Crowd& crowd : plan.crowds) {
    // Three overlapping patches, 4 out from the trail's edge, leave a strip for the crowd to stand
    // in.
    for (const float along : {-5.0f, 0.0f, 5.0f}) {
      KeepClear(plan.trail.Point(crowd.station + along, crowd.side * (plan.trail.HalfWidth(crowd.station) + 4)), 4);
    }
  }
  const Postcard& card = plan.postcard;
  const Vec3 eye = plan.trail.Point(card.station, card.lateral),
             subject = plan.trail.Point(card.subject.x, card.subject.y);
  // Patches along the line from eye to subject keep scattered things out of the picture. Twenty
  // steps of radius 6 leave no holes up to a distance of about 240.
  for (float share = 0; share < 1; share += 0.05f) KeepClear(Mix(eye, subject, share), 6);
  float seed = 0;
  // Each strewn scatter gets its own offset into the noise, so that the clumps of different kinds
  // do not all fall in the same places.
  for (const Scatter& scatter : plan.look.scatters) scatter.isFringe ? Fringe(scatter) : Strew(scatter, seed += 31);
}

// The first six requests for a prop each make a new variant, and later ones pick among those at
// random. The name must belong to a known kind, as the result of the lookup is used at once.
const Scenery::Model& Scenery::PickModel(const std::string& prop) {
  std::vector<Model>& variants = models[prop];
  // Instances point into the list, which therefore must not move.
  variants.reserve(kVariants);
  if (variants.size() == kVariants) return random.Pick(variants);
  const PropKind* kind = FindPropKind(prop);
  // Both versions start from the same random state, so that the coarse shape resembles the fine
  // one it stands in for.
  Random forFine(random.Next()), forCoarse = forFine;
  const Shape fine = kind->make(forFine, true);
  const Bounds bounds = fine.GetBounds();
  // The radius is the mean of the two half widths: 10 by 6 gives 4. The height counts from the
  // foot up, so buried parts add nothing to it.
  return variants.emplace_back(Model{kind, fine.ToMesh(), kind->make(forCoarse, false).ToMesh(), bounds,
                                     (bounds.Size().x + bounds.Size().z) / 4, bounds.max.y});
}

// Marks a square, not a circle, and steps by one cell so that none is skipped. Radius 4 around the
// origin tries -4, -1 and 2, which are cells -1, 0 and 1 on each axis.
void Scenery::KeepClear(Vec3 center, float radius) {
  for (float z = -radius; z <= radius; z += kClearCell) {
    for (float x = -radius; x <= radius; x += kClearCell) takenCells.insert(CellOf(center + Vec3(x, 0, z)));
  }
}

bool Scenery::IsClear(Vec3 point) const { return !takenCells.contains(CellOf(point)); }

void Scenery::Place(const Placed& placed) {
  const Trail& trail = plan.trail;
  const Model& model = PickModel(placed.prop);
  Vec3 foot = GroundBeside(trail, land, placed.station, placed.lateral);
  if (placed.levelWithTrail) foot.y = trail.Point(placed.station).y;
  // Long, low things such as fences follow the slope.
  const Quat facing =
      placed.isTrailside && model.height < 1.5f ? trail.Facing(placed.station) : trail.LevelFacing(placed.station);
  // Station -1 marks a thing that does not belong to the trailside batches. Such props count as
  // landmarks here, which AddMeshes shows in full detail and from afar.
  instances.push_back({&model, foot + kUp * placed.lift, facing * AngleAxis(placed.turn, kUp), placed.size,
                       random.Value(), placed.isTrailside ? placed.station : -1, !placed.isTrailside});
  // Hollow kinds take no room, as the trail or other things may pass through them. The rest get a
  // margin of 1, up to a limit of 60.
  if (!model.kind->isHollow) KeepClear(foot, std::min(model.radius * placed.size + 1, 60.0f));
}

void Scenery::Strew(const Scatter& scatter, float seed) {
  // Small things are scattered only close to the trail, where they can be noticed. Asking for the
  // model may itself create the first variant.
  const float reach = PickModel(scatter.prop).IsSmall() ? std::min(scatter.range.y, kTrailsideDepth)
                                                        : std::min(scatter.range.y, kFarthestProp);
  for (const LandFacet& facet : land.Facets()) {
    const auto& [a, b, c] = facet.corners;
    const float middle = (a->spot.beyond + b->spot.beyond + c->spot.beyond) / 3;
    // What grew below a deck would come up through it.
    if (middle > reach + 20 || facet.isUnderDeck || (facet.IsCliff() && !scatter.onCliffs)) continue;
    if (scatter.zone != kAnyZone && scatter.zone != plan.trail.RowAt(a->spot.station).style.zone) continue;
    // With clump 0 the density is even. With clump 1 it swings between none and double, in patches
    // that follow the noise.
    const float stand =
        Mix(1.0f, 2 * SmoothStep(-0.2f, 0.2f, SmoothNoise(Flat(facet.center) / 42.0f + seed)), scatter.clump);
    const float thinning = Thinning(middle - scatter.range.x);
    // The random part settles the fraction: an expected 2.3 gives three tries when the draw is
    // below 0.3 and two otherwise, so small facets still get their fair share. A try that fails
    // below is not repeated.
    for (float due = facet.area * scatter.count / 1000 * stand * thinning - random.Value(); due > 0; --due) {
      Vec2 at{random.Value(), random.Value()};
      // Folds the outer half of the square back into the triangle, so (0.8, 0.6) becomes (0.2,
      // 0.4) and the spread stays even without drawing again.
      if (at.x + at.y > 1) at = 1.0f - at;
      const auto blend = [at](auto first, auto second, auto third) {
        return first + (second - first) * at.x + (third - first) * at.y;
      };
      Vec3 foot = blend(a->position, b->position, c->position);
      const float beyond = blend(a->spot.beyond, b->spot.beyond, c->spot.beyond);
      const float depth = std::max({a->water, b->water, c->water}) - foot.y;
      // Depth is positive under water. Floating things need at least 1 of it and are then lifted
      // to the surface, while the others need ground at least 0.4 above the water.
      if (beyond < scatter.range.x || beyond > reach || (scatter.onWater ? depth < 1 : depth > -0.4f) || !IsClear(foot))
        continue;
      if (scatter.onWater) foot.y += depth;
      const Model& model = PickModel(scatter.prop);
      // Size makes up for thinning: 40 past the near limit the density is half, and things are
      // 1.175 times as large.
      const float size = random.Range(scatter.size.x, scatter.size.y) * (1.35f - 0.35f * thinning);
      // Crowns may hang over the verge, but nothing over the trail.
      if (model.radius * size > beyond + kVergeWidth - 1) continue;
      const float hue = 0.5f + 0.5f * SmoothNoise(Flat(foot) / 60.0f) + random.Range(-0.4f, 0.4f);
      instances.push_back({&model, foot, AngleAxis(random.Range(0.f, 360.f), kUp), size, hue,
                           beyond < kTrailsideDepth ? a->spot.station : -1});
    }
  }
}

void Scenery::Fringe(const Scatter& scatter) {
  const Trail& trail = plan.trail;
  // The count is per 100 of trail length, so 30 on a trail of 2000 means 600 tries. Those that
  // land on a raised stretch or in another zone are dropped, not moved.
  for (int left = static_cast<int>(scatter.count * trail.Length() / 100); left > 0; --left) {
    const float station = random.Range(0.f, trail.Length());
    const TrailStyle& style = trail.RowAt(station).style;
    if (style.raised || (scatter.zone != kAnyZone && scatter.zone != style.zone)) continue;
    const float lateral = (trail.HalfWidth(station) + random.Range(0.1f, kVergeWidth)) * (random.Chance(0.5f) ? -1 : 1);
    instances.push_back({&PickModel(scatter.prop), trail.GroundPoint(station, lateral),
                         AngleAxis(random.Range(0.f, 360.f), kUp), random.Range(scatter.size.x, scatter.size.y),
                         random.Value(), station});
  }
}

void Scenery::CastShadows(ShadeMap& shade) const {
  for (const Instance& instance : instances) {
    const Model& model = *instance.model;
    if (model.kind->lamp > 0) {
      // A lamp brightens its surroundings and so casts no shadow of its own.
      shade.AddLamp(instance.foot, model.kind->lamp);
    } else if (!model.kind->isHollow && !model.IsSmall()) {
      shade.AddShadow(instance.foot, model.radius * instance.size, model.height * instance.size);
    }
  }
}

void Scenery::Stamp(const Instance& instance, const MeshData& model, const ShadeMap& shade, MeshData& into) const {
  Palette palette = plan.look.palette;
  palette[kLeafSlot] = Lerp(palette[kLeafSlot], plan.look.leafAlt, instance.hue);
  const float height = instance.model->height * instance.size;
  // The whole prop takes the light found at half its height, so one copy has no shadow edge
  // running across it.
  const ShadeMap::Light light = shade.LightAt(instance.foot + kUp * (height / 2), instance.model->IsSmall() ? 0.8f : 0);
  const Mat4 turn = Compose(Vec3(0), instance.rotation);
  // The indices must go in before the vertices, as they are offset by the number of vertices
  // already there.
  for (const std::uint32_t index : model.indices) into.indices.push_back(into.vertices.size() + index);
  for (Vertex vertex : model.vertices) {
    vertex.position = instance.foot + TransformVector(turn, vertex.position) * instance.size;
    vertex.normal = TransformVector(turn, vertex.normal);
    // The palette colour goes into the vertex here, so the slot is cleared to keep it from being
    // applied again.
    vertex.color = vertex.color * palette[std::exchange(vertex.slot, 0)];
    // What glows only a little is meant to look bright by day, not to shine at night.
    if (vertex.glow < 0.65f) vertex.glow *= Clamp01(plan.look.lighting.litTone.r * 2 - 1);
    light.ApplyTo(vertex);
    into.vertices.push_back(vertex);
  }
}

void Scenery::AddMeshes(const ShadeMap& shade, Batches& batches) const {
  for (const Instance& instance : instances) {
    const Model& model = *instance.model;
    const float height = model.height * instance.size;
    // In the distance the tallest things stand in for the rest.
    const bool isSeenFromAfar =
        instance.isLandmark || height > kFarHeight * (1 + CellNoise(static_cast<int>(instance.foot.x * 9), 0));
    // Things away from the trail get a single copy, either among the land that is seen from afar
    // or in the undergrowth.
    if (instance.station < 0) {
      MeshData& mesh = isSeenFromAfar ? batches.Land(instance.foot) : batches.Undergrowth(instance.foot);
      Stamp(instance, instance.isLandmark ? model.fine : model.coarse, shade, mesh);
      continue;
    }
    MeshData& fine = batches.Fine(instance.station);
    // Taken before stamping, so that the difference afterwards is the range of indices that
    // belongs to this prop alone.
    const auto first = static_cast<std::uint32_t>(fine.indices.size());
    Stamp(instance, model.fine, shade, fine);
    if (height >= kSightLineHeight && model.radius * instance.size <= kWidestInTheWay) {
      // The box is scaled but not turned, and the rotation goes along with it.
      const Bounds box{model.bounds.min * instance.size, model.bounds.max * instance.size};
      batches.AddStandingProp(
          instance.station,
          {{first, static_cast<std::uint32_t>(fine.indices.size()) - first}, instance.foot, instance.rotation, box});
    }
    // Lower things drop out with distance: one of height 5 is in the fine and coarse meshes but
    // not in the distant one, and one of height 1 is in the fine mesh only.
    if (height > 1.9f) Stamp(instance, model.coarse, shade, batches.Coarse(instance.station));
    if (height > 6 && isSeenFromAfar) Stamp(instance, model.coarse, shade, batches.Distant(instance.station));
  }
}

}  // namespace content
