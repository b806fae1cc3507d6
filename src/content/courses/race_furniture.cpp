/*
 * Dresses a trail for racing in two ways that both read the plan and leave it unchanged.
 * RaceFurniture only lists ready-made props by station and lateral offset, for the scenery to
 * place. Fitter builds the meshes that must follow the trail's own curve, such as tape, bridge
 * sides, ramps, islands and chequers, and passes each through Add, which lights it and files it by
 * station. That light is baked into the vertices, so shadows and lamps must be in the shade map
 * before the fitted pieces are made.
 */
#include "content/courses/race_furniture.h"

#include "content/courses/ground_meshes.h"
#include "content/courses/props/props.h"

namespace content {
namespace {

// Bends tighter than these radii get arrow boards, and tape.
constexpr float kArrowRadius = 75, kTapeRadius = 130;
constexpr float kSpan = 2 * kRowSpacing;

// The second quad lists the corners in reverse, so it faces the other way and thin things show
// from both sides.
void AddQuadBothWays(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Vertex& look) {
  mesh.AddQuad(a, b, c, d, look);
  mesh.AddQuad(d, c, b, a, look);
}

// Holds only references, so the plan, land, shade map and batches must outlive it. It is meant to
// be made, run once with Fit and dropped.
class Fitter {
 public:
  Fitter(const CoursePlan& plan, const Landscape& land, const ShadeMap& shade, Batches& batches)
      : plan(plan), trail(plan.trail), land(land), shade(shade), batches(batches) {}

  // Walks the trail one span at a time and decides for each side on its own. Gaps get nothing, and
  // a raised stretch gets its bridge side in place of tape, whatever the bend.
  void Fit() {
    for (float station = 0; station < trail.Length(); station += kSpan) {
      const TrailStyle& style = trail.RowAt(station).style;
      if (style.surface == Surface::Gap) continue;
      for (const float side : {-1.0f, 1.0f}) {
        if (style.raised)
          AddBridgeSide(station, side);
        else if (WantsTape(station, side))
          AddTape(station, [&](float along) { return side * (trail.HalfWidth(along) + 1.15f); });
      }
    }
    for (const Ramp& ramp : plan.ramps) AddRamp(ramp);
    for (const Island& island : plan.islands) AddIsland(island);
    AddChequers(plan.goal, 3);
    // This single row lies under the start arch, which RaceFurniture also puts 3 past the start.
    AddChequers(plan.start + 3, 1);
  }

 private:
  // Into the fine mesh, and with `fromAfar` into the others too.
  void Add(float station, MeshData mesh, bool fromAfar) {
    // Lighting comes before the first append, as all the batches take their copy from this one
    // mesh.
    for (Vertex& vertex : mesh.vertices) shade.LightAt(vertex.position, 0.5f).ApplyTo(vertex);
    batches.Fine(station).Append(mesh);
    if (!fromAfar) return;
    batches.Coarse(station).Append(mesh);
    batches.Distant(station).Append(mesh);
  }

  // Outside bends and on the way into them, and above a drop.
  bool WantsTape(float station, float side) const {
    // The hoardings reach 20 past the start and 22 before the goal, so tape keeps 24 away from
    // both.
    if (station < plan.start + 24 || station > plan.goal - 24) return false;
    // Looking from 12 behind to 28 ahead starts the tape before the bend and carries it a little
    // past the end.
    for (const float ahead : {-12.0f, 0.0f, 12.0f, 28.0f}) {
      const float curvature = trail.RowAt(station + ahead).curvature;
      // Positive curvature puts the outside at side -1. At 0.01, a radius of 100, the left side
      // passes 1/130 and gets tape while the right does not. Beyond 2.5/130, a radius under 52,
      // both sides get it.
      if (-side * curvature > 1 / kTapeRadius || std::abs(curvature) > 2.5f / kTapeRadius) return true;
    }
    return trail.RowAt(station).style.sides[side > 0] < -8;
  }

  // Takes the lateral offset as a function of the station, because the edge may widen or narrow
  // within the span. This lets trail edges and island edges share the code.
  template <class Lateral>
  void AddTape(float station, Lateral lateralAt) {
    const auto at = [&](float along, float height) {
      return trail.GroundPoint(along, lateralAt(along)) + kUp * height;
    };
    MeshData mesh = Rod(at(station, -0.3f), at(station, 1.05f), 0.055f, 3, Ends::Open).Paint(kChalk).ToMesh();
    // The band sags from 0.9 to 0.8 in the middle and is back at 0.9 at the end, where the next
    // span's tape begins at the same point.
    const Vec3 first = at(station, 0.9f), middle = at(station + kSpan / 2, 0.8f), last = at(station + kSpan, 0.9f),
               band = kUp * 0.14f;
    AddQuadBothWays(mesh, first - band, first, middle, middle - band, {.color = plan.look.tape, .glow = 0.7f});
    AddQuadBothWays(mesh, middle - band, middle, last, last - band, {.color = kChalk, .glow = 0.7f});
    Add(station, std::move(mesh), false);
  }

  void AddBridgeSide(float station, float side) {
    const bool isTimber = trail.RowAt(station).style.surface == Surface::Planks;
    const Color color = isTimber ? plan.look.palette[kWoodSlot].Shaded(1.15f) : plan.look.palette[kWallSlot];
    const auto at = [&](float along, float height) {
      return trail.Point(along, side * (trail.HalfWidth(along) + 1.1f)) + kUp * height;
    };
    const float next = station + kSpan;
    MeshData frame;
    AddQuadBothWays(frame, at(station, -1), at(station, isTimber ? 0.15f : 0.8f), at(next, isTimber ? 0.15f : 0.8f),
                    at(next, -1), {.color = color});
    // Every other span gets a pillar. Its foot stands one unit further out than its head and one
    // below the ground, so it leans a little and leaves no gap on a slope.
    if (static_cast<int>(station / kSpan) % 2 == 0) {
      Vec3 foot = at(station, 0) + trail.RowAt(station).right * side;
      foot.y = land.HeightAt(Flat(foot)) - 1;
      frame.Append(Post(foot, at(station, -0.3f), isTimber ? 0.35f : 0.9f).Paint(color.Shaded(0.85f)).ToMesh());
    }
    Add(station, std::move(frame), true);
    if (!isTimber) return;
    // Timber bridges also get a post, a handrail and a diagonal brace. These are thin, so they go
    // into the fine mesh only, while the frame is kept at every distance.
    Shape rail = Post(at(station, 0), at(station, 1.35f), 0.13f) + Post(at(station, 1.15f), at(next, 1.15f), 0.09f) +
                 Post(at(station, 0.1f), at(next, 1.1f), 0.05f);
    Add(station, rail.Paint(color).ToMesh(), false);
  }

  // The chevrons are cut into the deck, as anything laid on top of it would flicker in the distance.
  void AddRamp(const Ramp& ramp) {
    constexpr float kSweep = 0.2f;
    // Shares of the ramp's length at which the colour changes. The sweep must stay smaller than
    // the step to the first unswept line: 0.72 + 0.2 is 0.92, just short of 0.93, so the deck does
    // not fold over itself.
    constexpr std::array kBands{0.0f, 0.12f, 0.26f, 0.42f, 0.56f, 0.72f, 0.93f, 1.0f};
    const Vec2 edges = plan.EdgesOf(ramp);
    // The count is even so that both outer edges fall on unswept columns and meet the side walls.
    // A ramp 10 wide gets 4 columns, and one 3 wide still gets 2.
    const int columns = 2 * std::max(1, static_cast<int>((edges.y - edges.x) / 4));
    const auto at = [&](int band, int column) {
      // Odd columns of the inner lines are pushed towards the lip, which bends each line into a
      // zigzag. The foot, the dark lip band and the lip itself stay straight.
      const bool isSwept = column % 2 && band > 0 && band < 6;
      return RampPoint(trail, ramp, kBands[band] + (isSwept ? kSweep : 0),
                       Mix(edges.x, edges.y, static_cast<float>(column) / columns));
    };
    MeshData mesh;
    for (int band = 0; band + 1 < std::ssize(kBands); ++band) {
      const Color color = band == 6 ? kRaceSlate : band == 1 || band == 3 ? kChalk : kSignal;
      for (int column = 0; column < columns; ++column) {
        mesh.AddQuad(at(band, column), at(band + 1, column), at(band + 1, column + 1), at(band, column + 1),
                     Vertex{.color = color, .glow = 0.65f});
      }
    }
    // Reaches from the lip to 1.5 below the trail, and from the lower parts of the deck deeper
    // still, so the walls stay closed where the ground falls away.
    const Vec3 down = -kUp * (ramp.height + 1.5f);
    const Vec3 left = at(7, 0), right = at(7, columns);
    mesh.AddQuad(right + down, right, left, left + down, kTimber.Shaded(0.7f));
    for (const int column : {0, columns}) {
      for (int band = 0; band < 7; ++band)
        AddQuadBothWays(mesh, at(band, column) + down, at(band, column), at(band + 1, column),
                        at(band + 1, column) + down, {.color = kTimber});
    }
    Add(ramp.lip, std::move(mesh), true);
  }

  void AddIsland(const Island& island) {
    for (float station = island.from; station < island.to; station += kSpan) {
      const auto at = [&](float along, float side) {
        // The middle line rises by 0.45 of the half width, 1.8 for a half width of 4, and the
        // edges dip 0.05 under the trail so that no slit shows.
        return trail.Point(along, side * island.HalfWidthAt(along)) +
               kUp * (side == 0 ? 0.45f * island.HalfWidthAt(along) : -0.05f);
      };
      const float next = station + kSpan;
      MeshData mesh;
      const Color color = GroundColor(plan.look, Flat(at(station, 0)));
      mesh.AddQuad(at(station, -1), at(next, -1), at(next, 0), at(station, 0), color);
      mesh.AddQuad(at(station, 0), at(next, 0), at(next, 1), at(station, 1), color);
      Add(station, std::move(mesh), true);
      for (const float side : {-1.0f, 1.0f})
        AddTape(station, [&](float along) { return side * island.HalfWidthAt(along); });
    }
  }

  void AddChequers(float station, int rows) {
    constexpr int kColumns = 20;
    // One cell size serves both directions, so the cells are square and 20 of them fill the trail:
    // a half width of 5 gives cells of 0.5, and three rows cover 1.5 along it.
    const float cell = 2 * trail.HalfWidth(station) / kColumns;
    const auto at = [&](int row, int column) {
      // The small lift keeps the chequers from flickering against the trail surface.
      return trail.Point(station + row * cell, (column - kColumns / 2) * cell) + kUp * 0.03f;
    };
    MeshData mesh;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        mesh.AddQuad(at(row, column), at(row + 1, column), at(row + 1, column + 1), at(row, column + 1),
                     (row + column) % 2 ? kChalk : kRaceSlate);
      }
    }
    Add(station, std::move(mesh), false);
  }

  const CoursePlan& plan;
  const Trail& trail;
  const Landscape& land;
  const ShadeMap& shade;
  Batches& batches;
};

}  // namespace

// The deck steepens towards the lip. Halfway along, the height is 0.5 * 0.85 = 0.425 of the full
// one, and at share 1 it is exactly the ramp's height.
Vec3 RampPoint(const Trail& trail, const Ramp& ramp, float share, float lateral) {
  return trail.Point(ramp.lip - Ramp::kLength * (1 - share), lateral) +
         kUp * (ramp.height * share * (0.7f + 0.3f * share));
}

void AddFittedFurniture(const CoursePlan& plan, const Landscape& land, const ShadeMap& shade, Batches& batches) {
  Fitter(plan, land, shade, batches).Fit();
}

std::vector<Placed> RaceFurniture(const CoursePlan& plan) {
  const Trail& trail = plan.trail;
  std::vector<Placed> all;
  // Returns the new entry so that a caller can adjust it, as the island arrows do with their size.
  // The reference holds only until the next put, which may move the list.
  const auto put = [&](std::string prop, float station, float lateral, float turn) -> Placed& {
    return all.emplace_back(
        Placed{.prop = std::move(prop), .station = station, .lateral = lateral, .turn = turn, .isTrailside = true});
  };
  // Measures outwards from the trail's edge and turns the prop a quarter towards the trail,
  // mirrored between the sides.
  const auto beside = [&](const std::string& prop, float station, float side, float out, float turn = 0) {
    put(prop, station, side * (trail.HalfWidth(station) + out), turn - 90 * side);
  };

  put("start_arch", plan.start + 3, 0, 0);
  put("finish_arch", plan.goal, 0, 0);
  put("podium", trail.Length() - 10, 0, 180);
  put("tent", 3, -3.5f, 0);
  put("tent", 3, 3.5f, 0);
  for (const float side : {-1.0f, 1.0f}) {
    for (float along = -8; along <= 20; along += 4) beside("hoarding", plan.start + along, side, 1.2f);
    for (float along = -22; along <= 22; along += 4) beside("hoarding", plan.goal + along, side, 1.2f);
    for (const float along : {-12.0f, 24.0f, 32.0f, 40.0f}) beside("flag", plan.start + along, side, 2);
    for (const float along : {-44.0f, -36.0f, -28.0f, 26.0f, 34.0f}) beside("flag", plan.goal + along, side, 2);
    for (const float station : {plan.start - 6, plan.goal + 18, plan.goal + 28}) beside("tent", station, side, 7);
    for (const Ramp& ramp : plan.ramps) {
      const Vec2 edges = plan.EdgesOf(ramp);
      // Jump flags go by the ramp's own edges, as a ramp may be narrower than the trail.
      put("jump_flag", ramp.lip, edges[side > 0] + side * 0.3f, 90 * side);
    }
  }
  for (const Placed& placed : plan.placed) {
    // The pole stands before the obstacle as the rider comes: 3 ahead of the centre for a radius
    // of 5.
    if (placed.obstacleRadius > 0) put("hazard_pole", placed.station - 0.6f * placed.obstacleRadius, placed.lateral, 0);
  }
  for (const Island& island : plan.islands) {
    put("hazard_pole", island.from + 1, 0, 0);
    put("arrow_left", island.from + 15, -0.95f, 180).size = 0.75f;
    put("arrow_right", island.from + 15, 0.95f, 180).size = 0.75f;
    // Props keep 20 clear at the front of the island and 10 at the back. An island from 100 to 150
    // gets them at 120, 129 and 138, and one of 30 or shorter gets none.
    for (float station = island.from + 20; station < island.to - 10; station += 9)
      put(island.prop, station, 0, station * 40);
  }
  for (float station = plan.start; station < plan.goal; station += 10) {
    const float curvature = trail.RowAt(station + 6).curvature, outside = curvature > 0 ? -1 : 1;
    if (std::abs(curvature) < 1 / kArrowRadius || trail.RowAt(station).style.raised) continue;
    // At curvature 0.02, a radius of 50, a right arrow stands on the left side and turns by 55 +
    // 90 = 145 degrees, which faces oncoming riders and slightly inwards. The bend is read 6 ahead
    // of the board.
    beside(curvature > 0 ? "arrow_right" : "arrow_left", station, outside, 2.3f, -55 * outside);
  }
  return all;
}

}  // namespace content
