/*
 * Builds furniture by adding up simple painted solids. Where a piece is symmetrical, one side, leg
 * or door is modelled and then mirrored, turned around or repeated in rows. Calls that move or
 * turn a shape change it in place, so their order matters: a part is turned while its pivot is at
 * the origin and moved to its spot afterwards. Blocks and posts are placed by the middle of their
 * underside, so a height often reads as top minus thickness.
 */
#include "content/houses/kit/furniture.h"

namespace content {

Shape Post(float radius, float height, Vec3 foot, Tint tint, int sides) {
  return Cylinder(radius, height, sides).Move(foot).Paint(tint);
}

Shape Disc(float radius, Tint tint, int sides) { return Polygon(Oval(Vec2(radius), sides)).Paint(tint); }

Shape Card(Vec2 size, Vec3 middle, Tint tint) {
  const Vec2 half = size * 0.5f;
  return Polygon({-half, {-half.x, half.y}, half, {half.x, -half.y}}).Move(middle).Paint(tint);
}

Shape Roller(float radius, float width, Tint tint, int sides) {
  // Lowered by half its width first, so that the turn leaves it centred on the origin.
  return Post(radius, width, {0, -width / 2, 0}, tint, sides).Turn({0, 0, 90});
}

Shape Sofa(float width, Color cloth) {
  // Half of the room between the arms. A width of 2 gives 0.8: the seat cushion runs from 0 to 0.8
  // and the arm from 0.79 to 1.01, so they overlap and show no gap.
  const float half = width / 2 - 0.2f;
  Shape side = Block({0.22f, 0.46f, 0.8f}, {half + 0.1f, 0.08f, -0.04f}, cloth.Shaded(0.92f), 0.07f);
  side += Block({half, 0.17f, 0.66f}, {half / 2, kSeatHeight - 0.17f, 0.02f}, cloth.Shaded(1.1f), 0.05f);
  side += Block({half, 0.5f, 0.18f}, {}, cloth.Shaded(1.06f), 0.07f).Turn({-12, 0, 0}).Move({half / 2, 0.38f, -0.25f});
  side += Post(0.04f, 0.08f, {half + 0.08f, 0, 0.26f}, kWalnut, 5).MirrorZ();
  return side.MirrorX() + Block({2 * half, 0.17f, 0.74f}, {0, 0.08f, -0.04f}, cloth.Shaded(0.85f)) +
         Block({2 * half + 0.1f, 0.7f, 0.14f}, {0, 0.08f, -0.42f}, cloth.Shaded(0.92f), 0.05f);
}

Shape Cushion(float size, Color cloth) {
  const Vec2 radii(size / 2);
  return Loft({Ring({0, -size * 0.17f, 0}, radii * 0.55f, 8, 0.7f), Ring({}, radii, 8, 0.9f),
               Ring({0, size * 0.17f, 0}, radii * 0.55f, 8, 0.7f)})
      .Paint(cloth);
}

Shape Bed(float width, Color frame, Color blanket, Color stripe) {
  Shape bed = Block({width + 0.1f, 1, 0.1f}, {0, 0, 0.05f}, frame, 0.04f);
  bed += Block({width + 0.1f, 0.2f, 2.05f}, {0, 0.08f, 1.07f}, frame, 0.03f);
  bed += Post(0.05f, 0.1f, {width / 2 - 0.04f, 0, 2.02f}, frame.Shaded(0.8f), 5).MirrorX();
  // From here the tops step up so that no two share a height: mattress 0.46, blanket 0.48, stripes
  // 0.49, fold 0.5.
  bed += Block({width, 0.2f, 1.96f}, {0, kMattressHeight - 0.22f, 1.08f}, kWhite, 0.05f);
  bed += Block({width + 0.06f, 0.24f, 1.36f}, {0, kMattressHeight - 0.24f, 1.41f}, blanket, 0.05f);
  bed += Block({width + 0.08f, 0.24f, 0.22f}, {0, kMattressHeight - 0.22f, 0.78f}, kCream, 0.05f);
  bed += Block({width + 0.08f, 0.235f, 0.11f}, {0, kMattressHeight - 0.225f, 1.6f}, stripe, 0.04f).Row(2, {0, 0, 0.2f});
  return bed + Cushion(0.46f, kCream).Scale({width * 1.5f, 1, 1}).Move({0, kMattressHeight + 0.04f, 0.38f});
}

Shape Table(Vec3 size, Color top, Color legs) {
  // Where a leg meets the underside of the top; its foot stands 0.03 further out both ways.
  const Vec3 corner(size.x / 2 - 0.08f, size.y - 0.06f, size.z / 2 - 0.08f);
  return Block({size.x, 0.06f, size.z}, {0, corner.y, 0}, top, 0.02f) +
         Tube({{corner.x + 0.03f, 0, corner.z + 0.03f}, corner}, {0.022f, 0.038f}, 5).Paint(legs).MirrorX().MirrorZ();
}

Shape RoundTable(float radius, float height, Color top, Color leg) {
  return Post(radius, 0.05f, {0, height - 0.05f, 0}, top, 14) +
         Lathe({{radius * 0.5f, 0}, {0.05f, 0.08f}, {0.04f, height - 0.05f}}).Paint(leg);
}

Shape Chair(Color seat, Color legs) {
  return Table({0.46f, kSeatHeight, 0.46f}, seat, legs) +
         Rod({0.17f, 0.36f, -0.2f}, {0.17f, 0.7f, -0.25f}, 0.02f, 4).Paint(legs).MirrorX() +
         Block({0.46f, 0.24f, 0.05f}, {0, 0.58f, -0.23f}, seat, 0.02f);
}

Shape SwivelBase() {
  Shape leg = Rod({0, 0.12f, 0}, {0, 0.08f, 0.3f}, 0.025f, 4).Paint(kSteel);
  leg += Roller(0.04f, 0.05f, kSlate, 6).Move({0, 0.04f, 0.3f});
  // The column ends at 0.32, which is 0.02 inside the seat of SwivelSeat.
  return leg.Around(5) + Post(0.035f, 0.22f, {0, 0.1f, 0}, kSteel, 6);
}

Shape SwivelSeat(Color cloth) {
  Shape back =
      Block({0.5f, 0.56f, 0.11f}, {}, cloth, 0.05f) + Block({0.32f, 0.16f, 0.12f}, {0, 0.57f, 0}, kSlate, 0.04f);
  Shape arm = Block({0.07f, 0.04f, 0.3f}, {0.3f, 0.56f, -0.02f}, kSlate) +
              Rod({0.24f, 0.34f, -0.05f}, {0.3f, 0.57f, -0.05f}, 0.018f, 4).Paint(kSteel);
  return Block({0.52f, 0.1f, 0.5f}, {0, kSeatHeight - 0.1f, 0.02f}, cloth, 0.04f) +
         back.Turn({-10, 0, 0}).Move({0, kSeatHeight - 0.02f, -0.22f}) + arm.MirrorX();
}

Shape Cabinet(Vec3 size, int columns, int rows, Color body, Color fronts) {
  constexpr float kFeet = 0.07f, kMargin = 0.035f;
  // A cell holds a front and one margin, and one more margin is taken off first, so the gaps at
  // the edges equal those between fronts. For a width of 1.235 and 3 columns a cell is 0.4 and a
  // front 0.365. Both counts must be at least 1.
  const Vec2 cell((size.x - kMargin) / columns, (size.y - kFeet - kMargin) / rows);
  Shape front = Block({cell.x - kMargin, cell.y - kMargin, 0.03f}, {}, fronts);
  front += Block({0.12f, 0.03f, 0.03f}, {0, cell.y * 0.58f, 0.025f}, kBrass);
  front.Move({cell.x * (1 - columns) / 2, kFeet + kMargin, size.z / 2});
  return front.Row(columns, {cell.x, 0, 0}).Row(rows, {0, cell.y, 0}) +
         Block({size.x, size.y - kFeet, size.z}, {0, kFeet, 0}, body) +
         Block({size.x - 0.1f, kFeet, size.z - 0.1f}, {}, body.Shaded(0.6f));
}

Shape Bookcase(Vec2 size, Color wood, int seed) {
  constexpr float kDepth = 0.34f;
  // Needs a height of at least 0.42, or the step would divide by zero. A height of 2 gives 4
  // shelves 0.4875 apart and 5 boards, the last with its top at 2.
  const int shelves = static_cast<int>(size.y / 0.42f);
  const float step = (size.y - 0.05f) / shelves;
  Shape bookcase = Block({0.05f, size.y, kDepth}, {size.x / 2, 0, 0}, wood).MirrorX();
  bookcase += Card(size, {0, size.y / 2, 0.04f - kDepth / 2}, wood.Shaded(0.6f));
  bookcase += Block({size.x, 0.05f, kDepth}, {}, wood).Row(shelves + 1, {0, step, 0});
  for (int i = 0; i < shelves; ++i) {
    // Books and ornament swap sides from shelf to shelf, and the seed decides which side starts.
    const float side = (i + seed) % 2 ? 1 : -1, y = i * step + 0.05f;
    bookcase += Books(size.x * 0.6f, seed + i).Move({side * (size.x * 0.2f - 0.04f), y, 0.03f});
    Shape ornament = i % 3 == 0   ? Block({0.24f, 0.2f, 0.24f}, {}, kCream)
                     : i % 3 == 1 ? Trophy(0.28f)
                                  : Cactus(0.3f, kCream);
    bookcase += ornament.Move({side * size.x * -0.31f, y, 0.03f});
  }
  return bookcase;
}

Shape WallShelf(float width, Color wood) {
  return Block({width, 0.045f, 0.28f}, {0, -0.045f, 0.14f}, wood) +
         Rod({width * 0.36f, -0.2f, 0}, {width * 0.36f, -0.04f, 0.2f}, 0.016f, 4).Paint(kSlate).MirrorX();
}

Shape Rug(Vec2 size, Color field, Color border) {
  const auto layer = [size](float inset, float y, Color color) {
    return Card(size - 2 * inset, {}, color).Turn({-90, 0, 0}).Move({0, y, 0});
  };
  // Each sheet lies 0.005 above the one before, so they do not flicker. The highest, at 0.025,
  // stays below the height under which Room::Ground takes a shape for a rug.
  return layer(0, 0.01f, border) + layer(0.1f, 0.015f, field) + layer(0.2f, 0.02f, border) +
         layer(0.24f, 0.025f, field);
}

Shape RoundRug(float radius, Color field, Color rings) {
  Outline profile{{radius, 0}};
  // The bands between these points alternate: 0.99 to 0.9, 0.72 to 0.66 and 0.4 to 0.3 take the
  // second colour. Adding a single share would swap the colours of the bands after it.
  for (const float share : {0.99f, 0.9f, 0.72f, 0.66f, 0.4f, 0.3f, 0.0f}) profile.push_back({radius * share, 0.02f});
  return Lathe(profile, 20, Ends::Open).Paint(field).Paint(rings, [](const Facet& facet) { return facet.ring % 2; });
}

}  // namespace content
