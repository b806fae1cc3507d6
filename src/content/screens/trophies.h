// The grand prix's prizes. Leagues count from 1 (Amateur I) to 10 (Grand Master).
#pragma once

#include "engine/core/color.h"

namespace content {

Color LeagueColor(int league);
// The sprites "Icon_<league>_Trophy" and "Icon_<league>_Gold", "_Silver", "_Bronze" and "_Disable", photographed
// from models.
void RegisterTrophies();

}  // namespace content
