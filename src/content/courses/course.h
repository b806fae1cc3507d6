// Builds courses from their files in assets/courses/. docs/courses.md tells how.
#pragma once

#include "content/courses/course_plan.h"

namespace engine {
class Node;
}

namespace content {

// All of a course, as the child "Course" of `parent`. The plan's named triggers are the children of its "Triggers".
Node& BuildCourse(Node& parent, const CoursePlan& plan);

// A scene and two sprites for each course file, by the file's name. A scene registered later may take the place of one.
void RegisterCourses();

}  // namespace content
