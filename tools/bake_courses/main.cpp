// Takes the picture of a course that the screens show: bake_courses COURSE FILE.png
#include "content/courses/course_pictures.h"
#include "content/effects/effects.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/run.h"

// The try block spans the whole function, so a StartupError from the window or the course ends in
// the same message and exit code as one thrown here.
int main(int count, char** arguments) try {
  using namespace engine;
  if (count != 3) throw StartupError("usage: bake_courses COURSE FILE.png");
  // Declared before the run, and so destroyed after it: the window outlasts everything the run
  // holds.
  const Window window({.offscreen = true});
  Run run;
  content::RegisterEffects();
  RunWide<Renderer>().quality = Renderer::kBestQuality;
  if (!WritePng(content::PhotographCourse(content::ReadCoursePlan(arguments[1])), arguments[2])) {
    throw StartupError(fmt::format("cannot write {}", arguments[2]));
  }
  // Errors that were only logged also fail the bake, even though the picture has been written.
  return LoggedErrorCount() > 0;
} catch (const engine::StartupError& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
