/*
 * Keeps a label's text and paints it from a cached layout. Queries and painting both go through
 * Layout, which lays the text out again only when the text, format, box or the run's Han forms
 * have changed. Painting then draws the same glyphs up to three times, as shadow, outline and
 * fill, each with its own offset and colour.
 */
#include "engine/ui/label.h"

#include "engine/core/log.h"
#include "engine/ui/internal/painter.h"
#include "engine/ui/internal/text_layout.h"

namespace engine {
namespace {

// Small glyphs are drawn in this many positions within a pixel, which keeps them both sharp and evenly spaced.
constexpr float kSubpixelSteps = 4;
constexpr float kSubpixelsUpTo = 40;

struct RunHanForms {
  HanForms forms = HanForms::Simplified;
};

// One drawing of all the glyphs. Only the fill takes markup colours; shadow and outline keep a
// single colour.
struct Pass {
  Vec2 offset;
  float outline;
  Color color;
  bool takesMarkup;
};

void PaintGlyphs(Painter& painter, const TextLayout& layout, const Pass& pass) {
  const float density = painter.SteadyPixelsPerUnit();
  const bool snaps = painter.IsPlain();
  for (const PlacedGlyph& glyph : layout.glyphs) {
    // Size and outline are rounded to quarter pixels, so that nearly equal sizes share atlas
    // entries: 46.8 becomes 46.75.
    GlyphLook look{glyph.face, glyph.index, std::round(layout.fontSize * density * 4) / 4,
                   std::round(pass.outline * density * 4) / 4};
    look.oblique = layout.format.font == Font::Display && glyph.face != Face::Display && glyph.face != Face::Symbols;
    const Vec2 pen = glyph.pen + pass.offset;
    Vec2 pixel = painter.ToScreen(pen);
    if (snaps) {
      const float steps = look.size < kSubpixelsUpTo ? kSubpixelSteps : 1;
      // Below 40 pixels, an x of 10.3 rounds to 10.25: the quad goes to pixel 10 and the glyph
      // itself is drawn shifted by 0.25. Larger glyphs take whole pixels and no shift.
      const float x = std::round(pixel.x * steps) / steps;
      pixel = {std::floor(x), std::round(pixel.y)};
      look.shiftX = x - pixel.x;
    }
    const AtlasRegion& region = painter.atlas.Find(look);
    if (!region.texture) continue;

    const Color color =
        pass.takesMarkup && glyph.color ? glyph.color->WithAlpha(glyph.color->a * pass.color.a) : pass.color;
    const Vec2 margin(snaps ? 0 : 0.5f);
    const Vec2 from = region.bearing - margin, to = region.bearing + region.size + margin;
    // In texels from the pen, y up.
    Polygon quad({{from.x, -to.y}, {to.x, -from.y}}, {region.Uv(-margin), region.Uv(region.size + margin)}, color);
    for (Corner& corner : quad) {
      // Snapped quads are built in screen pixels, where y runs down; others go from texels back to
      // units and through the painter's transform.
      corner.position =
          snaps ? pixel + corner.position * Vec2(1, -1) : painter.ToScreen(pen + corner.position / density);
    }
    painter.AddOnScreen(region.texture, quad);
  }
}

}  // namespace

void SetHanForms(HanForms forms) { RunWide<RunHanForms>().forms = forms; }

Label::Label(std::string_view text, Vec2 size) : Widget(size) { SetText(text); }

Label::~Label() = default;

void Label::SetText(std::string_view value) {
  if (value == text) return;
  text = value;
  // The layout object stays, marked stale, so that the next one reuses its memory.
  if (layout) layout->stale = true;
  if (const auto missing = FindMissingGlyph(text)) {
    LogError("missing glyph U+{:04X} in \"{}\"", static_cast<unsigned>(*missing), text);
  }
}

const TextLayout& Label::Layout() const {
  TextFormat wanted = format;
  wanted.hanForms = format.hanForms.value_or(RunWide<RunHanForms>().forms);
  // Changes to the public `format` and `size` need no call, because both are compared here each
  // time.
  const bool isCurrent = layout && !layout->stale && layout->format == wanted && layout->box == size;
  if (!layout) layout = std::make_unique<TextLayout>();
  if (!isCurrent) LayOutText(text, wanted, size, *layout);
  return *layout;
}

Rect Label::TextRect() const {
  const Rect bounds = Layout().bounds;
  return {bounds.min + LocalRect().min, bounds.max + LocalRect().min};
}

int Label::LineCount() const { return Layout().lineCount; }

float Label::FittedFontSize() const { return Layout().fontSize; }

bool Label::IsClipped() const { return Layout().clipped; }

void Label::Paint(Painter& painter) const {
  if (text.empty() || color.a <= 0) return;
  // This also brings `layout` up to date, which the passes below dereference.
  const Rect bounds = TextRect();
  // The box grows by half a font size on each side, to allow for outlines and shadows beyond the
  // text.
  if (!painter.Sees(Rect::Around(bounds.Center(), bounds.Size() + format.fontSize))) return;
  const Vec2 corner = LocalRect().min;
  const Color fade = kWhite.WithAlpha(color.a);
  if (shadowColor.a > 0)
    PaintGlyphs(painter, *layout, {corner + shadowOffset, outlineWidth, shadowColor * fade, false});
  if (outlineWidth > 0) PaintGlyphs(painter, *layout, {corner, outlineWidth, outlineColor * fade, false});
  PaintGlyphs(painter, *layout, {corner, 0, color, true});
}

}  // namespace engine
