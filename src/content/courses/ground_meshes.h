// Paints the ground of a course: land, water and the trail itself.
#pragma once

#include "content/courses/batches.h"
#include "content/courses/shade_map.h"

namespace content {

// The colour of open ground at a point of the plan.
Color GroundColor(const Look& look, Vec2 point);

void AddLandMeshes(const Look& look, const Landscape& land, const ShadeMap& shade, Batches& batches);
void AddTrailMeshes(const CoursePlan& plan, const ShadeMap& shade, Batches& batches);

}  // namespace content
