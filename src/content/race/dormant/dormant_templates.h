// The templates of what a race holds but never shows: the hidden runners and the ghost marker.
#pragma once

namespace content {

void RegisterDormantRaceTemplates();

}  // namespace content
