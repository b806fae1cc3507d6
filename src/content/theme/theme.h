// All of the theme, for a file that builds a screen. See docs/interface.md.
#pragma once

#include "content/theme/frames.h"

namespace content::theme {

// Templates under "Theme/" that show every piece, for the gallery and the benchmarks.
void RegisterSamples();

}  // namespace content::theme
