// Takes the pictures of a node for the sheet.
#pragma once

#include "engine/core/shapes.h"
#include "engine/scene/node.h"
#include "gallery/options.h"
#include "gallery/sheet.h"

namespace gallery {

// One cell for each of the options' views, framing `bounds` or else the node's meshes. Without an atmosphere in the
// scene the light moves with the camera.
void AddViews(Node& node, const std::string& caption, const Options& options, Sheet& sheet, Bounds bounds = {});

// Steps the run to each of the options' times, or else of `usualTimes`, and calls `draw` with a caption for the moment.
void AtEachTime(const std::string& name, const Options& options, const std::vector<float>& usualTimes,
                const std::function<void(const std::string& caption)>& draw);

}  // namespace gallery
