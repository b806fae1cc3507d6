#include "engine/ui/sprite.h"

#include "engine/core/log.h"
#include "engine/ui/internal/painter.h"

namespace engine {
namespace {

// The sprite that is white all over, and the middle of the rounded box, which is too.
constexpr std::string_view kPlainSprites[] = {"White", "Round"};
// Plain pieces larger than this many square canvas units are worth a draw call of their own, without a texture.
constexpr float kLargeArea = 400'000;

// Where a sprite is cut along one axis, from left or from top: in its box (as 0..size) and in its texels.
struct Cuts {
  std::array<float, 4> box, texel;
};

Cuts CutAxis(float size, float texels, float native, float before, float after, float borderScale) {
  const float texelsPerUnit = texels / native;
  Cuts cuts{
      {0, before * borderScale, size - after * borderScale, size},
      {0.5f, std::max(0.5f, before * texelsPerUnit), texels - std::max(0.5f, after * texelsPerUnit), texels - 0.5f}};
  // A border reaches into the clear margin, which smooths its edge when it leans or turns.
  const float halfTexel = 0.5f * borderScale / texelsPerUnit;
  if (before > 0) cuts.box[0] = -halfTexel, cuts.texel[0] = -0.5f;
  if (after > 0) cuts.box[3] = size + halfTexel, cuts.texel[3] = texels + 0.5f;
  return cuts;
}

Rect FilledPart(Rect box, Fill fill, float amount) {
  const Vec2 empty = box.Size() * (1 - amount);
  if (fill == Fill::LeftToRight) box.max.x -= empty.x;
  if (fill == Fill::RightToLeft) box.min.x += empty.x;
  if (fill == Fill::BottomToTop) box.max.y -= empty.y;
  if (fill == Fill::TopToBottom) box.min.y += empty.y;
  return box;
}

void AddLeaning(Painter& painter, const Sprite& sprite, const Texture* texture, Polygon piece) {
  const float middle = sprite.LocalRect().Center().y;
  for (Corner& corner : piece) corner.position.x += (corner.position.y - middle) * sprite.slant;
  painter.Add(texture, piece, sprite.additive);
}

void AddFilled(Painter& painter, const Sprite& sprite, const Rect& box, const Texture* texture, Polygon piece) {
  if (sprite.fillAmount >= 1) return AddLeaning(painter, sprite, texture, piece);
  if (sprite.fill != Fill::Clockwise && sprite.fill != Fill::CounterClockwise) {
    piece.CutTo(FilledPart(box, sprite.fill, sprite.fillAmount));
    return AddLeaning(painter, sprite, texture, piece);
  }
  // A sector is convex only up to half a turn, so each half is cut by itself.
  const float side = sprite.fill == Fill::Clockwise ? 1 : -1;
  const auto ahead = [side](float turns) { return Vec2(side * std::cos(turns * 2 * kPi), -std::sin(turns * 2 * kPi)); };
  for (float start = 0; start < sprite.fillAmount; start += 0.5f) {
    Polygon sector = piece;
    for (const Vec2& normal : {ahead(start), -ahead(std::min(sprite.fillAmount, start + 0.5f))}) {
      sector.Cut(normal, glm::dot(normal, box.Center()));
    }
    AddLeaning(painter, sprite, texture, sector);
  }
}

}  // namespace

Sprite::Sprite(std::string_view name, Vec2 size) : Widget(size) {
  SetSprite(name);
  if (size == Vec2(0)) UseNativeSize();
}

void Sprite::SetSprite(std::string_view name) {
  if (name == spriteName) return;
  spriteName = name;
  source = name.empty() ? nullptr : FindSpriteSource(name);
  if (!source && !name.empty()) LogError("missing sprite \"{}\"", name);
}

Vec2 Sprite::NativeSize() const { return source ? source->size : size; }

void Sprite::Paint(Painter& painter) const {
  Rect box = LocalRect();
  if (!source || fillAmount <= 0 || color.a <= 0 || box.IsEmpty()) return;
  if (!painter.Sees(Rect::Around(box.Center(), size + Vec2(size.y * std::abs(slant), 0)))) return;

  // How much larger than its own size the image, or with slices its border, is drawn.
  float scale = std::max(size.x / source->size.x, size.y / source->size.y);
  if (source->IsSliced()) {
    const Vec2 room = size / glm::max(source->borderBefore + source->borderAfter, Vec2(1e-3f));
    scale = std::min({borderScale, room.x, room.y});
  } else if (keepAspect) {
    scale = std::min(size.x / source->size.x, size.y / source->size.y);
    box = Rect::Around(box.Center(), source->size * scale);
  }
  const float finest = source->icon ? 8 : 2;
  const AtlasRegion& region = painter.atlas.Find(*source, std::min(scale * painter.SteadyPixelsPerUnit(), finest));
  const auto cutAxis = [&](int i) {
    return CutAxis(box.Size()[i], region.size[i], source->size[i], source->borderBefore[i], source->borderAfter[i],
                   scale);
  };
  const Cuts across = cutAxis(0), down = cutAxis(1);
  const bool hasPlainMiddle = std::count(std::begin(kPlainSprites), std::end(kPlainSprites), spriteName) > 0;

  for (int piece = 0; piece < 9; ++piece) {
    const int x = piece % 3, y = piece / 3;
    const bool isMiddle = x == 1 && y == 1;
    const Rect part{{box.min.x + across.box[x], box.max.y - down.box[y + 1]},
                    {box.min.x + across.box[x + 1], box.max.y - down.box[y]}};
    if (part.IsEmpty() || (hollow && isMiddle)) continue;
    Polygon polygon(part,
                    {region.Uv({across.texel[x], down.texel[y]}), region.Uv({across.texel[x + 1], down.texel[y + 1]})},
                    color);
    for (Corner& corner : polygon) {
      if (mirrorX) corner.position.x = box.min.x + box.max.x - corner.position.x;
      if (mirrorY) corner.position.y = box.min.y + box.max.y - corner.position.y;
      const Vec2 within = (corner.position - box.min) / box.Size();
      corner.color = color * Lerp(bottomShade, kWhite, within.y) * Lerp(kWhite, rightShade, within.x);
    }
    const bool untextured = isMiddle && hasPlainMiddle && part.Size().x * part.Size().y > kLargeArea;
    AddFilled(painter, *this, box, untextured ? nullptr : region.texture, polygon);
  }
}

void Picture::Paint(Painter& painter) const {
  if (texture && painter.Sees(LocalRect())) painter.Add(texture.get(), Polygon(LocalRect(), crop, color));
}

}  // namespace engine
