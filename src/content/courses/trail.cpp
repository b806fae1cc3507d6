/*
 * Turns a sketched centre line into smoothed, banked rows and answers where things lie on or
 * beside them. TrailSketch appends rows from the position and heading where the last piece ended,
 * so Begin has to come first. Trail then smooths the centres, takes the right vectors from them,
 * and curvature and tilt from those, an order that cannot be changed. The queries mix the two rows
 * around a station, so a trail needs at least two.
 */
#include "content/courses/trail.h"

namespace content {
namespace {

// A bend of 40 m radius tilts by about a sixth.
constexpr float kTiltPerCurvature = 7;
// Reached at a radius of 35 m; tighter bends tilt no further.
constexpr float kSteepestTilt = 0.2f;
constexpr float kBermPerTilt = 5;

// Rounds to an even number of rows, at least two: 30 m becomes 16 rows, or 32 m. Pieces therefore
// start on even rows, which the land and the coarse meshes rely on.
int RowsFor(float length) { return 2 * std::max(1, static_cast<int>(std::lround(length / (2 * kRowSpacing)))); }
Vec3 Along(float headingDegrees) { return AngleAxis(headingDegrees, kUp) * kForward; }

// Two passes of a moving average over `reach` rows to either side, narrowing towards the ends.
template <class Field>
void Ease(std::vector<TrailRow>& rows, int reach, Field field) {
  const int count = static_cast<int>(rows.size());
  // Running totals give the sum of any window by one subtraction, whatever its width. They are
  // doubles because a float total would lose precision over a long trail.
  std::vector<double> sums(count + 1);
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + field(rows[i]);
    for (int i = 0; i < count; ++i) {
      // The window shrinks to the row itself at both ends, so the first and last rows keep their
      // exact values. With a reach of 4, row 1 averages three rows.
      const int span = std::min({reach, i, count - 1 - i});
      field(rows[i]) = static_cast<float>((sums[i + span + 1] - sums[i - span]) / (2 * span + 1));
    }
  }
}

}  // namespace

void TrailSketch::Begin(Vec3 position, float headingDegrees) {
  rows = {{.center = position, .style = style}};
  heading = headingDegrees;
}

void TrailSketch::Extend(Vec3 position, float fall) {
  // A row's style holds up to the next one, so the row where the last piece ended must take on the
  // style of the piece that starts there.
  rows.back().style = style;
  rows.push_back({.center = position - kUp * fall, .style = style, .fallen = rows.back().fallen + fall});
}

void TrailSketch::Arc(float length, float turnDegrees, float drop, float dropLength) {
  const int count = RowsFor(length);
  // The total lost by a given row; each row gets the difference from the one before. A drop of 2 m
  // over 8 m has lost 1 m after 4 m. An arc shorter than `dropLength` loses only part of the drop.
  const auto dropped = [&](int row) { return drop * SmoothStep(0, dropLength, row * kRowSpacing); };
  for (int i = 0; i < count; ++i) {
    // Heads along the middle of each step's turn, so the steps are chords of the bend. The slope
    // is per level metre: 10 percent lowers each row by 0.2 m.
    const Vec3 step = Along(heading + turnDegrees * (i + 0.5f) / count) - kUp * (style.slope / 100);
    Extend(rows.back().center + step * kRowSpacing, dropped(i + 1) - dropped(i));
  }
  heading += turnDegrees;
}

void TrailSketch::CurveTo(Vec3 target, std::optional<float> headingDegrees) {
  const Vec3 from = rows.back().center, chord = target - from;
  // Left to itself the piece is a circular arc, which meets its chord at the same angle at both ends.
  const float endHeading =
      headingDegrees.value_or(heading + 2 * DeltaAngle(heading, Degrees(std::atan2(chord.x, chord.z))));
  // An estimate of the curve's length: a turn of 90 degrees adds about 8 percent to the chord. The
  // quarter angle is at most 45 degrees, so the cosine cannot reach zero.
  const float span = engine::Length(Flat(chord)) / std::cos(Radians(DeltaAngle(heading, endHeading)) / 4);
  const Vec3 first = from + Along(heading) * (span / 3), second = target - Along(endHeading) * (span / 3);
  const int count = RowsFor(span);
  for (int i = 1; i <= count; ++i) {
    const float t = static_cast<float>(i) / count, u = 1 - t;
    Vec3 point = from * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + target * (t * t * t);
    // The handles are level and would flatten both ends, so the height runs evenly from start to
    // target instead. The style's slope plays no part here.
    point.y = Mix(from.y, target.y, t);
    Extend(point, 0);
  }
  heading = endHeading;
}

Trail::Trail(std::vector<TrailRow> sketched) : rows(std::move(sketched)) {
  // Puts the jump drops back before smoothing and takes them off after. Heights of 10, 10, 7, 7
  // with 3 m fallen become four tens, which smoothing leaves alone, and the edge comes back sharp.
  for (TrailRow& row : rows) row.center.y += row.fallen;
  Ease(rows, 4, [](TrailRow& row) -> float& { return row.center.y; });
  for (TrailRow& row : rows) row.center.y -= row.fallen;
  Ease(rows, 2, [](TrailRow& row) -> float& { return row.center.x; });
  Ease(rows, 2, [](TrailRow& row) -> float& { return row.center.z; });
  Ease(rows, 6, [](TrailRow& row) -> float& { return row.style.width; });

  const std::size_t last = rows.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    const Vec3 ahead = rows[std::min(i + 1, last)].center - rows[i ? i - 1 : 0].center;
    rows[i].right = Normalized(Cross(kUp, ahead));
  }
  for (std::size_t i = 1; i < last; ++i) {
    TrailRow& row = rows[i];
    // The rights of the two neighbours differ by the turn over 4 m. At a radius of 40 m that gives
    // about 0.025, and a tilt of -0.175: the right side, inside the bend, lies lower. The end rows
    // keep zero.
    row.curvature = Cross(rows[i - 1].right, rows[i + 1].right).y / (2 * kRowSpacing);
    row.tilt = -std::clamp(row.curvature * kTiltPerCurvature, -kSteepestTilt, kSteepestTilt) * row.style.bank;
  }
  Ease(rows, 5, [](TrailRow& row) -> float& { return row.tilt; });
}

const TrailRow& Trail::RowAt(float station) const {
  // Stops at the last row but one, because callers also read the row after it.
  return rows[std::clamp<int>(station / kRowSpacing, 0, rows.size() - 2)];
}

float Trail::HalfWidth(float station) const {
  const TrailRow* row = &RowAt(station);
  return Lerp(row[0].style.width, row[1].style.width, station / kRowSpacing - (row - rows.data())) / 2;
}

Vec3 Trail::Point(float station, float lateral) const {
  const TrailRow* row = &RowAt(station);
  const auto across = [lateral](const TrailRow& at) { return at.center + (at.right + kUp * at.tilt) * lateral; };
  return Mix(across(row[0]), across(row[1]), station / kRowSpacing - (row - rows.data()));
}

Vec3 Trail::GroundPoint(float station, float lateral) const {
  // Runs from 0 at the trail's edge to 1 at the verge's outer edge; squared, it leaves the trail
  // without a kink. A tilt of 0.175 lifts the outside by 1.075 m there, the inside by just 0.2 m.
  const float out = Clamp01((std::abs(lateral) - HalfWidth(station)) / kVergeWidth);
  const float tiltOutwards = RowAt(station).tilt * (lateral < 0 ? -1 : 1);
  return Point(station, lateral) + kUp * (out * out * (0.2f + kBermPerTilt * std::max(tiltOutwards, 0.0f)));
}

Quat Trail::Facing(float station) const { return LookRotation(Point(station + 1) - Point(station - 1)); }

Quat Trail::LevelFacing(float station) const {
  return LookRotation(ProjectOnPlane(Point(station + 1) - Point(station - 1), kUp));
}

TrailSpot Trail::Locate(Vec2 point) const {
  constexpr int kStride = 8;
  const int last = static_cast<int>(rows.size()) - 1;
  int nearest = 0;
  float least = INFINITY;
  const auto consider = [&](int i) {
    const Vec2 offset = point - Flat(rows[i].center);
    if (const float squared = glm::dot(offset, offset); squared < least) least = squared, nearest = i;
  };
  // Tries every eighth row, then all the rows around the best of them. On 1000 rows that is about
  // 140 distances instead of 1000.
  for (int i = 0; i <= last; i += kStride) consider(i);
  for (int i = std::max(nearest - kStride, 0), end = std::min(nearest + kStride, last); i <= end; ++i) consider(i);

  const TrailRow& row = rows[nearest];
  const Vec2 offset = point - Flat(row.center);
  // How far past the nearest row the point lies. Half a row is the most that can matter, as beyond
  // it the next row would be nearer.
  const float ahead = glm::dot(offset, Flat(Cross(row.right, kUp)));
  const float station = std::clamp(nearest * kRowSpacing + std::clamp(ahead, -1.0f, 1.0f), 0.0f, Length());
  // The last value uses the real distance to the centre line, not the lateral. A point 30 m
  // straight behind the start has a lateral of 0, yet lies 21.4 m beyond the verge of a 12 m
  // trail.
  return {station, glm::dot(offset, Flat(row.right)),
          engine::Length(point - Flat(Point(station))) - HalfWidth(station) - kVergeWidth};
}

}  // namespace content
