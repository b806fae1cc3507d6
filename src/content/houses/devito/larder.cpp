#include "content/houses/devito/larder.h"

namespace content::devito {

Shape Fruit(float radius, Color skin) {
  return Ball(radius, 6, 4).Paint(skin) +
         Cone(radius * 0.5f, radius * 0.4f, 3).Move(kUp * radius * 0.88f).Paint(kBasil);
}

Shape Crate(Color produce) {
  Shape crate = Block({0.56f, 0.09f, 0.4f}, {}, kOak).Row(2, {0, 0.12f, 0}) + Block({0.52f, 0.2f, 0.36f}, {}, kWalnut);
  const Shape piece = Ball(0.09f, 5, 3).Paint(produce);
  crate += Shape(piece).Move({-0.17f, 0.24f, -0.08f}).Row(3, {0.17f, 0, 0}).Row(2, {0, 0, 0.17f}).Mottle(0.08f);
  return crate + Shape(piece).Move({-0.08f, 0.34f, 0}).MirrorX();
}

Shape Jars(int count, int seed) {
  constexpr Color kContents[] = {kTomato, kCheese, kBasil, kCarrot, kAubergine};
  Shape jars;
  for (int i = 0; i < count; ++i) {
    const float height = 0.17f + (i + seed) * 2 % 3 * 0.04f;
    Shape jar = Lathe({{0.075f, 0}, {0.075f, height}, {0.055f, height + 0.01f}, {0.055f, height + 0.05f}}, 6);
    jar.Paint(kCream).PaintRings(0, 0, kContents[(i + seed) % 5]);
    jars += jar.Move({(i - (count - 1) * 0.5f) * 0.2f, 0, 0});
  }
  return jars;
}

Shape Bottle(Color glass) {
  return Lathe({{0.055f, 0}, {0.055f, 0.06f}, {0.055f, 0.15f}, {0.02f, 0.25f}, {0.02f, 0.34f}}, 5)
      .Paint(glass)
      .PaintRings(1, 1, kCream);
}

Shape Plate(float radius, Color rim) {
  return Lathe({{radius * 0.7f, 0}, {radius, 0.03f}, {radius * 0.78f, 0.025f}, {0, 0.02f}}, 12, Ends::Open)
      .PaintRings(1, 1, rim);
}

Shape Herb(float height, Color pot) {
  Shape leaves = Ball(0.3f, 5, 3).Move({0.17f, 0.6f, 0}).Around(3) + Ball(0.26f, 5, 3).Move({0, 0.8f, 0});
  return (leaves.Paint(kLeaf).Mottle(0.14f) + Lathe({{0.2f, 0}, {0.3f, 0.42f}}, 6).Paint(pot)).Scale(height);
}

Shape FlourSack() {
  Shape sack = Lathe({{0.2f, 0}, {0.27f, 0.12f}, {0.25f, 0.42f}, {0.08f, 0.56f}, {0.08f, 0.59f}, {0.16f, 0.68f}}, 7);
  sack.Paint(Rgb(0xF3E2BC)).PaintRings(3, 3, kTomato);
  return sack + sack.Print(Disc(0.11f, kBasil, 8).Move({0, 0.28f, 0}));
}

Shape PizzaSlice(float radius) {
  Shape slice = Extrude({{0, 0}, {-0.47f, 0.82f}, {0, 0.95f}, {0.47f, 0.82f}}, 0.06f).Turn({90, 0, 0}).Paint(kCheese);
  slice += Tube({{-0.47f, 0.02f, 0.82f}, {0, 0.02f, 0.95f}, {0.47f, 0.02f, 0.82f}}, {0.075f}, 4).Paint(kCrust);
  for (const Vec2& at : {Vec2(0, 0.36f), Vec2(-0.17f, 0.66f), Vec2(0.16f, 0.68f)}) {
    slice += Disc(0.115f, kTomato, 6).Turn({-90, 0, 0}).Move({at.x, 0.04f, at.y});
  }
  return (slice + Disc(0.06f, kBasil, 4).Turn({-90, 0, 0}).Move({0.03f, 0.045f, 0.53f})).Scale(radius);
}

Shape Braid(int count, Vec3 radii, Color color) {
  Shape braid = Rod({0, 0, 0.06f}, {0, -0.2f, 0.06f}, 0.01f, 3, Ends::Open).Paint(kWalnut);
  for (int i = 0; i < count; ++i) {
    const float side = i % 2 ? 1 : -1;
    braid += Ellipsoid(radii, 5, 3)
                 .Turn({0, 0, side * 18})
                 .Move({side * radii.x * 0.55f, -0.18f - i * radii.y * 1.3f, 0.07f})
                 .Paint(color);
  }
  return braid;
}

Shape Vine(float width, Color berries) {
  const Shape leaf =
      Polygon({{0, 0.07f}, {0.1f, 0.04f}, {0.08f, -0.06f}, {0, -0.14f}, {-0.08f, -0.06f}, {-0.1f, 0.04f}});
  Shape vine;
  for (int i = 0; i * 0.13f < width; ++i) {
    const Vec3 at(i * 0.13f - width / 2, 0.06f * std::sin(i * 1.9f), 0.04f + i % 3 * 0.015f);
    const int trailing = i % 5 == 2 ? 2 + i % 3 : 1;
    vine += Shape(leaf)
                .Turn({-15, 0, 45 * std::sin(i * 2.7f)})
                .Move(at)
                .Row(trailing, {0.015f, -0.14f, 0.003f})
                .Paint(kLeaf.Shaded(0.78f + i * 3 % 4 * 0.1f));
    if (berries.a == 0 || i % 5 != 0) continue;
    vine += Lathe({{0, -0.3f}, {0.08f, -0.14f}, {0.04f, -0.06f}}, 5)
                .Move(at + kForward * 0.04f)
                .Paint(berries)
                .Mottle(0.2f);
  }
  return vine;
}

Shape Checks(int columns, int rows, float cell, Color first, Color second) {
  Shape checks;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const Vec3 middle((x - (columns - 1) * 0.5f) * cell, (y - (rows - 1) * 0.5f) * cell, 0);
      checks += Card(Vec2(cell), middle, (x + y) % 2 ? second : first);
    }
  }
  return checks;
}

Shape MenuBoard(Vec2 size) {
  Shape chalk = Card({0.5f, 0.07f}, {0, 0.36f, 0}, kCheese);
  for (int i = 0; const Color price : {kRose, kCheese, kLeaf, kCarrot}) {
    const float y = 0.17f - i * 0.17f, length = 0.5f - i * 2 % 3 * 0.09f;
    chalk += Card({length, 0.035f}, {0.38f - length / 2, y, 0}, kCream) + Card({0.12f, 0.06f}, {-0.32f, y, 0}, price);
    ++i;
  }
  return Frame(size, kOak, Rgb(0x2F4440)) + chalk.Scale({size.x, size.y, 1}).Move({0, 0, 0.05f});
}

Shape BistroTable(float radius, float height) {
  Shape cloth = Lathe({{radius + 0.04f, height - 0.24f},
                       {radius + 0.02f, height - 0.12f},
                       {radius, height},
                       {radius * 0.75f, height},
                       {0, height}},
                      20, Ends::Open);
  cloth.Paint(kCream).Paint(kTomato,
                            [](const Facet& facet) { return facet.ring < 3 && (facet.ring + facet.side) % 2; });
  return cloth + Lathe({{radius * 0.55f, 0}, {0.05f, 0.08f}, {0.04f, height - 0.05f}}).Paint(kSlate);
}

}  // namespace content::devito
