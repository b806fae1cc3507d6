// Every part that can be put on a rider's skeleton, as a template under the name that the tables use.
#pragma once

#include <string>
#include <string_view>

#include "content/models/people/body.h"

namespace content {

// The template of the model "Jersey_Tee_Marie".
std::string PartPath(std::string_view model);
// The garment "Jersey_Tee" on any body; empty for an unknown one.
Shape RaceWear(std::string_view name, const Physique& body);
void RegisterPartModels();

}  // namespace content
