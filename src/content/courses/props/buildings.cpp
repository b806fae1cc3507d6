// Houses and other buildings that come in numbers.
#include "content/courses/props/buildings.h"

namespace content {

// The walls go 4 below the ground so that no gap shows on a slope. The eaves stand out 0.6 and
// carry on the roof's pitch: for a width of 8, walls of 5.4 and a roof of 2.8, they drop 0.42 to
// 4.98. The width must not be zero.
Shape Gabled(Vec3 size, float roofHeight, Tint walls, Tint roof) {
  const float x = size.x / 2, eave = x + 0.6f, low = size.y - 0.6f * roofHeight / x, top = size.y + roofHeight;
  Shape house = Extrude({{-x, -4}, {-x, size.y}, {0, top}, {x, size.y}, {x, -4}}, size.z).Paint(walls);
  // Removes the floor and the wall body's own sloping top, which the separate roof covers.
  house.Cut([](const Facet& facet) { return std::abs(facet.normal.y) > 0.1f; }).ShadeUpwards(-4, size.y, 0.72f);
  return house +
         Extrude({{-eave, low}, {-eave, low + 0.35f}, {0, top + 0.35f}, {eave, low + 0.35f}, {eave, low}, {0, top}},
                 size.z + 1.2f)
             .Paint(roof);
}

Shape Windows(Vec3 size, int floors, Tint glass) {
  const auto wall = [&](float width, float depth) {
    const int count = std::max(1, static_cast<int>(width / 2.6f));
    const float pitch = width / count;
    return Pane({0.95f, 1.3f}, {(pitch - width) / 2, 1.8f, depth / 2 + 0.08f})
        .Row(count, {pitch, 0, 0})
        .Row(floors, {0, 2.9f, 0});
  };
  return (wall(size.x, size.z) + wall(size.z, size.x).Turn({0, 90, 0})).Around(2).Paint(glass);
}

namespace {

constexpr Tint kGlass{Rgb(0x3D5878)};

// The far version of Gabled: one extrusion without eaves, whose upward facets are simply painted
// as roof. Callers pass both versions the same measures, so the outline hardly changes between
// them.
Shape FarHouse(Vec3 size, float roofHeight, Tint walls) {
  return Extrude({{-size.x / 2, -4},
                  {-size.x / 2, size.y},
                  {0, size.y + roofHeight},
                  {size.x / 2, size.y},
                  {size.x / 2, -4}},
                 size.z)
      .Cut(FacesDown)
      .Paint(walls)
      .Paint(kRoof, [](const Facet& facet) { return facet.normal.y > 0.1f; });
}

Shape Chalet(Random&, bool fine) {
  const Vec3 size{8, 5.4f, 9};
  if (!fine) return FarHouse(size, 2.8f, kWall);
  return Gabled(size, 2.8f, kWall, kRoof) + Windows(size, 2, kLampLight) +
         Block({8.4f, 0.9f, 1.2f}, {0, 2.9f, 5}).Paint(kWood) + Block({0.9f, 2.4f, 0.9f}, {2, 6.4f, -1}).Paint(kStone);
}

Shape Cottage(Random&, bool fine) {
  const Vec3 size{6, 3, 8};
  if (!fine) return FarHouse(size, 3, kWall);
  return Gabled(size, 3, kWall, kRoof) + Windows(size, 1, kLampLight) +
         Block({0.8f, 2.4f, 0.8f}, {1.2f, 4.3f, 2}).Paint(kStone);
}

Shape Townhouse(Random& random, bool fine) {
  constexpr Color kWashes[] = {Rgb(0xFFE3A8), Rgb(0xFFB59A), Rgb(0xFFFAF0),
                               Rgb(0xB5DCE8), Rgb(0xFFD06B), Rgb(0xF5A3A3)};
  // Colour and floors are drawn before the branch on fine, so the same random sequence gives the
  // same house near and far.
  const Tint walls{random.Pick(kWashes), kWallSlot};
  const int floors = random.Range(2, 4);
  // The 2.9 matches the spacing of the rows in Windows; three floors make 9.2.
  const Vec3 size{7.6f, 2.9f * floors + 0.5f, 7.6f};
  if (!fine) return FarHouse(size, 2, walls);
  Shape house = Gabled(size, 2, walls, kRoof) + Windows(size, floors, kGlass);
  // A striped awning over the front, two-sided because it is also seen from below.
  return house + Grid({5, 1.2f}, 1)
                     .Paint(kChalk)
                     .Paint(kBloom, [](const Facet& facet) { return facet.side % 2; })
                     .TwoSided()
                     .Turn({25, 0, 0})
                     .Move({0, 3, 4.4f});
}

// Whitewashed, flat-roofed and now and then domed.
Shape CubeHouse(Random& random, bool fine) {
  const Vec3 size{6.5f, 3.4f, 6};
  // Adding 4 to the height and starting at -4 sinks the walls into the ground while the top stays
  // at 3.4, where the upper room or dome sits.
  Shape house = Block(size + kUp * 4.0f, {0, -4, 0}).Cut(FacesDown).Paint(kWall);
  if (fine) house += Windows(size, 1, kRoof);
  if (random.Chance(0.5f)) return house + Block({3.6f, 2.8f, 4}, {1.2f, 3.4f, -0.8f}).Cut(FacesDown).Paint(kWall);
  return house + Lathe({{2.4f, 3.4f}, {1.9f, 5}, {0, 6}}, fine ? 8 : 5, Ends::Open).Paint(kRoof);
}

Shape StiltHut(Random&, bool) {
  const Vec3 size{4.5f, 2.8f, 4.5f};
  Shape hut = Block(size).Paint(kWall) + Windows(size, 1, kLampLight) +
              Cone(4.6f, 3, 4).Move({0, 2.7f, 0}).Paint(kRoof) + Block({6.4f, 0.25f, 6.4f}).Paint(kWood);
  // The hut is built on the ground and then lifted to the top of the stilts, which are added
  // afterwards so that they stay where they are.
  return hut.Move({0, 2.2f, 0}) + Post({2.6f, -4, 2.6f}, {2.6f, 2.2f, 2.6f}, 0.2f).MirrorX().MirrorZ().Paint(kWood);
}

Shape Highrise(Random& random, bool fine) {
  // One colour is listed twice to make it come up more often.
  constexpr Color kNeon[] = {Rgb(0xFF4FA3), Rgb(0x3FE6FF), Rgb(0xFFD98A), Rgb(0xFFD98A), Rgb(0xB58CFF)};
  const int floors = random.Range(4, 10);
  const Tint light{random.Pick(kNeon), 0, 1};
  // Ten of the height lies below ground, so six floors reach up to 26 and their top row of windows
  // sits at 23.
  Shape tower =
      Block({13, 4.0f * floors + 12, 13}, {0, -10, 0}).Cut(FacesDown).Paint(kWall.Shaded(random.Range(0.7f, 1.1f)));
  Shape lights = fine ? Pane({2.4f, 1.6f}, {-3.8f, 3, 6.7f}).Row(3, {3.8f, 0, 0}).Row(floors, {0, 4, 0})
                      : Pane({10, 1.6f}, {0, 5, 7}).Row(floors / 2, {0, 8, 0});
  // Dropping facets after the copies are made gives each side its own pattern of dark windows.
  // This uses up a varying number of random draws, so it comes after the others.
  return tower + lights.Around(4).Cut([&](const Facet&) { return random.Chance(0.3f); }).Paint(light).Mottle(0.2f);
}

Shape Column(Random& random, bool fine) {
  const bool isWhole = random.Chance(0.55f);
  // A broken column ends somewhere between 2 and 4.5 and gets no capital; the empty shape adds
  // nothing.
  const float height = isWhole ? 7 : random.Range(2.f, 4.5f);
  Shape column = Lathe({{0.8f, -1}, {0.62f, height}}, fine ? 8 : 4).Cut(FacesDown);
  if (fine) column += Block({2, 1.6f, 2}, {0, -1, 0}) + (isWhole ? Block({1.9f, 0.6f, 1.9f}, {0, height, 0}) : Shape());
  return column.Paint(kWall).Mottle(0.06f);
}

Shape Sailboat(Random&, bool) {
  // A six-sided bowl stretched lengthwise makes the hull. The second Paint overrides the first on
  // the deck alone.
  Shape boat = Lathe({{0.6f, -0.4f}, {1.3f, 0.9f}}, 6).Scale({3.2f, 1, 1}).Paint(kPaintRed).Paint(kTimber, FacesUp);
  return boat +
         (Polygon({{0.3f, 1.4f}, {0.3f, 10}, {-3.6f, 1.6f}}) + Polygon({{0.7f, 1.2f}, {0.6f, 8.6f}, {3.6f, 1.2f}}))
             .TwoSided()
             .Paint(Tint(kChalk, 0, 0.7f));
}

// These three span the trail.
Shape TimberFrame(Random&, bool) {
  // One post and its brace are mirrored, which leaves the middle open. The lamp is added after
  // Mottle and so keeps an even colour.
  return ((Post({7.6f, -2, 0}, {7, 6.5f, 0}, 0.42f) + Post({7.2f, 4.2f, 0}, {4.8f, 6.5f, 0}, 0.26f)).MirrorX() +
          Block({16.4f, 0.7f, 0.8f}, {0, 6.3f, 0}))
             .Paint(kWood)
             .Mottle(0.08f) +
         Ball(0.3f, 4, 2).Move({0, 5.9f, 0}).Paint(kLampLight);
}

Shape ShrineGate(Random&, bool) {
  Shape gate = (Rod({7.4f, -2, 0}, {7, 7.4f, 0}, 0.45f, 6, Ends::Open).MirrorX() +
                Block({17, 0.55f, 0.4f}, {0, 5.6f, 0}) + Block({0.7f, 1.4f, 0.35f}, {0, 6, 0}))
                   .Paint(Tint(Rgb(0xE8432B), 0, 0.25f));
  return gate + Tube({{-10, 8.3f, 0}, {-6.5f, 7.6f, 0}, {6.5f, 7.6f, 0}, {10, 8.3f, 0}}, {0.62f}, 4).Paint(kRaceSlate);
}

Shape NeonHoop(Random& random, bool) {
  // The ends can stay open because they lie 2 below the ground.
  return Tube({{-8, -2, 0}, {-8, 4, 0}, {-5, 7.5f, 0}, {5, 7.5f, 0}, {8, 4, 0}, {8, -2, 0}}, {0.24f}, 4, Ends::Open)
      .Paint((random.Chance(0.5f) ? kBloom : kRoof).Glowing());
}

constexpr PropKind kBuildings[] = {
    {"chalet", Chalet},
    {"cottage", Cottage},
    {"townhouse", Townhouse},
    {"cube_house", CubeHouse},
    {"stilt_hut", StiltHut},
    {"highrise", Highrise},
    {"column", Column},
    {"sailboat", Sailboat, 0, true},
    {"timber_frame", TimberFrame, 8, true},
    {"shrine_gate", ShrineGate, 0, true},
    {"neon_hoop", NeonHoop, 0, true},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const PropKind> BuildingProps() { return kBuildings; }

}  // namespace content
