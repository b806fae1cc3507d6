/*
 * FreeType finds characters and draws outlines here, while HarfBuzz turns runs of text into
 * positioned glyphs. Both halves of a face are opened together from the same file and index, so a
 * glyph index that comes from shaping also holds for rasterizing. Text goes through in three
 * steps: a face is chosen for a character, a run of one face is shaped, and each glyph becomes a
 * bitmap of coverage. The stroker, the shaping buffer and the transform of a face are shared and
 * set up again before use, so calls must not overlap on two threads.
 */
#include "engine/ui/internal/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <array>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct FaceFile {
  const char* name;
  int index;
};

// Indexed by Face, so the order must follow that enum. The number picks one face out of a
// collection file.
constexpr FaceFile kFaceFiles[] = {{"RobotoCondensed-Medium.ttf", 0},   {"RobotoCondensed-Bold.ttf", 0},
                                   {"Roboto-BlackItalic.ttf", 0},       {"NotoSansCJK-Bold.ttc", 2},
                                   {"NotoSansCJK-Bold.ttc", 3},         {"NotoSansCJK-Bold.ttc", 0},
                                   {"NotoSansCJK-Bold.ttc", 1},         {"NotoSansThai-Bold.ttf", 0},
                                   {"NotoSansSymbols2-Regular.ttf", 0}, {"materialdesignicons-webfont.ttf", 0}};
// Sideways shift for each unit of height: a point 100 pixels above the baseline moves 18 to the
// right.
constexpr float kObliqueLean = 0.18f;

class FontFiles {
 public:
  struct Open {
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
  };

  FontFiles() {
    FT_Init_FreeType(&library);
    FT_Stroker_New(library, &stroker);
  }
  ~FontFiles() {
    // A face that was not opened has a null shaper, which HarfBuzz ignores. The outlines are
    // closed along with the library, which has to outlive the stroker.
    for (Open& open : faces) hb_font_destroy(open.shaper);
    hb_buffer_destroy(buffer);
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  // The shaper is set last and so doubles as the sign that a face is ready. A failed open throws
  // before that, and the next call tries again.
  Open& operator[](Face face) {
    Open& open = faces[static_cast<std::size_t>(face)];
    if (open.shaper) return open;
    const FaceFile& file = kFaceFiles[static_cast<std::size_t>(face)];
    const std::string path = BakedPath(std::string("fonts/") + file.name);
    if (FT_New_Face(library, path.c_str(), file.index, &open.outlines) != 0) {
      throw StartupError(fmt::format("the font {} is missing: run ./play to install it", path));
    }
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(blob, file.index);
    open.shaper = hb_font_create(tables);
    // The font keeps its own references to the tables and the file, so these can be dropped at
    // once.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
    return open;
  }

  FT_Stroker stroker = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();

 private:
  FT_Library library = nullptr;
  std::array<Open, std::size(kFaceFiles)> faces;
};

FontFiles& Files() {
  static FontFiles files;
  return files;
}

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_Pos Fixed26(float pixels) { return std::lround(pixels * 64); }

}  // namespace

// Zero means that the face lacks the character.
unsigned GlyphIndex(Face face, char32_t character) { return FT_Get_Char_Index(Files()[face].outlines, character); }

std::optional<Face> FaceFor(char32_t character, Font font, HanForms forms) {
  const Face han = static_cast<Face>(static_cast<int>(Face::HanSimplified) + static_cast<int>(forms));
  const bool isThai = character >= 0xE00 && character <= 0xE7F;
  // The first face that has the character wins. Icons is not among them, so an icon has to be
  // asked for by its face.
  for (const Face face : {isThai ? Face::Thai : static_cast<Face>(font), han, Face::Symbols}) {
    if (GlyphIndex(face, character) != 0) return face;
  }
  return std::nullopt;
}

void Shape(Face face, std::span<const char32_t> text, int begin, int end, std::vector<ShapedGlyph>& glyphs) {
  hb_buffer_t* buffer = Files().buffer;
  hb_buffer_clear_contents(buffer);
  // The whole text goes in with the run marked inside it: the shaper sees the neighbours as
  // context, and clusters count from the start of the text.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), std::ssize(text), begin,
                      end - begin);
  // Named, because the default would follow the machine's locale.
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(Files()[face].shaper, buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  // The shaper keeps its default scale, which is font units, so this division gives ems.
  const float em = Files()[face].outlines->units_per_EM;
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({face, infos[i].codepoint, static_cast<int>(infos[i].cluster), places[i].x_advance / em,
                      Vec2(places[i].x_offset, places[i].y_offset) / em});
  }
}

GlyphBitmap RasterizeGlyph(const GlyphLook& look) {
  FT_Face face = Files()[look.face].outlines;
  // In 16.16 fixed point, where 0x10000 is one. The transform stays on the shared face and acts
  // when a glyph is loaded, so it is set before each load, even if it changes nothing.
  FT_Matrix lean{0x10000, look.oblique ? std::lround(kObliqueLean * 0x10000) : 0, 0, 0x10000};
  FT_Vector shift{Fixed26(look.shiftX), 0};
  FT_Set_Transform(face, &lean, &shift);
  FT_Glyph glyph = nullptr;
  if (FT_Set_Char_Size(face, 0, Fixed26(look.size), 72, 72) != 0 ||
      FT_Load_Glyph(face, look.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &glyph) != 0) {
    return {};
  }
  if (look.outline > 0) {
    FT_Stroker_Set(Files().stroker, Fixed26(look.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph by its outer border, which renders filled: a fattened letter, not a
    // hollow ring.
    FT_Glyph_StrokeBorder(&glyph, Files().stroker, false, true);
  }

  GlyphBitmap result;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = drawn->bitmap;
    result = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), drawn->left, drawn->top};
    for (int row = 0; row < result.height; ++row) {
      // Copied row by row, because the pitch may be larger than the width. The result has no gaps.
      const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
      result.coverage.insert(result.coverage.end(), first, first + result.width);
    }
  }
  FT_Done_Glyph(glyph);
  return result;
}

}  // namespace engine
