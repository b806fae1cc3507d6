// What makes a trail a race course, derived from its plan: arches, arrows, flags, tape, ramps and bridge works.
#pragma once

#include "content/courses/batches.h"
#include "content/courses/shade_map.h"

namespace content {

std::vector<Placed> RaceFurniture(const CoursePlan& plan);
// The pieces that are cut to fit the trail.
void AddFittedFurniture(const CoursePlan& plan, const Landscape& land, const ShadeMap& shade, Batches& batches);

// On a ramp's deck, `share` of the way from its foot to its lip.
Vec3 RampPoint(const Trail& trail, const Ramp& ramp, float share, float lateral);

}  // namespace content
