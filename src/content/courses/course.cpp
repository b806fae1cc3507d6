/*
 * Turns a course plan into nodes, and registers a scene and sprites for each course name. Static
 * geometry is gathered in batches first and becomes renderers in one go, while colliders, markers
 * and crowds are added to the course directly.
 */
#include "content/courses/course.h"

#include <memory>

#include "content/courses/course_pictures.h"
#include "content/courses/crowds.h"
#include "content/courses/ground_meshes.h"
#include "content/courses/horizon.h"
#include "content/courses/race_furniture.h"
#include "content/courses/race_parts.h"
#include "content/courses/scenery.h"
#include "engine/scene/scenes.h"

namespace content {

Node& BuildCourse(Node& parent, const CoursePlan& plan) {
  const BuildScope scope;
  Node& course = parent.AddChild("Course");
  const Landscape land(plan);
  const Scenery scenery(plan, land);
  ShadeMap shade(land, plan.look.lighting);
  // Must come before the mesh builders below, which are all given this shade map.
  scenery.CastShadows(shade);

  Batches batches;
  AddLandMeshes(plan.look, land, shade, batches);
  AddTrailMeshes(plan, shade, batches);
  AddFittedFurniture(plan, land, shade, batches);
  scenery.AddMeshes(shade, batches);
  // Empties the batches, so every mesh has to be added before this.
  batches.MoveInto(course.AddChild("Scenery"));
  course.Add<Atmosphere>(plan.look.lighting);
  AddHorizon(course, plan.look, static_cast<int>(plan.goal));

  AddColliders(course, plan);
  AddMarkers(course, plan);
  AddCrowds(course, plan, land);
  return course;
}

void RegisterCourses() {
  for (const std::string& name : CourseNames()) {
    // Read now, so that a damaged course stops the start as a damaged table does, not a race half built.
    auto plan = std::make_shared<const CoursePlan>(ReadCoursePlan(name));
    // The scene's builder shares ownership of the plan, which therefore outlives this loop and
    // serves every load.
    RegisterScene(name, [plan](Node& root) { BuildCourse(root, *plan); });
    RegisterCourseSprites(name);
  }
}

}  // namespace content
