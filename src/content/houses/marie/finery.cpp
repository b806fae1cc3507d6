/*
 * Supplies the colours and ornaments that the rooms share, from single blossoms to a whole
 * wallpaper and a cat. Most of the symmetrical pieces are drawn as their +x half at unit size,
 * then mirrored and scaled, so one argument sets the size. Blossom and Candy feed the larger
 * pieces, such as Bouquet. The shapes are left for the caller to place, whereas Wallpaper puts its
 * motif straight into the room, and Cat returns a Prop whose named parts hang from one body.
 */
#include "content/houses/marie/finery.h"

namespace content::marie {

// Wraps round after seven colours, so Candy(7) is kBerry again. The index must not be negative:
// std::size is unsigned, and i is converted to match it before the remainder is taken.
Color Candy(int i) {
  constexpr Color kCandy[] = {kBerry, kSunny, kTeal, kLilac, kCoral, kSky, kRose};
  return kCandy[i % std::size(kCandy)];
}

Shape Heart(float width, Tint tint) {
  // The outline begins and ends on or beside the middle line and reaches 0.5 outwards, so the
  // mirrored heart is 1 wide before scaling.
  Shape half = Polygon({{0, -0.48f}, {0, 0.24f}, {0.13f, 0.42f}, {0.33f, 0.44f}, {0.5f, 0.27f}, {0.46f, 0}});
  return half.MirrorX().Scale(width).Paint(tint);
}

Shape Blossom(float radius, Color petals) {
  Shape flower =
      Polygon({{0, 0}, {-0.5f, 0.7f}, {-0.2f, 1}, {0.2f, 1}, {0.5f, 0.7f}}).Around(5, kForward).Paint(petals);
  // A sunny flower gets a coral centre, which would otherwise vanish among its petals. The centre
  // is raised before scaling, so the gap shrinks with the flower.
  return (flower + Disc(0.3f, petals == kSunny ? kCoral : kSunny, 5).Move({0, 0, 0.05f})).Scale(radius);
}

Shape FlatDress(float height, Color cloth, Color trim) {
  Shape half =
      Polygon({{0, 0.38f}, {0.09f, 0.5f}, {0.27f, 0.4f}, {0.22f, 0.3f}, {0.15f, 0.33f}, {0.1f, 0.12f}, {0, 0.12f}});
  half += Polygon({{0, 0.05f}, {0.1f, 0.05f}, {0.33f, -0.37f}, {0, -0.42f}});
  // Paints bodice and skirt together, so it has to come before the belt and hem are added in the
  // trim colour. The belt exactly fills the gap between them, from 0.05 to 0.12.
  half.Paint(cloth);
  half += Card({0.1f, 0.07f}, {0.05f, 0.085f, 0}, trim);
  half += Polygon({{0, -0.42f}, {0.33f, -0.37f}, {0.38f, -0.45f}, {0, -0.5f}}).Paint(trim);
  return half.MirrorX().Scale(height);
}

Shape Bouquet(float height, Color vase) {
  Shape bouquet = Lathe({{0.12f, 0}, {0.2f, 0.2f}, {0.1f, 0.45f}}, 7).Paint(vase);
  for (int i = 0; i < 5; ++i) {
    // The heads form an arch, at heights 0.72, 0.82, 0.92, 0.82 and 0.72, with the odd ones set
    // forward.
    const Vec3 head((i - 2) * 0.15f, 0.92f - std::abs(i - 2) * 0.1f, i % 2 * 0.12f);
    bouquet += Rod({0, 0.4f, 0}, head, 0.018f, 3, Ends::Open).Paint(kLeaf);
    bouquet += Blossom(0.13f, i % 2 ? kWhite : Candy(i / 2 % 2)).Turn({-25, 0, 0}).Move(head + kForward * 0.03f);
  }
  return bouquet.Scale(height);
}

Shape Pouf(Color cloth) {
  Shape pouf = Lathe({{0.24f, 0}, {0.25f, 0.06f}, {0.3f, 0.14f}, {0.3f, 0.33f}, {0.22f, kSeatHeight}}, 12).Paint(cloth);
  return pouf.Paint(cloth.Shaded(0.88f), [](const Facet& facet) { return facet.side % 2; }).PaintRings(0, 0, kBrass);
}

// Box and lid together are 0.8 + 0.2 = 1 radius high, which makes boxes easy to stack.
Shape HatBox(float radius, Color color) {
  Shape box =
      Post(radius, radius * 0.8f, {}, color, 12).Paint(kCream, [](const Facet& facet) { return facet.side % 2; });
  return box + Post(radius * 1.06f, radius * 0.2f, {0, radius * 0.8f, 0}, color, 12);
}

Shape Garland(const Path& path) {
  Shape garland;
  for (int i = 0; const Vec3& at : Curved(path, 4)) {
    // The angle depends on the index alone, so leaves scatter around the path but fall the same
    // way each time. Flowers go to the opposite side, and each third step has none.
    const Vec3 aside(std::sin(i * 2.4f) * 0.06f, std::cos(i * 2.4f) * 0.06f, 0);
    garland += Ellipsoid({0.13f, 0.12f, 0.06f}, 5, 2).Move(at + aside).Paint(kLeaf.Shaded(0.85f + i % 3 * 0.12f));
    if (i % 3 != 2) garland += Blossom(0.085f, i % 3 ? kWhite : kBerry).Move(at - aside + kForward * 0.07f);
    ++i;
  }
  return garland;
}

void Wallpaper(Room& room, const Shape& motif, Vec2 step) {
  constexpr float kLowest = 0.95f, kSideHalf = 1.62f;
  for (int row = 0; kLowest + (row + 0.9f) * step.y < kWallHeight; ++row) {
    const float y = kLowest + (row + 0.5f) * step.y;
    for (float x = (row % 2 ? 0.5f : 1) * step.x - kBackWallHalf; x < kBackWallHalf - 0.1f; x += step.x) {
      // Leaves the doorway free, with a margin of 0.15 on either side.
      if (std::abs(x) > kDoorWidth / 2 + 0.15f) room.Put(motif, OnWall(Wall::Back, x, 0.005f, y));
      // The side walls are covered over a shorter stretch than the back wall, so this check must
      // follow the back wall's motif.
      if (std::abs(x) > kSideHalf) continue;
      for (const Wall wall : {Wall::Left, Wall::Right}) room.Put(motif, OnWall(wall, x, 0.005f, y));
    }
  }
}

Prop Cat(const Place& place) {
  constexpr Color kGinger = Rgb(0xFFA040), kStripe = Rgb(0xE0742A);
  const auto striped = [](const Facet& facet) { return facet.ring % 2 == 1; };
  Shape body = Ellipsoid({0.15f, 0.27f, 0.145f}, 8, 9).Paint(kGinger).Paint(kStripe, striped).Turn({90, 0, 0});
  // Has to follow the turn that lays the body down, since only then does a normal pointing down
  // mean the belly.
  body.Paint(kCream, [](const Facet& facet) { return facet.normal.y < -0.55f; });
  body += Ball(0.035f, 5, 3).Move({0, -0.03f, 0.28f}).Paint(kBrass);

  Shape head = Ellipsoid({0.185f, 0.15f, 0.15f}, 10, 6).Paint(kGinger);
  Shape side = Cone(0.075f, 0.16f, 4).Scale({1, 1, 0.6f}).Paint(kStripe) +
               Polygon({{-0.035f, 0.03f}, {0, 0.13f}, {0.035f, 0.03f}}).Move({0, 0, 0.03f}).Paint(kBlush);
  side.Turn({0, 0, -20}).Move({0.095f, 0.09f, 0.01f});
  side += Ellipsoid({0.055f, 0.04f, 0.04f}, 6, 3).Move({0.038f, -0.055f, 0.125f}).Paint(kCream);
  for (const float y : {-0.02f, -0.08f})
    side += Rod({0.08f, -0.05f, 0.14f}, {0.25f, y, 0.12f}, 0.005f, 3).Paint(kWhite);
  head += side.MirrorX() + Ball(0.02f, 4, 2).Move({0, -0.025f, 0.16f}).Paint(kBerry);
  Shape eye = Disc(0.038f, kSlate, 8) + Disc(0.012f, Glow(kWhite), 4).Move({0.01f, 0.014f, 0.003f});
  eye.Turn({-8, 22, 0}).Move({0.078f, 0, 0});

  // The origin is the hip or shoulder. A foot reaches 0.24 below it and the joints are 0.04 below
  // the body's middle, so a cat standing on the floor has its origin 0.28 up.
  const Shape leg = Tube({{}, {0, -0.2f, 0}}, {0.062f, 0.04f}, 5).Paint(kGinger) +
                    Ellipsoid({0.05f, 0.04f, 0.062f}, 6, 3).Move({0, -0.2f, 0.012f}).Paint(kCream);
  Shape tail =
      Tube(Curved({{}, {0, 0.12f, -0.13f}, {0, 0.3f, -0.13f}, {0, 0.42f, -0.04f}}, 2), {0.036f, 0.046f, 0.03f}, 5);
  tail.Paint(kGinger).Paint(kStripe, striped).PaintRings(5, 6, kCream);

  Prop cat;
  cat.Part("Kitty", body, place).Child("Kitty", "KittyHead", head, {0, 0.14f, 0.26f});
  cat.Child("KittyHead", "KittyEyes", eye.MirrorX(), {0, 0.025f, 0.14f})
      .Child("Kitty", "Swish", tail, {0, 0.04f, -0.23f});
  cat.Child("Kitty", "PawR", leg, {0.085f, -0.04f, 0.15f}).Child("Kitty", "PawL", leg, {-0.085f, -0.04f, 0.15f});
  return cat.Child("Kitty", "HindR", leg, {0.095f, -0.04f, -0.15f})
      .Child("Kitty", "HindL", leg, {-0.095f, -0.04f, -0.15f});
}

}  // namespace content::marie
