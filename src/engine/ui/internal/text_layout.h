// From marked-up text to placed glyphs: colours, fonts, shaping, line breaks and shrinking to fit.
#pragma once

#include "engine/ui/internal/fonts.h"

namespace engine {

struct PlacedGlyph {
  Face face;
  unsigned index;
  // On the baseline, from the box's bottom left corner.
  Vec2 pen;
  // Empty takes the label's.
  std::optional<Color> color;
};

struct TextLayout {
  // What it was made for; `format.hanForms` is always set.
  TextFormat format;
  Vec2 box;

  std::vector<PlacedGlyph> glyphs;
  Rect bounds;
  float fontSize = 0;
  int lineCount = 0;
  bool clipped = false;
  // The text has changed since.
  bool stale = false;
};

// Reuses the memory that `layout` has, so that a running clock takes none from the heap.
void LayOutText(std::string_view text, const TextFormat& format, Vec2 box, TextLayout& layout);
// The first character that no font has.
std::optional<char32_t> FindMissingGlyph(std::string_view text);

}  // namespace engine
