// The texture that sprites and glyphs share, so that a screen is drawn in one go. Each is packed into it when it is
// first drawn, at about the size it has on the screen: nothing unused is loaded, and every window size is sharp.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/ui/internal/fonts.h"
#include "engine/ui/internal/sprite_source.h"

namespace engine {

// A rectangle of texels with a clear margin of one around it.
struct AtlasRegion {
  const Texture* texture = nullptr;
  Vec2 corner{0}, size{0};
  // For a glyph: from the pen to the top left corner, y down.
  Vec2 bearing{0};

  Vec2 Uv(Vec2 texel) const { return (corner + texel) / Vec2(texture->Width(), texture->Height()); }
};

class Atlas {
 public:
  // Before each picture. Regions handed out earlier may end here, and with `afresh` all of them do.
  void BeginPicture(bool afresh);

  // With at least `pixelsPerUnit` texels for each unit of the sprite's own size, as far as it was baked that finely.
  const AtlasRegion& Find(const SpriteSource& sprite, float pixelsPerUnit);
  const AtlasRegion& Find(const GlyphLook& look);

 private:
  struct Shelf {
    int top, height, used;
  };
  struct Page {
    std::unique_ptr<Texture> texture;
    std::vector<Shelf> shelves;
  };
  struct PackedSprite {
    AtlasRegion region;
    // Only for a sprite too large to share a page.
    std::unique_ptr<Texture> own;
    int lastDrawn = 0;
  };

  AtlasRegion Pack(const Image& image);
  static Shelf* FindShelf(Page& page, int width, int height);

  std::vector<Page> pages;
  std::map<std::pair<const SpriteSource*, int>, PackedSprite> sprites;
  std::unordered_map<std::uint64_t, AtlasRegion> glyphs;
  std::size_t pagesNeeded = 1;
  bool justEmptied = false;
  int picture = 0;
};

}  // namespace engine
