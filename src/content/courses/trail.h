// The trail of a course, as rows across it. A place on it is a station (metres along) and a lateral (metres to the
// right of the centre line).
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace content {

inline constexpr float kRowSpacing = 2;
// The strip on either side that joins the trail to the land.
inline constexpr float kVergeWidth = 2.6f;

inline Vec2 Flat(Vec3 point) { return {point.x, point.z}; }

enum class Surface { Dirt, Paving, Steps, Road, Planks, Gap };

// What a piece of trail is like. It holds until the course file changes it.
struct TrailStyle {
  // Percent, downhill.
  float slope = 0;
  float width = 12;
  // How far the land climbs (or drops) away from the trail, to its left and right.
  Vec2 sides{6, 6};
  // Scales the banking that bends get.
  float bank = 1;
  Surface surface = Surface::Dirt;
  // Off the ground: the land passes below.
  bool raised = false;
  int zone = 0;
};

struct TrailRow {
  Vec3 center{0};
  TrailStyle style;
  // The height lost in the drops of jumps so far, which smoothing leaves sharp.
  float fallen = 0;
  // Level unit vector.
  Vec3 right = kRight;
  // One over the radius; positive in a right-hand bend.
  float curvature = 0;
  // Rise for each metre to the right.
  float tilt = 0;
};

// Draws the centre line piece by piece. Pieces come out a whole number of double rows long.
class TrailSketch {
 public:
  void Begin(Vec3 position, float headingDegrees);
  // `drop` is lost on top of the slope, over the first `dropLength` metres.
  void Arc(float length, float turnDegrees, float drop = 0, float dropLength = 1);
  void CurveTo(Vec3 target, std::optional<float> headingDegrees);
  float Length() const { return rows.empty() ? 0 : (rows.size() - 1) * kRowSpacing; }

  TrailStyle style;
  std::vector<TrailRow> rows;

 private:
  void Extend(Vec3 position, float fall);

  float heading = 0;
};

// Where a point of the ground plan lies, seen from the trail.
struct TrailSpot {
  float station = 0;
  float lateral = 0;
  // From the outer edge of the verge; negative on the trail.
  float beyond = 0;
};

class Trail {
 public:
  Trail() = default;
  // Eases the sketch's changes of slope, width and direction, and banks its bends.
  explicit Trail(std::vector<TrailRow> sketched);

  const std::vector<TrailRow>& Rows() const { return rows; }
  float Length() const { return (rows.size() - 1) * kRowSpacing; }
  // The row at or before the station. Its surface holds up to the next row.
  const TrailRow& RowAt(float station) const;
  float HalfWidth(float station) const;
  // On the riding surface, or on its plane beyond the edges.
  Vec3 Point(float station, float lateral = 0) const;
  // The same, but following the verge, which rises into a berm outside a bend.
  Vec3 GroundPoint(float station, float lateral) const;
  // Looking down the trail: along its slope, or level.
  Quat Facing(float station) const;
  Quat LevelFacing(float station) const;
  TrailSpot Locate(Vec2 point) const;

 private:
  std::vector<TrailRow> rows;
};

}  // namespace content
