// The templates of those who race: "Prefabs/Rider/Rider_*" for the player and "Prefabs/AI/AI_*" for computer riders.
// They come undressed.
#pragma once

#include "engine/scene/node.h"

namespace content {

// A child that notices rank markers, save points and reset planes.
Node& AddCourseSensors(Node& racer, const char* name);

void RegisterRiderTemplates();

}  // namespace content
