// Every part that can be put on a rider's skeleton, as a template under the name that the tables use.
#pragma once

#include <string>
#include <string_view>

namespace content {

// The template of the model "Jersey_Tee_Marie".
std::string PartPath(std::string_view model);
void RegisterPartModels();

}  // namespace content
