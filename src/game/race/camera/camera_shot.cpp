/*
 * Reads the camera shots from a data file into one list by name, and plays them. ShotState turns
 * the state's normalized time into seconds, finds the take that is due, samples its eye and look
 * curves and places the camera either beside the trail or around the racer. ClearOfGround and
 * FitLens then correct the height and the lens, as they also do for the camera that follows.
 */
#include "game/race/camera/camera_shot.h"

#include <map>

#include "engine/animation/animator.h"
#include "engine/core/data_file.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/ui/widget.h"
#include "game/race/camera/camera_rig.h"
#include "game/race/course/course_map_info.h"
#include "game/race/racer.h"

namespace game {
namespace {

constexpr float kGroundClearance = 0.5f;
// Low enough to pass under gates and bridges.
constexpr float kGroundProbeHeight = 2;
// The stretch of trail over which its corners are rounded off, each way.
constexpr float kTrailSmoothing = 8;
// Metres to the side within which a wall counts, and the degrees of swing for one that touches the
// racer.
constexpr float kWallReach = 4, kMostSwing = 60;

struct ShotList {
  ShotList() {
    Shot* shot = nullptr;
    for (DataLine& line : ReadDataLines("cameras/race.shots")) {
      if (line.Accept("shot")) {
        // A name given twice goes on with the same shot and adds to its takes. The map's entries
        // do not move as it grows, so this pointer and the references that Named returns stay
        // good.
        shot = &byName[line.Word()];
        shot->loops = line.Accept("loop");
      } else if (shot && line.Accept("take")) {
        Shot::Take& take = shot->takes.emplace_back();
        take.followsTrail = !line.Accept("rider") && line.Accept("trail");
        if (take.followsTrail) take.trailShare = line.Number();
      } else if (shot && !shot->takes.empty()) {
        ReadKey(line, shot->takes.back());
      }
      line.ExpectEnd();
    }
  }

  static void ReadKey(DataLine& line, Shot::Take& take) {
    const float time = line.Number();
    const Vec3 eye = line.Vector();
    const Vec3 look = line.Vector();
    // A flight is cut into and out of at full speed.
    const KeyEase ease = take.followsTrail && take.trailShare > 0 ? KeyEase::Linear : KeyEase::Smooth;
    // The lens is the last number on the line and is read only here, after the time, the eye and
    // the look, so the order of these reads is the file's format.
    take.eye.keys.push_back({time, Vec4(eye, line.Number()), ease});
    take.look.keys.push_back({time, Vec4(look, 0), ease});
    take.eye.Smooth(false);
    take.look.Smooth(false);
  }

  std::map<std::string, Shot> byName;
};

// `offset` is to the side, up and along the trail.
Vec3 BesideTrail(const CourseMapInfo& course, float start, Vec3 offset) {
  const float along = start + offset.z;
  const Vec3 before = course.Get_TrailPoint(along - kTrailSmoothing);
  const Vec3 after = course.Get_TrailPoint(along + kTrailSmoothing);
  // Averaging three points cuts the corner at a bend and changes nothing on an even straight. With
  // a start of 200 and an offset of 10 along the trail, they lie at 202, 210 and 218 metres.
  const Vec3 middle = (before + course.Get_TrailPoint(along) + after) / 3.0f;
  return middle + Normalized(Cross(kUp, after - before)) * offset.x + kUp * offset.y;
}

// The degrees by which to swing a shot so that it sees a racer who has stopped at a wall from the open side.
float SwingFromWalls(Vec3 racer, Vec3 right) {
  float swing = 0;
  for (const float side : {-1.0f, 1.0f}) {
    const auto wall = Raycast({racer + kUp, right * side}, kWallReach, {.bodies = false});
    // The nearer the wall, the harder the push away from it. A wall 1 metre to the left gives +45
    // degrees and one 3 metres to the right gives -15, so together 30; walls equally near on both
    // sides cancel out.
    if (wall) swing -= side * kMostSwing * (1 - wall->distance / kWallReach);
  }
  return swing;
}

}  // namespace

const Shot& Shot::Named(const std::string& name) {
  const auto& shots = RunWide<ShotList>().byName;
  const auto found = shots.find(name);
  if (found == shots.end()) throw StartupError("no camera shot " + name);
  return found->second;
}

float Shot::Length() const {
  float length = 0;
  for (const Take& take : takes) length += take.Length();
  return length;
}

float FitLens(float degrees) {
  // The tangent of the half angle grows with the visible height, not the angle itself: on a canvas
  // twice as tall as the design, 60 degrees become about 98.
  return 2 * Degrees(std::atan(std::tan(Radians(degrees / 2)) * VisibleCanvasSize().y / kCanvasSize.y));
}

Vec3 ClearOfGround(Vec3 eye) {
  const Ray down{eye + kUp * kGroundProbeHeight, -kUp};
  const auto ground = Raycast(down, kGroundProbeHeight + kGroundClearance, {.bodies = false});
  // The ray runs from 2 metres above the eye to 0.5 below it. An eye 0.2 metres above the ground
  // is raised to 0.5, while one at 1 metre is left alone. Surfaces steeper than 60 degrees do not
  // count as ground.
  return ground && ground->normal.y > 0.5f ? ground->point + kUp * kGroundClearance : eye;
}

void ShotState::OnUpdate(Animator& animator, const StateInfo& state) {
  Node& camera = animator.GetNode();
  const CamBasePos& rig = *camera.GetInParents<CamBasePos>();
  const CourseMapInfo* course = CourseMapInfo::Instance();
  if (!course || !rig.Get_Target()) return;

  float time = (shot.loops ? Repeat(state.normalizedTime, 1) : state.normalizedTime) * shot.Length();
  auto take = shot.takes.begin();
  // Key times count from the start of their own take. With takes of 3 and 4 seconds, a normalized
  // time of 0.5 is 3.5 seconds in, so the second take plays at 0.5. The last take is never left,
  // even when the time runs past its end.
  for (; take + 1 != shot.takes.end() && time >= take->Length(); ++take) time -= take->Length();
  const Vec4 eye = take->eye.At(time);
  const Vec3 look(take->look.At(time));

  if (take->followsTrail) {
    const float start = take->trailShare * course->Get_TrailLength();
    camera.SetPosition(ClearOfGround(BesideTrail(*course, start, Vec3(eye))));
    camera.LookAt(BesideTrail(*course, start, look));
  } else {
    const Vec3 racer = rig.Get_Target()->Position();
    const Vec3 forward = rig.GetNode().Forward();
    const bool hasStopped = rig.Get_Target()->Get<Racer>()->goalIn;
    // In a take around the racer the eye's numbers are not metres along the trail: x is degrees
    // around him from the rig's heading, with 0 in front and 180 behind, y is the height and z the
    // distance.
    const float around = eye.x + (hasStopped ? SwingFromWalls(racer, rig.GetNode().Right()) : 0);
    const Vec3 outwards = rig.GetNode().Rotation() * (AngleAxis(around, kUp) * kForward);
    camera.SetPosition(ClearOfGround(racer + outwards * eye.z + kUp * eye.y));
    camera.LookAt(racer + Cross(outwards, kUp) * look.x + kUp * look.y + forward * look.z);
  }
  camera.Get<Camera>()->fieldOfView = FitLens(eye.w);
}

}  // namespace game
