// Courses: what a rider sees along the trail, and the lie of the land from above. Also the props that stand on them.
#include "content/courses/course.h"
#include "content/courses/course_pictures.h"
#include "content/courses/props/props.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "gallery/kind.h"
#include "gallery/studio.h"

namespace gallery {
namespace {

using namespace content;

// --times counts at this speed.
constexpr float kRidingSpeed = 20;
// Used when --times is empty.
constexpr int kUsualStops = 8;

// About where the race's camera is when the rider passes the station.
void PlaceSaddleCamera(Camera& camera, const Trail& trail, float station) {
  // The camera sits 4.5 m behind the station and looks at a point 6 m ahead of it. Both points
  // come from the trail, so the view turns with its bends.
  camera.fieldOfView = 52;
  camera.GetNode().SetPosition(trail.Point(station - 4.5f) + kUp * 2.2f);
  camera.GetNode().LookAt(trail.Point(station + 6) + kUp * 1.2f);
}

// Builds the course once and moves a single camera along it. The picture from above comes last
// because it changes the camera's lens and lighting and hides the horizon, which would spoil the
// views from the saddle.
void DrawCourse(const std::string& name, const Options& options, Sheet& sheet) {
  const CoursePlan plan = ReadCoursePlan(name);
  const Trail& trail = plan.trail;
  BuildCourse(CreateNode(name), plan);
  Node& eye = CreateNode("Eye");
  Camera& camera = eye.Add<Camera>();
  Renderer& renderer = RunWide<Renderer>();
  // Lets 0.3 s pass after the camera has moved, then takes a 16:9 picture from the cell's width
  // alone: 320 gives 320x180. The renderer's counts are read afterwards, so they belong to this
  // picture.
  const auto shoot = [&](const std::string& caption) {
    Run::Current().StepSeconds(0.3f);
    Image picture = renderer.Photograph(camera, options.cell.x, options.cell.x * 9 / 16);
    sheet.Add(fmt::format("{} ({} in {})", caption, renderer.stats.triangles, renderer.stats.draws),
              std::move(picture));
  };

  std::vector<float> stations;
  // A time of 3 means 60 m past the start; times beyond the finish stay at the goal.
  for (const float time : options.times) stations.push_back(std::min(plan.start + time * kRidingSpeed, plan.goal));
  // Without times, the stops spread evenly from the start to 20 m before the goal. From 0 to a
  // goal at 720 they are 100 m apart, the last at 700.
  for (int i = 0; options.times.empty() && i < kUsualStops; ++i)
    stations.push_back(Mix(plan.start, plan.goal - 20, i / (kUsualStops - 1.0f)));

  for (const float station : stations) {
    PlaceSaddleCamera(camera, trail, station);
    shoot(fmt::format("{} {:.0f} m", name, station - plan.start));
  }
  if (!options.times.empty()) return;

  Bounds bounds;
  for (const TrailRow& row : trail.Rows()) bounds.Include(row.center);
  const Vec3 fall = trail.Point(plan.goal) - trail.Point(plan.start);
  // Looks steeply down, with the heading from start to goal turned by 90 degrees, so the course
  // runs across the picture and not away from the camera.
  eye.SetEuler({60, Degrees(std::atan2(fall.x, fall.z)) - 90, 0});
  camera.fieldOfView = 25;
  camera.Frame(bounds, 16.0f / 9);
  camera.lighting = plan.look.lighting;
  // The lighting must be set before this line changes it. Fog and far clip move out together, so
  // that the distant land is neither fogged nor cut off.
  camera.lighting->fogStart = camera.lighting->fogEnd = camera.farClip = 5000;

  FindNode("Horizon")->SetActive(false);
  sheet.Add(fmt::format("{:.0f} m long, {:.0f} m down", plan.goal - plan.start, bounds.Size().y),
            renderer.Photograph(camera, options.cell.x, options.cell.x * 9 / 16));
}

void DrawPostcard(const std::string& name, const Options& options, Sheet& sheet) {
  // Halved until less than two cells wide: with cells of 320, a width of 1280 goes to 640 and then
  // to 320.
  Image picture = PhotographCourse(ReadCoursePlan(name));
  while (picture.width >= 2 * options.cell.x) picture = picture.Halved();
  sheet.Add(name, std::move(picture));
}

std::vector<std::string> PropNames() {
  std::vector<std::string> names;
  for (const PropKind* kind : AllPropKinds()) names.emplace_back(kind->name);
  return names;
}

void DrawProp(const std::string& name, const Options& options, Sheet& sheet) {
  Random random;
  Node& node = CreateNode(name);
  // Every prop wears the colours of Course_0, whichever course it stands on.
  node.Add<MeshRenderer>(FindPropKind(name)->make(random, true).ToMesh(),
                         Material{.palette = ReadCoursePlan("Course_0").look.palette});
  AddViews(node, name, options, sheet);
}

const KindEntry kCourse({"course", "a course from the saddle (--times in seconds of riding) and from above",
                         CourseNames, DrawCourse});
const KindEntry kPostcard({"postcard", "the picture of a course that the screens show", CourseNames, DrawPostcard});
const KindEntry kProp({"prop", "a prop of the courses", PropNames, DrawProp});

}  // namespace
}  // namespace gallery
