// The two places in which consumables are chosen for the next race.
#pragma once

#include "content/theme/theme.h"

namespace content {

// The inventory's page, 1080 by 580.
Node& AddConsumablePage(theme::NodeRef parent, theme::Spot spot);

// The race set-up's popup, hidden at first.
Node& AddConsumableChooser(theme::NodeRef parent, Handler onClose);
// The two chosen items as one button, 280 by 112.
Button& AddConsumableSlots(theme::NodeRef parent, theme::Spot spot, Handler onTap);

}  // namespace content
