// What is written on a drawn key: the HUD's key caps, the help's key rows and the tutor's keys share the rule for it.
#pragma once

#include <string>

#include "content/theme/theme.h"

namespace content {

// On an arrow key the legend names its sprite, such as "ArrowLeft"; on any other key it is the text itself.
bool IsArrowKey(const std::string& legend);
// The legend in the middle of a key's face at `at`: an arrow `arrowSize` wide, or text in `style` at most `textWidth`.
void AddKeyLegend(theme::NodeRef face, Vec2 at, const std::string& legend, float arrowSize, float textWidth,
                  theme::TextStyle style);

}  // namespace content
