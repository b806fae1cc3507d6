/*
 * Turns a string with colour tags into glyphs placed in a box. The text is decoded and shaped
 * once, in ems, and the same glyphs are then wrapped at ever smaller sizes until they fit, since
 * ems do not depend on the size. The chosen lines are finally aligned and scaled. Colours and
 * breaks are kept per character, and a glyph reaches them through its character index.
 */
#include "engine/ui/internal/text_layout.h"

#include <thai/thwbrk.h>

#include <charconv>

namespace engine {
namespace {

// Half the height of a capital, in ems: lines are centred on their capitals.
constexpr float kHalfCapital = 0.355f;
// Thai stacks marks above and below its letters.
constexpr float kThaiLineSpacing = 1.15f;
// The share of the full size taken off for each try: 50 goes to 48, then 46.
constexpr float kShrinkStep = 0.04f;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr std::u32string_view kNeverStartsLine =
    U"、。，．：；！？）」』】》〉・ー…～ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;!?)%";
constexpr std::u32string_view kNeverEndsLine = U"（「『【《〈(";

// Decodes one UTF-8 character from a text that must not be empty. A stray continuation byte, or a
// sequence cut off by the end, gives the replacement and takes a single byte, so reading always
// moves on.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (length == 0 || length > text.size()) {
    text.remove_prefix(1);
    return kReplacement;
  }
  // The shift leaves the lead byte's own bits: 0x0F for three bytes, so E0 B8 81 becomes 0xE01.
  char32_t character = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) character = character << 6 | (text[i] & 0x3F);
  text.remove_prefix(length);
  return character;
}

// Takes a colour tag off the front of `text`, if there is one, and applies it to the stack of open colours.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
  if (text.front() != '[') return false;
  // The longest tag has eight digits, which puts its bracket at index 9.
  const std::size_t close = text.substr(0, 10).find(']');
  std::uint32_t hex = 0;
  if (text.starts_with("[-]")) {
    if (!open.empty()) open.pop_back();
  } else if ((close == 7 || close == 9) && std::from_chars(&text[1], &text[close], hex, 16).ptr == &text[close]) {
    open.push_back(close == 7 ? Rgb(hex) : Rgb(hex >> 8, (hex & 255) / 255.0f));
  } else {
    return false;
  }
  text.remove_prefix(close + 1);
  return true;
}

bool IsThai(char32_t c) { return c >= 0xE00 && c <= 0xE7F; }
// Korean is left out: it breaks at spaces.
bool IsIdeographic(char32_t c) { return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }
bool IsBlank(char32_t c) { return c == ' ' || c == '\n' || c == kZeroWidthSpace; }

// For each character, whether a line may start with it.
void FindBreaks(const std::u32string& text, std::vector<bool>& breaks) {
  breaks.assign(text.size(), false);
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char32_t before = text[i - 1], here = text[i];
    // A blank cannot start a line, so blanks stay at the end of the line before.
    breaks[i] = (IsBlank(before) || before == '-' || IsIdeographic(before) || IsIdeographic(here)) && !IsBlank(here) &&
                kNeverStartsLine.find(here) == text.npos && kNeverEndsLine.find(before) == text.npos;
  }
  if (std::any_of(text.begin(), text.end(), IsThai)) {
    static const std::unique_ptr<ThBrk, void (*)(ThBrk*)> dictionary(th_brk_new(nullptr), th_brk_delete);
    // One wide character for each of ours, so the positions found can be used as they are.
    const std::wstring wide(text.begin(), text.end());
    std::vector<int> found(text.size());
    // Cut to the number found, with a negative count taken as none.
    found.resize(std::max(0, th_brk_wc_find_breaks(dictionary.get(), wide.c_str(), found.data(), found.size())));
    for (const std::size_t at : found) {
      // The dictionary only decides at Thai characters; elsewhere the rules above stand.
      if (at < text.size() && IsThai(text[at])) breaks[at] = true;
    }
  }
}

struct Line {
  // Glyphs, without the blanks at the end.
  int begin, end;
  // In ems. Blanks inside the line count, those at its end do not.
  float width;
};

// One text on its way to a layout. Read fills everything but the lines, after which Wrap can be
// called again and again with a different room.
class ShapedText {
 public:
  void Read(std::string_view text, const TextFormat& format) {
    characters.clear();
    colors.clear();
    glyphs.clear();
    for (std::vector<Color> open; !text.empty();) {
      if (TakeTag(text, open)) continue;
      const char32_t character = TakeCharacter(text);
      if (character == '\r') continue;
      // Exactly one colour goes with each character kept, so both share an index.
      characters += character == '\t' ? ' ' : character;
      colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
    }
    FindBreaks(characters, breaks);
    lineSpacing =
        format.lineSpacing * (std::any_of(characters.begin(), characters.end(), IsThai) ? kThaiLineSpacing : 1);

    const auto faceAt = [&](int i) {
      // Other blanks are looked up as a space, so a newline does not count as a character without
      // a font.
      const char32_t character = IsBlank(characters[i]) ? ' ' : characters[i];
      return FaceFor(character, format.font, *format.hanForms).value_or(Face::Body);
    };
    const int count = static_cast<int>(characters.size());
    // Splits the text into runs of one face, and the glyphs of all runs end up in one list.
    for (int begin = 0, end = 0; begin < count; begin = end) {
      const Face face = faceAt(begin);
      while (++end < count && faceAt(end) == face) continue;
      Shape(face, characters, begin, end, glyphs);
    }
  }

  char32_t CharacterOf(int glyph) const { return characters[glyphs[glyph].character]; }

  // `room` is in ems. A word that is too long for it sticks out, unless `splitWords`.
  void Wrap(float room, bool splitWords) {
    lines.clear();
    const int count = static_cast<int>(glyphs.size());
    for (int begin = 0; begin < count;) {
      // `line` grows with each visible glyph. `atBreak` is a copy from the last place where it may
      // end, and `afterBreak` is the glyph that would start the next one.
      Line line{begin, begin, 0}, atBreak = line;
      int next = begin, afterBreak = begin;
      bool sawWordBreak = false;
      for (float pen = 0; next < count; ++next) {
        // The newline is stepped over, so one at the very end of the text adds no empty line.
        if (CharacterOf(next) == '\n') {
          ++next;
          break;
        }
        // Glyphs of the same character, such as a letter and its mark, are never torn apart.
        const bool startsCluster = next > begin && glyphs[next].character != glyphs[next - 1].character;
        sawWordBreak |= startsCluster && breaks[glyphs[next].character];
        // With `splitWords` any character may start a line until a real break turns up, so only a
        // word too long for a whole line is split.
        if (startsCluster && (breaks[glyphs[next].character] || (splitWords && !sawWordBreak))) {
          atBreak = line;
          afterBreak = next;
        }
        pen += glyphs[next].advance;
        if (IsBlank(CharacterOf(next))) continue;
        // Goes back to the last break. With a room of 4 and glyphs of 1 em, the d of "ab cd"
        // brings the pen to 5, so the line becomes "ab" with a width of 2 and the next starts at
        // c.
        if (pen > room && afterBreak > begin) {
          line = atBreak;
          next = afterBreak;
          break;
        }
        line = {begin, next + 1, pen};
      }
      lines.push_back(line);
      begin = next;
    }
  }

  float lineSpacing = 1;
  std::u32string characters;
  std::vector<std::optional<Color>> colors;
  std::vector<bool> breaks;
  std::vector<ShapedGlyph> glyphs;
  std::vector<Line> lines;
};

// In ems.
Vec2 Extent(const std::vector<Line>& lines, float lineSpacing) {
  // The first line is one em high and each further one adds the spacing: three lines at 1.2 make
  // 3.4.
  Vec2 extent(0, lines.empty() ? 0 : 1 + (lines.size() - 1) * lineSpacing);
  for (const Line& line : lines) extent.x = std::max(extent.x, line.width);
  return extent;
}

// Picks the largest size at which the text fits, and leaves it wrapped for that size.
void Fit(ShapedText& shaped, TextLayout& layout) {
  constexpr float kEndless = 1e9f;
  const TextFormat& format = layout.format;
  // A side of zero or less sets no limit.
  const Vec2 limit(layout.box.x > 0 ? layout.box.x : kEndless, layout.box.y > 0 ? layout.box.y : kEndless);
  const auto fits = [&](float scale, bool wraps, bool splitWords) {
    layout.fontSize = format.fontSize * scale;
    // The half unit keeps rounding from rejecting a box that was made to measure.
    const Vec2 room = (limit + 0.5f) / layout.fontSize;
    shaped.Wrap(wraps ? room.x : kEndless, splitWords);
    const Vec2 extent = Extent(shaped.lines, shaped.lineSpacing);
    return extent.x <= room.x && extent.y <= room.y;
  };
  // The smallest scale is tried separately, so that it is met exactly: with a minimum of 0.9 the
  // tries are 1, 0.96, 0.92 and 0.9. Each try leaves its size and lines behind, so the last one
  // made is the result.
  for (float scale = 1; scale > format.minScale; scale -= kShrinkStep) {
    if (fits(scale, format.wraps, false)) return;
  }
  if (fits(format.minScale, format.wraps, false)) return;
  layout.clipped = !fits(format.minScale, format.wraps, true);
  // A box made for one line looks better overflowing sideways than onto its neighbours.
  if (layout.clipped && limit.y < layout.fontSize * (1 + shaped.lineSpacing)) fits(format.minScale, false, false);
}

}  // namespace

void LayOutText(std::string_view text, const TextFormat& format, Vec2 box, TextLayout& layout) {
  // The list is moved out and back in, which resets all else but keeps its memory.
  layout.glyphs.clear();
  layout = {format, box, std::move(layout.glyphs)};
  // Working room, kept from one text to the next.
  static ShapedText shaped;
  shaped.Read(text, format);
  Fit(shaped, layout);
  const std::vector<Line>& lines = shaped.lines;
  const float em = layout.fontSize;
  const float across = static_cast<int>(format.align) * 0.5f;
  const Vec2 extent = Extent(lines, shaped.lineSpacing) * em;
  // The free room is shared out by alignment. As y goes up, a vertical value of 0 has to give the
  // full share to put the text at the top.
  const Vec2 corner = (box - extent) * Vec2(across, 1 - static_cast<int>(format.verticalAlign) * 0.5f);
  layout.bounds = {corner, corner + extent};
  layout.lineCount = static_cast<int>(lines.size());

  // Half an em down is the middle of the line, and the baseline lies half a capital below it: 85.5
  // under the top at a size of 100.
  float baseline = layout.bounds.max.y - (0.5f + kHalfCapital) * em;
  for (const Line& line : lines) {
    // Each line is aligned by its own width, not by that of the widest.
    Vec2 pen((box.x - line.width * em) * across, baseline);
    for (int i = line.begin; i < line.end; ++i) {
      const ShapedGlyph& glyph = shaped.glyphs[i];
      if (!IsBlank(shaped.CharacterOf(i))) {
        layout.glyphs.push_back({glyph.face, glyph.index, pen + glyph.offset * em, shaped.colors[glyph.character]});
      }
      // Blanks are not placed, but still move the pen.
      pen.x += glyph.advance * em;
    }
    baseline -= shaped.lineSpacing * em;
  }
}

std::optional<char32_t> FindMissingGlyph(std::string_view text) {
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    // Nothing below 0x7F is looked up. A malformed byte is reported as the replacement character.
    if (character < 0x7F || IsBlank(character)) continue;
    if (character == kReplacement || !FaceFor(character, Font::Bold, HanForms::Simplified)) return character;
  }
  return std::nullopt;
}

std::string StripMarkup(std::string_view text) {
  std::string plain;
  for (std::vector<Color> open; !text.empty();) {
    if (TakeTag(text, open)) continue;
    // Going byte by byte is enough, because a bracket never occurs inside a longer UTF-8
    // character.
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

}  // namespace engine
