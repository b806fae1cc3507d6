// The small things of furniture.h.
#include "content/houses/kit/furniture.h"

namespace content {
namespace {

constexpr Color kMotley[] = {kCoral, kSunny, kTeal, kCream, kCobalt, kRose, Rgb(0x7C5CB8)};

Color Motley(int i) { return kMotley[i % std::size(kMotley)]; }

Shape Pot(float radius, Color color) {
  // Facets that look straight up are the flat top, painted as soil.
  return Lathe({{radius * 0.7f, 0}, {radius, radius * 1.6f}}).Paint(color).Paint(kWalnut.Shaded(0.6f), [](auto& facet) {
    return facet.normal.y > 0.9f;
  });
}

// A parabola that is 0 at both ends and lowest at a share of 0.5, where it hangs 0.9 * 0.25 =
// 0.225 whatever the width. Lights and flags are placed by the same function as the cord, so they
// follow it.
Vec3 Sagging(float width, float share) { return {(share - 0.5f) * width, -0.9f * share * (1 - share), 0.05f}; }

Shape Cord(float width) {
  Path path;
  for (int i = 0; i <= 6; ++i) path.push_back(Sagging(width, i / 6.0f));
  return Tube(path, {0.009f}, 3, Ends::Open).Paint(kSlate);
}

}  // namespace

Shape Books(float width, int seed) {
  Shape books;
  int i = seed * 3;
  // The last book may overrun the +x end by just under 0.036, as one still starts when a little
  // over 0.06 is left. A width of 0.06 or less gives an empty shape.
  for (float x = -width / 2; x < width / 2 - 0.06f; ++i) {
    // Sizes come from the running number, so a seed gives the same row each time. Thickness cycles
    // through 0.06, 0.078 and 0.096, and height through four values from 0.2 to 0.284. Steps of 3
    // through the palette use all seven colours before one returns.
    const float thickness = 0.06f + i * 7 % 3 * 0.018f;
    books += Block({thickness - 0.006f, 0.2f + i * 5 % 4 * 0.028f, 0.18f}, {x + thickness / 2, 0, 0}, Motley(i * 3));
    x += thickness;
  }
  return books.Cut([](const Facet& facet) { return facet.normal.y < -0.5f || facet.normal.z < -0.5f; });
}

Shape Mug(Color color) {
  return Post(0.05f, 0.1f, {}, color, 7).Paint(kWalnut, [](const Facet& facet) { return facet.normal.y > 0.9f; }) +
         Torus(0.03f, 0.01f, 5, 3).Turn({90, 0, 0}).Move({0.06f, 0.05f, 0}).Paint(color);
}

Shape Trophy(float height) {
  Shape cup = Lathe({{0.18f, 0.16f}, {0.05f, 0.28f}, {0.05f, 0.46f}, {0.25f, 0.64f}, {0.3f, 1}}, 7);
  cup += Tube({{0.26f, 0.92f, 0}, {0.46f, 0.86f, 0}, {0.22f, 0.6f, 0}}, {0.035f}, 3, Ends::Open).MirrorX();
  return (cup.Paint(kBrass) + Block({0.42f, 0.16f, 0.42f}, {}, kSlate)).Scale(height);
}

Shape LeafyPlant(float height, Color pot) {
  Shape plant = Pot(0.17f, pot);
  for (int i = 0; i < 11; ++i) {
    const float rise = 0.5f + 0.05f * i, reach = 0.42f - 0.026f * i;
    Shape leaf;
    // Half a leaf, with its midrib at x = 0 for the mirror. The root at 0.24 is below the soil,
    // which lies at 0.17 * 1.6 = 0.272.
    const int root = leaf.AddPoint({0, 0.24f, 0}), neck = leaf.AddPoint({0, rise - 0.12f, reach * 0.3f});
    const int rib = leaf.AddPoint({0, rise - 0.02f, reach * 0.62f}),
              tip = leaf.AddPoint({0, rise - 0.05f, reach * 1.1f});
    const int edge = leaf.AddPoint({0.1f, rise, reach * 0.55f}),
              stalk = leaf.AddPoint({0.016f, rise - 0.1f, reach * 0.3f});
    leaf.AddFace(root, neck, stalk);
    leaf.AddFace(neck, rib, edge);
    leaf.AddFace(rib, tip, edge);
    // Turning by the golden angle keeps a leaf from standing right above another. Leaves are
    // single sheets, so both sides must be drawn.
    plant += leaf.MirrorX().TwoSided().Paint(kLeaf.Shaded(0.85f + 0.035f * i)).Turn({0, i * 137.5f, 0});
  }
  return plant.Scale(height);
}

Shape Cactus(float height, Color pot) {
  Shape stems = Lathe({{0.13f, 0.3f}, {0.16f, 0.8f}, {0.06f, 1}}, 6);
  stems += Tube({{0.1f, 0.55f, 0}, {0.3f, 0.6f, 0}, {0.3f, 0.85f, 0}}, {0.07f}, 4);
  return (stems.Paint(kLeaf) + Pot(0.24f, pot)).Scale(height);
}

Shape Lamp(float height, Color shade) {
  const float radius = 0.13f + height * 0.08f;
  // The pole ends inside the shade: at a height of 1.5 the radius is 0.25, the pole stops at 1.25
  // and the shade begins at 1.175.
  return Lathe({{radius * 0.6f, 0}, {0.018f, 0.05f}, {0.018f, height - radius}}, 6).Paint(kSlate) +
         Lathe({{radius, height - radius * 1.3f}, {radius * 0.6f, height}}, 10).Paint(Tint(shade).Glowing(0.8f));
}

Shape Speaker(float height, Color body) {
  const auto cone = [](float radius, float y) {
    return (Disc(radius, kSlate, 10) + Disc(radius * 0.45f, kSunny, 8).Move({0, 0, 0.01f})).Move({0, y, 0.24f});
  };
  return (Block({0.52f, 1, 0.46f}, {}, body, 0.04f) + cone(0.19f, 0.32f) + cone(0.11f, 0.75f)).Scale(height);
}

Shape Frame(Vec2 size, Color frame, Tint canvas) {
  // The canvas lies 0.004 in front of the box, whose front is at 0.04, so the box shows only as a
  // border.
  return Box({size.x + 0.1f, size.y + 0.1f, 0.08f}).Paint(frame) + Card(size, {0, 0, 0.044f}, canvas);
}

Shape MountainView(Vec2 size, Tint sky, Tint peaks) {
  const auto flat = [](const Outline& outline, int layer, Tint tint) {
    return Polygon(outline).Move({0, 0, layer * 0.003f}).Paint(tint);
  };
  Shape view = Card({1, 1}, {}, sky);
  view += flat(
      {{-0.5f, -0.5f}, {-0.5f, -0.15f}, {-0.15f, 0.25f}, {0.1f, -0.08f}, {0.28f, 0.08f}, {0.5f, -0.18f}, {0.5f, -0.5f}},
      1, peaks);
  // The peak and the two outermost corners of the snow lie on the outline of the mountain above,
  // so they must change together.
  view += flat({{-0.15f, 0.25f}, {-0.04f, 0.105f}, {-0.12f, 0.12f}, {-0.18f, 0.06f}, {-0.27f, 0.113f}}, 2,
               Tint(kWhite, 0, sky.glow));
  view += flat({{-0.5f, -0.5f}, {-0.5f, -0.33f}, {-0.1f, -0.36f}, {0.25f, -0.22f}, {0.5f, -0.28f}, {0.5f, -0.5f}}, 2,
               Tint(Rgb(0x7CCB62), 0, sky.glow));
  // The sun is added after the view is stretched to size, so it stays round.
  return view.Scale({size.x, size.y, 1}) +
         Disc(size.y * 0.09f, Tint(Rgb(0xFFF0A0), 0, sky.glow), 10).Move({size.x * 0.27f, size.y * 0.3f, 0.003f});
}

Shape ViewWindow(Vec2 size, Color frame, Color curtains) {
  Shape window = Frame(size, frame, kDaylight) + MountainView(size, kDaylight, Glow(Rgb(0x8FB0E0))).Move({0, 0, 0.05f});
  // The bars differ in depth, with fronts at 0.08 and 0.078, so they do not flicker where they
  // cross.
  window += (Box({0.04f, size.y, 0.04f}) + Box({size.x, 0.04f, 0.036f})).Move({0, 0, 0.06f}).Paint(frame);
  window += Block({size.x + 0.24f, 0.05f, 0.18f}, {0, -size.y / 2 - 0.08f, 0.08f}, frame);
  if (curtains.a == 0) return window;
  const float x = size.x / 2 + 0.05f, top = size.y / 2 + 0.13f;
  Shape curtain = Tube({{x - 0.1f, top, 0.1f}, {x, -0.1f, 0.1f}, {x, -top, 0.1f}}, {0.07f, 0.04f, 0.06f}, 5);
  window += curtain.Row(3, {0.07f, 0, 0}).Paint(curtains).MirrorX();
  return window + Roller(0.02f, 2 * x + 0.45f, kWalnut, 5).Move({0, top, 0.1f});
}

Shape WallClock(float radius, Color rim) {
  Shape clock = Post(1, 0.25f, {}, rim, 14).Turn({90, 0, 0}) + Disc(0.82f, kCream, 14).Move({0, 0, 0.27f});
  // Set off centre before the turn, so the hand swings about the clock's middle and leaves a short
  // tail.
  clock += Card({0.1f, 0.68f}, {0, 0.28f, 0.3f}, kSlate).Turn({0, 0, 50});
  clock += Card({0.13f, 0.5f}, {0, 0.2f, 0.3f}, kSlate).Turn({0, 0, -55});
  return clock.Scale(radius);
}

Shape StringLights(float width) {
  Shape lights = Cord(width);
  // One bulb to each 0.26, rounded down: a width of 2 gets 7. Below 0.26 only the cord is left.
  const int count = static_cast<int>(width / 0.26f);
  for (int i = 0; i < count; ++i) {
    const Tint bulb = Glow(Lerp(Motley(i % 3), kLamplight.color, 0.55f));
    lights += Ellipsoid({0.04f, 0.05f, 0.04f}, 5, 3).Move(Sagging(width, (i + 0.5f) / count) - kUp * 0.04f).Paint(bulb);
  }
  return lights;
}

Shape Bunting(float width) {
  Shape bunting = Cord(width);
  const int count = static_cast<int>(width / 0.26f);
  for (int i = 0; i < count; ++i) {
    // A flag leaves 0.08 of its slot free at both ends. Storing the points as Vec2 drops their z,
    // which the move below replaces with 0.06, just in front of the cord.
    const Vec2 from = Sagging(width, (i + 0.08f) / count), to = Sagging(width, (i + 0.92f) / count);
    bunting += Polygon({from, to, (from + to) * 0.5f - Vec2(0, 0.24f)}).Move({0, 0, 0.06f}).Paint(Motley(i));
  }
  return bunting;
}

Shape Bicycle(Color frame) {
  // The axles are as high as the tyre's outer radius, 0.28 + 0.04 = 0.32, which puts the wheels on
  // the floor.
  const Vec3 rear(-0.5f, 0.32f, 0), front(0.52f, 0.32f, 0), crank(-0.08f, 0.3f, 0), seat(-0.22f, 0.72f, 0),
      head(0.33f, 0.78f, 0);
  Shape wheel = Torus(0.28f, 0.04f, 12, 4).Paint(kSlate) + Box({0.52f, 0.012f, 0.012f}).Paint(kSteel).Around(3);
  Shape bicycle = wheel.Turn({90, 0, 0}).Move(rear).Row(2, front - rear);
  for (const auto& [from, to] : {std::pair(rear, crank), {rear, seat}, {crank, seat}, {crank, head}, {seat, head}}) {
    bicycle += Rod(from, to, 0.028f, 4, Ends::Open).Paint(frame);
  }
  bicycle += Rod(front, {0.29f, 0.9f, 0}, 0.024f, 4).Paint(kSteel);
  bicycle += Rod({0.29f, 0.9f, -0.18f}, {0.29f, 0.9f, 0.18f}, 0.02f, 4).Paint(kSlate);
  return bicycle + Block({0.24f, 0.05f, 0.1f}, {-0.24f, 0.77f, 0}, kSlate) + Rod(seat, {-0.24f, 0.78f, 0}, 0.018f, 4);
}

}  // namespace content
