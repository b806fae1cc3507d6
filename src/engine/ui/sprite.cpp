#include "engine/ui/sprite.h"

#include "engine/core/log.h"
#include "engine/ui/internal/painter.h"

namespace engine {
namespace {

// The sprite that is white all over, and those whose middle is.
constexpr std::string_view kPlainSprites[] = {"White", "Round", "Shadow"};
// Plain pieces larger than this many square canvas units are worth a draw call of their own, without a texture.
constexpr float kLargeArea = 400'000;
// In texels for each unit of a sprite's own size. Coarser slices would bleed into their middle.
constexpr float kCoarsestSlices = 0.1f;
constexpr float kFinestSprite = 2;
constexpr float kFinestIcon = 8;

// Where a sprite is cut along one axis, from left or from top: in its box (as 0..size) and in its texels.
struct Cuts {
  std::array<float, 4> box, texel;
};

// An edge that is not stretched reaches into the atlas's clear margin, which keeps it smooth when it leans or turns. A
// stretched one stops half a texel short, or it would fade out.
Cuts CutAxis(const SpriteSource& source, int axis, float size, float texels, float scale, bool stretched) {
  const float before = source.borderBefore[axis], after = source.borderAfter[axis];
  const float texelsPerUnit = texels / source.size[axis];
  const float halfTexel = 0.5f * scale / texelsPerUnit;
  const bool softStart = before > 0 || !stretched, softEnd = after > 0 || !stretched;
  Cuts cuts{{softStart ? -halfTexel : 0, before * scale, size - after * scale, softEnd ? size + halfTexel : size},
            {softStart ? -0.5f : 0.5f, before * texelsPerUnit, texels - after * texelsPerUnit,
             texels + (softEnd ? 0.5f : -0.5f)}};
  for (auto* cut : {&cuts.box, &cuts.texel}) {
    if (before == 0) (*cut)[1] = (*cut)[0];
    if (after == 0) (*cut)[2] = (*cut)[3];
  }
  return cuts;
}

bool HasPlainMiddle(const Sprite& sprite) {
  return std::count(std::begin(kPlainSprites), std::end(kPlainSprites), sprite.SpriteName()) > 0;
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

Rect SolidPart(const Widget& widget) {
  const auto* sprite = widget.size.x * widget.size.y > kLargeArea ? dynamic_cast<const Sprite*>(&widget) : nullptr;
  if (!sprite || !HasPlainMiddle(*sprite) || sprite->hollow || sprite->additive || sprite->keepAspect) return {};
  const bool isOpaque = std::min({sprite->color.a, sprite->bottomShade.a, sprite->rightShade.a}) >= 1;
  const SpriteSource* source = FindSpriteSource(sprite->SpriteName());
  if (!source || !isOpaque || sprite->slant != 0 || sprite->fillAmount < 1) return {};
  const Vec2 border = glm::max(source->borderBefore, source->borderAfter) * sprite->borderScale;
  return {sprite->LocalRect().min + border, sprite->LocalRect().max - border};
}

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
  const float density = std::clamp(scale * painter.SteadyPixelsPerUnit(), source->IsSliced() ? kCoarsestSlices : 0,
                                   source->icon ? kFinestIcon : kFinestSprite);
  const AtlasRegion& region = painter.atlas.Find(*source, density);
  const bool stretched = source->IsSliced() || !keepAspect;
  const Cuts across = CutAxis(*source, 0, box.Size().x, region.size.x, scale, stretched);
  const Cuts down = CutAxis(*source, 1, box.Size().y, region.size.y, scale, stretched);
  const bool hasPlainMiddle = HasPlainMiddle(*this);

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
