#include "game/race/camera/lane_measure.h"

#include "engine/scene/run.h"

namespace game {
namespace {

// No bike covers this many metres in a frame: it has been put somewhere else.
constexpr float kLeapDistance = 3;
// Lanes that part round an island head up to twenty degrees apart. Swung across in this time, the picture turns no
// harder than the rig alone does in a bend.
constexpr float kLaneShiftSeconds = 1;

}  // namespace

void LaneMeasure::Progress_Follow(const WaypointCircuit& lane, Vec3 position) {
  const bool leapt = !place.lane || Distance(lastPosition, position) > kLeapDistance;
  lastPosition = position;
  if (leapt) {
    place = {lane, lane.Locate(position)};
    shift = 1;
    return;
  }
  // One change of lane at a time, so that the heading never jumps from the middle of one shift to the start of another.
  if (place.lane.Get() != &lane && shift >= 1) {
    leftPlace = std::exchange(place, {lane, lane.Locate(position)});
    shift = 0;
  }
  place.along = place.lane->LocateFrom(place.along, position);
  if (shift < 1 && leftPlace.lane) {
    leftPlace.along = leftPlace.lane->LocateFrom(leftPlace.along, position);
    shift = MoveTowards(shift, 1, DeltaTime() / kLaneShiftSeconds);
  } else {
    shift = 1;
  }
}

float LaneMeasure::Get_Heading(const Place& place, float ahead) {
  const Vec3 way = place.lane->PointAt(place.along + ahead).position - place.lane->PointAt(place.along).position;
  return Degrees(std::atan2(way.x, way.z));
}

float LaneMeasure::Get_WayHeading(float ahead) const {
  const float heading = Get_Heading(place, ahead);
  return shift < 1 ? LerpAngle(Get_Heading(leftPlace, ahead), heading, SmoothStep(0, 1, shift)) : heading;
}

}  // namespace game
