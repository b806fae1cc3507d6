// Pictures of the courses for the screens, drawn from the courses themselves.
#pragma once

#include <string>

#include "content/courses/course_plan.h"
#include "engine/render/image.h"

namespace content {

// The names of two sprites: a 16:9 view, and a square map with a white trail, a lime start and an orange goal.
inline std::string CoursePictureSprite(const std::string& course) { return "CoursePicture/" + course; }
inline std::string CourseOutlineSprite(const std::string& course) { return "CourseOutline/" + course; }
void RegisterCourseSprites(const std::string& course);

// Builds the course and photographs it from its postcard spot; needs a window. The build bakes these views, because
// making one takes as long as loading the course.
Image PhotographCourse(const CoursePlan& plan);

}  // namespace content
