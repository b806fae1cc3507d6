// A layer over the whole window with no popup's window on it: the screens' full-screen results and notices stand on
// it, over what lies below dimmed.
#pragma once

#include <string>

#include "content/theme/theme.h"

namespace content {

// Hidden at first, drawn at `order`, with a cover of `dimming` that takes every touch its contents leave.
Node& AddDimmedLayer(theme::NodeRef screen, std::string name, int order, Color dimming);

}  // namespace content
