// The rider's stats as gauges, for the race set-up, the inventory and the profile.
#pragma once

#include "content/theme/theme.h"
#include "game/common/gage_stat_info.h"

namespace content {

// The sprite of a CHAR_STAT.
std::string StatIcon(int stat);

// An icon, the stat's name and value, and the three bars below them. About 64 high.
game::GageStatInfo& AddStatGauge(theme::NodeRef parent, theme::Spot spot, int stat);
// All six, filling the spot row by row. Call Refresh_All on each.
std::vector<Handle<game::GageStatInfo>> AddStatGauges(theme::NodeRef parent, theme::Spot spot, int columns = 1);
// Says which colour is the rider's, the clothes' and the bike's.
void AddStatLegend(theme::NodeRef parent, theme::Spot spot);

}  // namespace content
