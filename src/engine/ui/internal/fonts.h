// The font files: which one has a character, how a run of text is shaped, and glyphs as pixels. A file is opened when
// its first character is needed, and stays open for the process.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/label.h"

namespace engine {

// The first three follow Font, the Han faces follow HanForms.
enum class Face : std::uint8_t {
  Body,
  Bold,
  Display,
  HanSimplified,
  HanTraditional,
  HanJapanese,
  HanKorean,
  Thai,
  Symbols,
  Icons
};

// Empty when no font has the character.
std::optional<Face> FaceFor(char32_t character, Font font, HanForms forms);
unsigned GlyphIndex(Face face, char32_t character);

// Lengths are in ems.
struct ShapedGlyph {
  Face face;
  unsigned index;
  // The first character that the glyph stands for.
  int character;
  float advance;
  Vec2 offset;
};

// Appends the glyphs of text[begin, end).
void Shape(Face face, std::span<const char32_t> text, int begin, int end, std::vector<ShapedGlyph>& glyphs);

struct GlyphLook {
  Face face;
  unsigned index;
  // All in pixels.
  float size;
  float outline = 0;
  float shiftX = 0;
  // Leans an upright face, to go with the display font.
  bool oblique = false;
};

struct GlyphBitmap {
  int width = 0, height = 0;
  // From the pen to the top left corner, y up.
  int left = 0, top = 0;
  std::vector<std::uint8_t> coverage;
};

GlyphBitmap RasterizeGlyph(const GlyphLook& look);

}  // namespace engine
