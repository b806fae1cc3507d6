// The templates of those who race: "Prefabs/Rider/Rider_*" for the player and "Prefabs/AI/AI_*" for computer riders.
// They come undressed.
#pragma once

namespace content {

void RegisterRiderTemplates();

}  // namespace content
