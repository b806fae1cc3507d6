// What is solid on a course: the riding surface and ramps, the walls along the tape, obstacles, and the planes that
// catch a fall.
#include "content/courses/race_parts.h"

#include "content/courses/race_furniture.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/race/race_layers.h"

namespace content {
namespace {

// The walls stand just inside the tape.
constexpr float kWallOffset = 0.9f;
// Measured from the trail's surface, so a wall is 38 high in all.
constexpr float kWallAbove = 30, kWallBelow = 8;
constexpr float kResetDepth = 5, kResetLength = 24;

// Collects the triangles of one mesh collider. MoveInto gives the arrays away, so it comes last
// and is called once.
struct Sheet {
  // Quads between two lines of equally many points.
  void Join(const std::vector<Vec3>& near, const std::vector<Vec3>& far) {
    // Taken before the insertions, as the index of the first new point.
    const std::uint32_t first = positions.size(), count = near.size();
    positions.insert(positions.end(), near.begin(), near.end());
    positions.insert(positions.end(), far.begin(), far.end());
    // Five points a line give four quads. In an empty sheet the first is made of the triangles 0,
    // 5, 6 and 0, 6, 1. Swapping `near` and `far` would turn the triangles over.
    for (std::uint32_t i = first; i + 1 < first + count; ++i) {
      indices.insert(indices.end(), {i, i + count, i + count + 1, i, i + count + 1, i + 1});
    }
  }
  void AddWall(Vec3 from, Vec3 to) {
    Join({from - kUp * kWallBelow, from + kUp * kWallAbove}, {to - kUp * kWallBelow, to + kUp * kWallAbove});
  }
  Node& MoveInto(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<MeshCollider>(std::move(positions), std::move(indices));
    return node;
  }

  std::vector<Vec3> positions;
  std::vector<std::uint32_t> indices;
};

void AddSurface(Node& parent, const CoursePlan& plan) {
  const Trail& trail = plan.trail;
  // Reaches 2 past each edge, beyond the walls at 0.9, so there is no slit between surface and
  // wall. A half width of 4 gives points at -6, -3, 0, 3 and 6.
  const auto across = [&](float station) {
    std::vector<Vec3> line;
    for (const float share : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f})
      line.push_back(trail.Point(station, share * (trail.HalfWidth(station) + 2)));
    return line;
  };
  Sheet sheet;
  for (float station = 0; station < trail.Length(); station += kRowSpacing) {
    // The row at the start of a strip decides for the whole strip. A gap is a real hole, through
    // which a bike falls to the reset planes.
    if (trail.RowAt(station).style.surface != Surface::Gap) sheet.Join(across(station), across(station + kRowSpacing));
  }
  for (const Ramp& ramp : plan.ramps) {
    // One wider on each side than the ramp's own edges.
    const Vec2 edges = plan.EdgesOf(ramp) + Vec2(-1, 1);
    const auto deck = [&](float share, float sink = 0) {
      return std::vector{RampPoint(trail, ramp, share, edges.x) - kUp * sink,
                         RampPoint(trail, ramp, share, edges.y) - kUp * sink};
    };
    for (float share = 0; share < 1; share += 0.25f) sheet.Join(deck(share), deck(share + 0.25f));
    // Closes the end of the ramp with an upright face, from the deck down by the ramp's height.
    sheet.Join(deck(1), deck(1, ramp.height));
  }
  sheet.MoveInto(parent, "TrailSurface");
}

void AddWalls(Node& parent, const CoursePlan& plan) {
  const Trail& trail = plan.trail;
  const auto edge = [&](float station, float side) {
    return trail.Point(station, side * (trail.HalfWidth(station) + kWallOffset));
  };
  Sheet sheet;
  for (const float side : {-1.0f, 1.0f}) {
    for (float station = 0; station < trail.Length(); station += kRowSpacing)
      sheet.AddWall(edge(station, side), edge(station + kRowSpacing, side));
    // An island gets a wall along both of its shores, at mirrored distances from the centre line.
    for (const Island& island : plan.islands) {
      const auto shore = [&](float station) { return trail.Point(station, side * island.HalfWidthAt(station)); };
      for (float station = island.from; station < island.to; station += kRowSpacing)
        sheet.AddWall(shore(station), shore(station + kRowSpacing));
    }
  }
  // Two walls across the trail close the corridor, behind the start and before the trail's end.
  for (const float station : {plan.start - 12, trail.Length() - 14}) sheet.AddWall(edge(station, -1), edge(station, 1));
  Node& walls = sheet.MoveInto(parent, "TrailWalls");
  walls.tag = race_tag::kTrailWall;
  walls.layer = race_layer::kIgnoreCollision;
}

// Close below the trail, so that a fall is over quickly, and one below everything for a bike that got past those.
void AddResetPlanes(Node& parent, const Trail& trail) {
  // `top` is the middle of the upper face: the box is shifted down by half its height.
  const auto add = [&parent](Vec3 top, Quat rotation, Vec3 size) {
    Node& plane = parent.AddChild("ResetPlane");
    plane.SetLocalPose(top, rotation);
    plane.tag = race_tag::kResetPlane;
    plane.Add<BoxCollider>(size, Vec3(0, -size.y / 2, 0));
  };
  Bounds bounds;
  for (float station = 0; station < trail.Length(); station += kResetLength) {
    // Each plane tilts with its piece of trail. It is 8 longer than the 24 it covers, so
    // neighbours overlap by about 4 at either end, and it reaches 7 past each edge of the trail.
    const Vec3 from = trail.Point(station), to = trail.Point(station + kResetLength);
    add(Mix(from, to, 0.5f) - kUp * kResetDepth, LookRotation(to - from),
        {2 * trail.HalfWidth(station) + 14, 2, kResetLength + 8});
    bounds.Include(from);
  }
  // Level, 20 below the lowest sampled point and 400 wider than the trail's bounds on every side.
  add({bounds.Center().x, bounds.min.y - 20, bounds.Center().z}, kNoRotation,
      {bounds.Size().x + 800, 10, bounds.Size().z + 800});
}

}  // namespace

void AddColliders(Node& course, const CoursePlan& plan) {
  Node& parent = course.AddChild("Colliders");
  AddSurface(parent, plan);
  AddWalls(parent, plan);
  AddResetPlanes(parent, plan.trail);
  for (const Placed& placed : plan.placed) {
    // A radius of zero or less marks a thing that can be ridden through.
    if (placed.obstacleRadius <= 0) continue;
    Node& obstacle = parent.AddChild("Obstacle", plan.trail.Point(placed.station, placed.lateral));
    obstacle.tag = race_tag::kObstacle;
    obstacle.Add<CapsuleCollider>(placed.obstacleRadius, 4 * placed.obstacleRadius);
  }
}

}  // namespace content
