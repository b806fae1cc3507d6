// The riding surface of a course in its strips, boards or slabs, with the verges that join it to the land, and a
// plainer version of both for the distance.
#include "content/courses/ground_meshes.h"
#include "content/courses/noise.h"

namespace content {
namespace {

// Where the strips of the riding surface meet, from -1 at its left edge to 1 at its right. The narrow ones are ruts.
constexpr std::array kSeams{-1.0f, -0.86f, -0.58f, -0.42f, -0.37f, -0.14f, -0.02f,
                            0.02f, 0.2f,   0.4f,   0.45f,  0.62f,  0.86f,  1.0f};
// Strip n lies between seams n and n + 1, so seam indices run from 0 up to and including kStrips.
constexpr int kStrips = kSeams.size() - 1;
// Metres added on each side of a raised trail, which has no verges to cover its edges.
constexpr float kDeckOverhang = 1.1f;

// Walks the rows once and adds quads to the batch for each station. It keeps only references, so
// the plan, shade map and batches must outlive it, and the shade map must already hold its shadows
// and lamps.
class TrailPainter {
 public:
  TrailPainter(const CoursePlan& plan, const ShadeMap& shade, Batches& batches)
      : trail(plan.trail), look(plan.look), shade(shade), batches(batches) {}

  void Paint() {
    // The last row only closes the stretch before it.
    for (int row = 0; row + 1 < std::ssize(trail.Rows()); ++row) {
      const float station = row * kRowSpacing;
      const TrailStyle& style = trail.Rows()[row].style;
      // Leaves out the verges and the distant versions as well, so a gap is open at every
      // distance.
      if (style.surface == Surface::Gap) continue;
      MeshData& mesh = batches.Fine(station);
      if (style.surface == Surface::Dirt)
        PaintDirt(mesh, row);
      else if (style.surface == Surface::Road)
        PaintRoad(mesh, row);
      else if (style.surface == Surface::Paving)
        PaintPaving(mesh, row);
      else
        PaintBoards(mesh, row, style.surface == Surface::Steps);
      if (style.surface == Surface::Dirt) StrewGrit(mesh, row);
      if (!style.raised) PaintVerges(mesh, row);
      // One coarse tile spans two rows and takes the style of the even one. Sketched pieces are an
      // even number of rows long, so no change of surface falls in the middle of a tile.
      if (row % 2) continue;
      PaintCoarse(batches.Coarse(station), station, style);
      PaintCoarse(batches.Distant(station), station, style);
    }
  }

 private:
  // The corners run near left, far left, far right, near right.
  void AddPatch(MeshData& mesh, const std::array<Vec3, 4>& corners, const std::array<Color, 4>& colors) const {
    // The cross product of the diagonals suits a quad that is not quite flat. Up is the fallback
    // for one that has collapsed.
    const Vec3 normal = Normalized(Cross(corners[2] - corners[0], corners[3] - corners[1]), kUp);
    const std::uint32_t first = mesh.vertices.size();
    for (int i = 0; i < 4; ++i) {
      // Each patch has its own four vertices, which keeps facets and colour edges crisp, while
      // light is looked up at each corner so that shadows can fade across it.
      shade.LightAt(corners[i]).ApplyTo(mesh.vertices.emplace_back(Vertex{corners[i], normal, colors[i]}));
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
  }
  void AddPatch(MeshData& mesh, const std::array<Vec3, 4>& corners, Color color) const {
    AddPatch(mesh, corners, {color, color, color, color});
  }

  // Between two stations and two shares of the half width.
  void AddTile(MeshData& mesh, Vec2 stations, Vec2 shares, Color color) const {
    // Asked at the near end only and used for both, so that the overhang does not change within a
    // tile.
    const float extra = trail.RowAt(stations.x).style.raised ? kDeckOverhang : 0;
    const auto at = [&](float station, float share) {
      return trail.Point(station, share * (trail.HalfWidth(station) + extra));
    };
    AddPatch(mesh,
             {at(stations.x, shares.x), at(stations.y, shares.x), at(stations.y, shares.y), at(stations.x, shares.y)},
             color);
  }

  // A dirt trail frays at its edges, and its ruts wander and swing to the outside of bends.
  Vec3 SeamPoint(int row, int seam) const {
    const float station = row * kRowSpacing, halfWidth = trail.HalfWidth(station);
    float share = kSeams[seam];
    // Both the row and the stretch before it must be dirt. Where dirt meets another surface the
    // seams thus return to their plain places, and the edges join without cracks.
    if (trail.RowAt(station).style.surface == Surface::Dirt &&
        trail.RowAt(station - 1).style.surface == Surface::Dirt) {
      // A positive tilt means the right side is high and outside, so the ruts shift right. The
      // factor 1 - share² below fades this to nothing at the edges: with a tilt of -0.175 the
      // centre moves 0.12 to the left, the outermost seams not at all.
      const float wander = 0.15f * SmoothNoise({station / 17, share * 1.7f}) + 0.7f * trail.RowAt(station).tilt;
      const float fray = 0.06f * SmoothNoise({station / 5, share * 9}) + 0.03f * CellNoise(row, seam);
      share += wander * (1 - share * share) + (std::abs(share) > 0.8f ? fray : 0);
    }
    return trail.Point(station, share * halfWidth);
  }

  Color DirtColor(int row, int strip) const {
    const float station = row * kRowSpacing, share = (kSeams[strip] + kSeams[strip + 1]) / 2;
    if (strip == 0 || strip == kStrips - 1)
      return Lerp(look.trailEdge, look.trail, 0.25f + 0.3f * CellNoise(row, strip));
    // Ruts are 0.04 or 0.05 wide and the next narrowest strip 0.12, so a new seam must keep clear
    // of 0.06 on the side it is meant for.
    const bool isRut = kSeams[strip + 1] - kSeams[strip] < 0.06f;
    const float worn = 0.3f * (1 - std::abs(share)) + 0.3f * SmoothNoise({station / 9, share * 3.5f});
    return Lerp(look.trail, look.trailWorn,
                worn + (isRut ? 0.5f + 0.55f * SmoothNoise({station / 12, strip * 3.0f}) : 0));
  }

  void PaintDirt(MeshData& mesh, int row) const {
    for (int strip = 0; strip < kStrips; ++strip) {
      // One speckle for both ends sets the patch off as a whole, while the colours under it run on
      // from row to row. The 40 picks noise cells that DirtColor does not use.
      const float speckle = 1 + 0.03f * CellNoise(row, strip + 40);
      const Color near = DirtColor(row, strip).Shaded(speckle), far = DirtColor(row + 1, strip).Shaded(speckle);
      AddPatch(
          mesh,
          {SeamPoint(row, strip), SeamPoint(row + 1, strip), SeamPoint(row + 1, strip + 1), SeamPoint(row, strip + 1)},
          {near, far, far, near});
    }
  }

  // Grit, which shows the speed where the trail fills the picture.
  void StrewGrit(MeshData& mesh, int row) const {
    for (int i = 0; i < 5; ++i) {
      // All the scatter comes from noise on the row and grain number, so the same course gets the
      // same grit each time. The offsets 100, 110 and 120 keep place, side and size independent of
      // each other.
      const float station = (row + 0.5f + 0.4f * CellNoise(row, i + 100)) * kRowSpacing;
      const float lateral = 0.92f * CellNoise(row, i + 110) * trail.HalfWidth(station);
      const float size = 0.1f + 0.05f * CellNoise(row, i + 120);
      const Vec3 left = trail.Point(station, lateral - size),
                 right = trail.Point(station + size * CellNoise(row, i), lateral + size);
      Vertex grain{.color = i % 2 ? look.trailWorn : look.trail.Shaded(1.16f)};
      shade.LightAt(left).ApplyTo(grain);
      // The tip is raised by half the size, 5 cm for a grain of 0.1, so the grain stands out of
      // the surface instead of lying in it.
      mesh.AddTriangle(left, trail.Point(station + 2 * size, lateral + size / 3) + kUp * (size / 2), right, grain);
    }
  }

  void PaintRoad(MeshData& mesh, int row) const {
    constexpr std::array kLanes{-1.0f, -0.93f, -0.89f, -0.6f, -0.3f, -0.02f, 0.02f, 0.3f, 0.6f, 0.89f, 0.93f, 1.0f};
    for (int lane = 0; lane + 1 < std::ssize(kLanes); ++lane) {
      // Lanes 1 and 9 are the narrow lines near the edges and lane 5 the centre line, dashed at 4
      // m on and 4 m off. These indices depend on kLanes, so a seam added there moves them.
      const bool isLine = lane == 1 || lane == 9 || (lane == 5 && row % 4 < 2);
      const Color tar = Lerp(look.trail, look.trailWorn,
                             0.4f + 0.3f * SmoothNoise({row / 5.0f, lane}) + 0.12f * CellNoise(row, lane));
      AddTile(mesh, Vec2(row, row + 1) * kRowSpacing, {kLanes[lane], kLanes[lane + 1]}, isLine ? look.trailEdge : tar);
    }
  }

  void PaintPaving(MeshData& mesh, int row) const {
    constexpr int kSlabs = 8;
    for (int course = 2 * row; course < 2 * row + 2; ++course) {
      // Odd courses are shifted by half a slab and need nine to fill the width. The clamp cuts the
      // first and last in half: -1.125 to -0.875 becomes -1 to -0.875.
      for (int slab = 0; slab < kSlabs + course % 2; ++slab) {
        const Vec2 shares =
            glm::clamp((Vec2(slab, slab + 1) - 0.5f * (course % 2)) * (2.0f / kSlabs) - 1.0f, -1.0f, 1.0f);
        const Color stone = Lerp(look.trail, look.trailWorn, 0.4f + 0.4f * CellNoise(course, slab));
        // The sum is twice the slab's middle. The outermost slab gives 1.75 in even courses and
        // 1.875 in odd ones, the next at most 1.5, so just one on each side takes the edge colour.
        AddTile(mesh, Vec2(course, course + 1) * (kRowSpacing / 2), shares,
                std::abs(shares.x + shares.y) > 1.7f ? look.trailEdge : stone);
      }
    }
  }

  // Planks, or steps that are only painted: the wheels roll over a smooth slope.
  void PaintBoards(MeshData& mesh, int row, bool areSteps) const {
    const int count = areSteps ? 1 : 3;
    for (int board = row * count; board < (row + 1) * count; ++board) {
      const Color color = (areSteps ? look.trail : DeckColor()).Shaded(1 + 0.08f * CellNoise(board, 3));
      // The near part of each board is painted darker: 0.6 m of a 2 m step, which reads as its
      // riser, or about 9 cm of a plank, which reads as the joint.
      const float pitch = kRowSpacing / count, from = board * pitch, seam = from + pitch * (areSteps ? 0.3f : 0.14f);
      for (const Vec2& half : {Vec2(-1, 0), Vec2(0, 1)}) {
        AddTile(mesh, {from, seam}, half, color.Shaded(0.66f));
        AddTile(mesh, {seam, from + pitch}, half, color);
      }
    }
  }

  Color DeckColor() const { return Lerp(look.palette[kWoodSlot], Rgb(0xE2B47C), 0.6f); }

  // The land has a corner at every second row only, and the verge must lie on its edge.
  Vec3 VergePoint(int row, float side) const {
    // An odd row takes the middle of its even neighbours, where the land's straight edge runs; its
    // own ground point would leave slits. The recursion ends after one step.
    if (row % 2) return Mix(VergePoint(row - 1, side), VergePoint(row + 1, side), 0.5f);
    const float station = row * kRowSpacing;
    return trail.GroundPoint(station, side * (trail.HalfWidth(station) + kVergeWidth));
  }

  void PaintVerges(MeshData& mesh, int row) const {
    for (const float side : {-1.0f, 1.0f}) {
      const auto across = [&](int at) {
        const float station = at * kRowSpacing;
        const float middle = trail.HalfWidth(station) + 1.3f + 0.25f * CellNoise(at, 77);
        // The inner corner is the trail's own outermost seam, frayed or not, so verge and surface
        // share an edge. The middle one wavers about halfway across, and the outer one meets the
        // land.
        return std::array{SeamPoint(at, side < 0 ? 0 : kStrips), trail.GroundPoint(station, side * middle),
                          VergePoint(at, side)};
      };
      const std::array near = across(row), far = across(row + 1);
      for (int strip = 0; strip < 2; ++strip) {
        // On the left side the outer point is the left one, on the right side the inner. Without
        // the swap the left verge would face downwards.
        const int left = side < 0 ? strip + 1 : strip, right = side < 0 ? strip : strip + 1;
        const Color grass = GroundColor(look, Flat(near[strip])).Shaded(1 + 0.04f * CellNoise(row, strip + 20));
        // Tyres have worn the foot of a berm bare.
        const float bare = strip == 0 ? 0.12f + std::max(0.0f, 5 * side * trail.Rows()[row].tilt) : 0;
        // Only the strip next to the trail is worn. In a right-hand bend with a tilt of -0.1 the
        // left one is 0.62 bare, the right one 0.12.
        AddPatch(mesh, {near[left], far[left], far[right], near[right]}, Lerp(grass, look.trailEdge, bare));
      }
    }
  }

  void PaintCoarse(MeshData& mesh, float station, const TrailStyle& style) const {
    const float next = station + 2 * kRowSpacing;
    const Color color =
        style.surface == Surface::Planks ? DeckColor().Shaded(0.95f) : Lerp(look.trail, look.trailWorn, 0.25f);
    AddTile(mesh, {station, next}, {-1, 1}, color);
    if (style.raised) return;
    // Called for even rows only, so both rows used below are even and their verge points are the
    // same ones that the fine mesh and the land use.
    const int row = static_cast<int>(station / kRowSpacing);
    const auto edge = [&](float at, float side) { return trail.Point(at, side * trail.HalfWidth(at)); };
    const Color grass = GroundColor(look, Flat(trail.Point(station)));
    // Each verge is a single quad here, without the middle point or the frayed edge. The corner
    // order differs between the sides so that both face up.
    AddPatch(mesh, {VergePoint(row, -1), VergePoint(row + 2, -1), edge(next, -1), edge(station, -1)}, grass);
    AddPatch(mesh, {edge(station, 1), edge(next, 1), VergePoint(row + 2, 1), VergePoint(row, 1)}, grass);
  }

  const Trail& trail;
  const Look& look;
  const ShadeMap& shade;
  Batches& batches;
};

}  // namespace

void AddTrailMeshes(const CoursePlan& plan, const ShadeMap& shade, Batches& batches) {
  TrailPainter(plan, shade, batches).Paint();
}

}  // namespace content
