/*
 * Rasterizes sprites and glyphs on first use and hands out the texture region where each one lies.
 * Small images share pages, which are filled shelf by shelf; large sprites get a texture of their
 * own. BeginPicture comes before the lookups of a picture and may empty the pages, so a region
 * must not be kept from one picture to the next. Both caches hold regions that point into the
 * pages and are cleared along with them.
 */
#include "engine/ui/internal/atlas.h"

#include <stb_image_resize.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestSharedSprite = 640;
constexpr int kPicturesUntilLargeSpriteGoes = 600;
// Sprites are kept in this many sizes for each doubling.
constexpr float kSizesPerOctave = 3;
constexpr float kLargestGlyph = 640;
// The icon font's glyphs fill a square of one em, this far of which lies above the baseline.
constexpr float kIconAscent = 0.875f;

Image WhiteImage(const GlyphBitmap& bitmap) {
  Image image(bitmap.width, bitmap.height);
  // Coverage becomes the alpha in the top byte over plain white: 128 gives 0x80FFFFFF.
  std::transform(bitmap.coverage.begin(), bitmap.coverage.end(), image.pixels.begin(),
                 [](std::uint32_t alpha) { return alpha << 24 | 0xFFFFFF; });
  return image;
}

// The border of one pixel keeps neighbours on a page apart when the texture is sampled between
// texels.
Image WithMargin(const Image& image) {
  Image framed(image.width + 2, image.height + 2);
  framed.Paste(image, 1, 1);
  return framed;
}

Image IconImage(char32_t icon, int size) {
  const GlyphBitmap bitmap = RasterizeGlyph({Face::Icons, GlyphIndex(Face::Icons, icon), static_cast<float>(size)});
  Image image(size, size);
  // `top` counts upwards from the baseline. At size 64 the baseline is at row 56, so a glyph with
  // a top of 50 starts at row 6.
  image.Paste(WhiteImage(bitmap), bitmap.left, static_cast<int>(std::lround(size * kIconAscent)) - bitmap.top);
  return image;
}

Image SpriteImage(const SpriteSource& sprite, float pixelsPerUnit) {
  // At least one pixel each way, however small the sprite is drawn.
  const glm::ivec2 size = glm::max(glm::round(sprite.size * pixelsPerUnit), Vec2(1));
  if (sprite.icon) return IconImage(sprite.icon, std::min<int>(size.x, kLargestGlyph));
  std::optional<Image> baked = sprite.paint ? sprite.paint() : DecodePng(ReadBaked("sprites/" + sprite.name + ".png"));
  if (!baked || baked->pixels.empty()) {
    LogError("the sprite \"{}\" is damaged", sprite.name);
    // The single pixel is cached like any sprite, so the error is not logged again for each
    // picture.
    return Image(1, 1);
  }
  // Resampling a backdrop would take several frames, and it looks well enough drawn at down to half its size.
  const bool isLargeAndClose = std::max(size.x, size.y) > kLargestSharedSprite && size.x * 2 >= baked->width;
  // Images are never enlarged here; a sprite wanted larger than it was baked comes back at its
  // baked size.
  if (isLargeAndClose || size.x >= baked->width || size.y >= baked->height) return std::move(*baked);
  Image image(size.x, size.y);
  // Strides of 0 mean tightly packed rows. Naming channel 3 as alpha, with no flags, weighs
  // colours by alpha, so clear pixels do not tint the edges.
  stbir_resize_uint8_generic(reinterpret_cast<const unsigned char*>(baked->pixels.data()), baked->width, baked->height,
                             0, reinterpret_cast<unsigned char*>(image.pixels.data()), size.x, size.y, 0, 4, 3, 0,
                             STBIR_EDGE_CLAMP, STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr);
  return image;
}

}  // namespace

void Atlas::BeginPicture(bool afresh) {
  // If the last picture began empty, the pages there are now are what it needed by itself. Had it
  // filled three, the pages are emptied again only at a fourth, not at every picture.
  ++picture;
  // Starting afresh is how what is no longer shown leaves; a screen that fills several pages by itself may keep them.
  if (std::exchange(justEmptied, false)) pagesNeeded = pages.size();
  if (afresh || pages.size() > std::max<std::size_t>(pagesNeeded, 1)) {
    // The first page is written over, because a new one takes several frames to make.
    if (pages.size() > 1) pages.resize(1);
    for (Page& page : pages) page.shelves.clear();
    glyphs.clear();
    // Sprites with their own texture do not depend on the pages and stay; they leave by age below.
    std::erase_if(sprites, [](const auto& entry) { return !entry.second.own; });
    justEmptied = true;
  }
  std::erase_if(sprites, [this](const auto& entry) {
    return entry.second.own && picture - entry.second.lastDrawn > kPicturesUntilLargeSpriteGoes;
  });
}

const AtlasRegion& Atlas::Find(const SpriteSource& sprite, float pixelsPerUnit) {
  // Counted from the canvas's own scale, so that a sprite at its native size maps texel to pixel.
  const float native = PixelsPerCanvasUnit();
  // Rounds up to the next size step, so sprites are mostly shrunk rather than stretched. With a
  // native scale of 2 and 3 wanted, 1.75 steps become 2 and the density is about 3.17. The 0.05
  // forgives a slight excess over a step, and the floor of 0.02 keeps the logarithm finite.
  const float steps = std::ceil(std::log2(std::max(pixelsPerUnit, 0.02f) / native) * kSizesPerOctave - 0.05f);
  const float density = native * std::exp2(steps / kSizesPerOctave);
  // Keyed by the source's address, so the source has to stay where it is. A new entry has no
  // texture yet, which is how the check below knows it.
  PackedSprite& packed = sprites[{&sprite, static_cast<int>(density * 256)}];
  packed.lastDrawn = picture;
  if (packed.region.texture) return packed.region;

  const Image image = SpriteImage(sprite, density);
  if (std::max(image.width, image.height) <= kLargestSharedSprite) return packed.region = Pack(image);
  packed.own = std::make_unique<Texture>(WithMargin(image));
  // The corner is at 1, 1 because the margin comes first.
  return packed.region = {packed.own.get(), Vec2(1), Vec2(image.width, image.height)};
}

const AtlasRegion& Atlas::Find(const GlyphLook& look) {
  const auto quarters = [](float pixels) { return static_cast<std::uint64_t>(pixels * 4 + 0.5f); };
  // Packs the look into one number: 16 bits of index, 4 of face, 1 of oblique, 3 of shift, 20 of
  // size and the outline above. Lengths count in quarter pixels, so a size of 24.25 is stored as
  // 97. A value that is negative or too big for its field would run into the others.
  const std::uint64_t key = look.index | static_cast<std::uint64_t>(look.face) << 16 | look.oblique << 20 |
                            quarters(look.shiftX) << 21 | quarters(look.size) << 24 | quarters(look.outline) << 44;
  const auto [found, isNew] = glyphs.try_emplace(key);
  if (!isNew) return found->second;
  const GlyphBitmap bitmap = RasterizeGlyph(look);
  // A blank glyph, such as a space, or an oversized one keeps its entry without a texture, so it
  // is not rasterized again.
  if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > kPageSize / 2) return found->second;
  found->second = Pack(WhiteImage(bitmap));
  // Negated because `top` counts upwards, while rows in the image run downwards.
  found->second.bearing = {bitmap.left, -bitmap.top};
  return found->second;
}

Atlas::Shelf* Atlas::FindShelf(Page& page, int width, int height) {
  // Rounding lets images of similar height share a shelf: 30 becomes 32 and 70 becomes 96.
  const int rounding = height < 64 ? 8 : 32;
  height = (height + rounding - 1) / rounding * rounding;
  for (Shelf& shelf : page.shelves) {
    if (shelf.height == height && shelf.used + width <= kPageSize) return &shelf;
  }
  const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
  // Null means that the page has no room below its last shelf. The pointer holds until another
  // shelf is added.
  return top + height <= kPageSize ? &page.shelves.emplace_back(Shelf{top, height, 0}) : nullptr;
}

AtlasRegion Atlas::Pack(const Image& image) {
  const int width = image.width + 2, height = image.height + 2;
  // Only the newest page is tried; gaps in earlier ones stay unused.
  Shelf* shelf = pages.empty() ? nullptr : FindShelf(pages.back(), width, height);
  if (!shelf) {
    pages.push_back({std::make_unique<Texture>(kPageSize, kPageSize)});
    // An empty page always has room, as the callers let through at most 640 for sprites and 1024
    // for glyphs.
    shelf = FindShelf(pages.back(), width, height);
  }
  // Takes the old end of the shelf and moves it on: with 100 used and a width of 52, the image
  // starts at 101 and 152 are used. The region leaves out the margin, hence the 1 taken off again
  // when pasting.
  const glm::ivec2 corner(std::exchange(shelf->used, shelf->used + width) + 1, shelf->top + 1);
  pages.back().texture->Paste(WithMargin(image), corner.x - 1, corner.y - 1);
  return {pages.back().texture.get(), corner, Vec2(image.width, image.height)};
}

}  // namespace engine
