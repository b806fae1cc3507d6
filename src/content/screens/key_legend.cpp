// The legend of a drawn key.
#include "content/screens/key_legend.h"

namespace content {

using namespace theme;

// An empty legend counts as text. A word that merely begins with "Arrow" is taken for a sprite's
// name and can't be written out.
bool IsArrowKey(const std::string& legend) { return legend.starts_with("Arrow"); }

void AddKeyLegend(NodeRef face, Vec2 at, const std::string& legend, float arrowSize, float textWidth, TextStyle style) {
  if (IsArrowKey(legend)) {
    AddImage(face, {at.x, at.y, arrowSize}, legend, kInk);
  } else {
    AddText(face, {at.x, at.y, textWidth}, legend, style);
  }
}

}  // namespace content
