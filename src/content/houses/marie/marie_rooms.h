// Marie's home room, which she shares with her cat, and the studio in which she makes dresses.
#pragma once

#include "content/houses/kit/prop.h"

namespace content::marie {

void FurnishHome(Room& room);
void RegisterHomeProps();
void FurnishStudio(Room& room);
void RegisterStudioProps();

}  // namespace content::marie
