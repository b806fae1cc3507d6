// The cook works behind two islands and a table, so that he faces the viewer; the aisle behind them stays clear.
#include "content/houses/devito/larder.h"
#include "content/houses/devito/utensils.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "game/tables/animation_keys.h"

namespace content::devito {
namespace {

using enum KEY_POSITION_LIST;

constexpr Place kRange{2.05f, 3.25f, -7}, kPrepIsland{-2.05f, 3.25f, 7}, kPlatingSpot{0, 2.95f};
// Leaves 0.06 for the worktop, whose surface then lies at kCounterHeight.
constexpr Vec3 kIslandSize{2.1f, kCounterHeight - 0.06f, 0.62f};
// The point on the worktop in front of the cook, as seen from where he stands.
constexpr Vec3 kWork{0, kCounterHeight, kWorkReach};

// Stands him kWorkReach + 0.06 back from the island's middle line. Whatever lies at kWork then
// ends up 0.06 behind that line, which is where Range has its burners.
Place Behind(const Place& island, float along) { return island.Moved({along, 0, -kWorkReach - 0.06f}); }

void Station(Room& room, KEY_POSITION_LIST spot, KEY_POSITION_LIST approach, const Place& place) {
  room.Anchor(spot, place);
  // Keeps the x of the spot but takes a fixed z, so all stations are approached from one straight
  // line, however their island is turned.
  room.Anchor(approach, {place.x, 2.3f});
}

Shape Worktop(float width, float depth, Color color) {
  // Juts out by 0.04 on each side, hence 0.08 in all.
  return Block({width + 0.08f, 0.06f, depth + 0.08f}, {0, kCounterHeight - 0.06f, 0}, color, 0.015f);
}

Shape Counter(float width, int doors) {
  return Cabinet({width, kIslandSize.y, 0.5f}, doors, 1, kBasil, kBasil.Shaded(1.2f)) + Worktop(width, 0.5f, kCream);
}

Shape Range() {
  // One oven with its knobs and burner is drawn around x = 0. The return moves it to 0.5 and
  // mirrors it, which gives the burners at -0.5 and 0.5 that FurnishIslands stands the cook
  // behind.
  Shape oven = Block({0.86f, 0.42f, 0.04f}, {0, 0.1f, 0.32f}, kTomato.Shaded(1.12f), 0.015f);
  oven += Card({0.6f, 0.22f}, {0, 0.28f, 0.345f}, Glow(Rgb(0xFFB648)));
  oven += Polygon(Oval({0.19f, 0.06f}, 8, {0, 0.25f})).Move({0, 0, 0.35f}).Paint(kWalnut);
  oven += Roller(0.018f, 0.7f, kBrass, 5).Move({0, 0.47f, 0.38f});
  // Four knobs from -0.3 to 0.3.
  oven += Post(0.04f, 0.04f, {}, kCream, 6).Turn({90, 0, 0}).Move({-0.3f, 0.63f, 0.31f}).Row(4, {0.2f, 0, 0});
  oven += Post(0.24f, 0.025f, {0, kCounterHeight, -0.06f}, kSlate, 10);
  oven += Torus(0.14f, 0.018f, 10, 3).Move({0, kCounterHeight + 0.025f, -0.06f}).Paint(Glow(Rgb(0x5CC8FF)));
  // The towel is added after the mirror, so it hangs on one oven only. Its 0.402 clears the rail,
  // which reaches 0.38 + 0.018 = 0.398.
  return oven.Move({0.5f, 0, 0}).MirrorX() + Block(kIslandSize, {}, kTomato, 0.03f) +
         Worktop(kIslandSize.x, kIslandSize.z, kSteel) +
         Checks(3, 4, 0.07f, kWhite, kBasil).Move({-0.74f, 0.36f, 0.402f});
}

Shape Fridge() {
  constexpr Color kEnamel = Rgb(0x7FD6C2);
  Shape fridge = Block({0.8f, 1.8f, 0.6f}, {}, kEnamel, 0.08f) + Card({0.7f, 0.02f}, {0, 1.2f, 0.305f}, kSlate);
  fridge += Block({0.04f, 0.26f, 0.05f}, {0.28f, 0.86f, 0.32f}, kCream).Row(2, {0, 0.42f, 0});
  // Turned about its own centre before it is moved; the other way round, the note would swing away
  // from its place.
  fridge += Card({0.2f, 0.24f}, {}, kWhite).Turn({0, 0, 8}).Move({-0.1f, 0.9f, 0.305f});
  fridge += Disc(0.04f, kTomato, 6).Move({-0.11f, 1.02f, 0.31f}) + Disc(0.05f, kSunny, 6).Move({-0.15f, 1.5f, 0.31f});
  return fridge + Herb(0.4f, kTerracotta).Move({0.12f, 1.8f, 0});
}

Shape PizzaOven() {
  Shape dome = Lathe({{0.62f, 0}, {0.61f, 0.2f}, {0.54f, 0.4f}, {0.4f, 0.58f}, {0.17f, 0.7f}}, 12);
  // Flattened to 0.72, the dome is only 0.62 * 0.72 = 0.45 deep in front. The cream mouth runs
  // from 0.24 to 0.48 and so stands out from it.
  dome.Paint(kBrick).Mottle(0.13f).Scale({1, 1, 0.72f});
  // One outline for three openings, with its foot at y = 0 and 1.25 times as high as its
  // half-width: 0.36 gives 0.45.
  const auto arch = [](float half) {
    return Outline{{-half, 0},
                   {-half, half * 0.7f},
                   {-half * 0.55f, half * 1.25f},
                   {half * 0.55f, half * 1.25f},
                   {half, half * 0.7f},
                   {half, 0}};
  };
  dome += Extrude(arch(0.36f), 0.24f).Move({0, 0, 0.36f}).Paint(kCream);
  // From here each layer lies 0.005 further out, so that the opening, the large flames and the
  // small ones cover each other in this order.
  dome += Polygon(arch(0.27f)).Move({0, 0, 0.485f}).Paint(Rgb(0x4A1E1E));
  const Shape flames =
      Polygon({{-0.2f, 0}, {-0.19f, 0.17f}, {-0.1f, 0.1f}, {0, 0.3f}, {0.09f, 0.11f}, {0.18f, 0.2f}, {0.2f, 0}});
  dome += Shape(flames).Move({0, 0, 0.49f}).Paint(Glow(kCarrot));
  dome += Shape(flames).Scale(0.55f).Move({0, 0, 0.495f}).Paint(Glow(kCheese));
  dome +=
      Post(0.12f, 1.3f, {0, 0.66f, -0.1f}, kCopper) + Post(0.15f, 0.06f, {0, 0.9f, -0.1f}, kBrass).Row(2, {0, 0.7f, 0});
  // The dome rests at 0.9, on a base of 0.82 and a slab of 0.08.
  Shape oven = dome.Move({0, 0.9f, 0}) + Block({1.3f, 0.82f, 0.9f}, {}, kBrick.Shaded(0.9f));
  oven += Block({1.4f, 0.08f, 1.04f}, {0, 0.82f, 0.03f}, kCream) +
          Polygon(arch(0.42f)).Move({0, 0.1f, 0.455f}).Paint(kSlate);
  const Shape log = Disc(0.085f, kOak, 6).Move({-0.27f, 0.2f, 0.46f});
  // The upper row is shifted by 0.09, half the spacing, so its three logs lie over the gaps
  // between the four below.
  return oven + Shape(log).Row(4, {0.18f, 0, 0}) + Shape(log).Move({0.09f, 0.16f, 0}).Row(3, {0.18f, 0, 0});
}

Shape PanRail() {
  Shape rail = Roller(0.02f, 1.5f, kSlate, 5).Move({0, 0, 0.05f});
  for (int i = 0; const float radius : {0.2f, 0.13f, 0.17f, 0.11f}) {
    // Lowering each pan by its radius as well brings all their upper edges to -0.24, whatever
    // their size. The handles start at -0.26 and so overlap the pans by 0.02.
    Shape pan = Lathe({{radius, 0}, {radius * 0.8f, 0.07f}}, 10).Turn({90, 0, 0}).Move({0, -0.24f - radius, 0.02f});
    pan.Paint(kCopper).PaintRings(1, 1, kCopper.Shaded(1.18f));
    // The pans hang at 0.54, 0.17, -0.2 and -0.57. The count must go up exactly once in each
    // round.
    rail += (pan + Block({0.04f, 0.28f, 0.03f}, {0, -0.26f, 0.06f}, kWalnut)).Move({0.54f - 0.37f * i++, 0, 0});
  }
  return rail;
}

// Tiles of 0.16 make the width: 9 give 1.44 behind a counter of 1.4, and 12 give 1.92 behind one
// of 1.9.
Shape Tiling(int columns) { return Checks(columns, 3, 0.16f, kWhite, Rgb(0x8FD8C4)).Move({0, 1.04f, 0.06f}); }

void FurnishIslands(Room& room) {
  const Place soup = Behind(kRange, 0.5f), cut = Behind(kPrepIsland, -0.45f), blend = Behind(kPrepIsland, 0.6f);
  room.Put(Range(), kRange);
  Station(room, KEY_POS_OFFICE_SOUP, KEY_POS_OFFICE_MOVE_SOUP, soup);
  Station(room, KEY_POS_OFFICE_COOK, KEY_POS_OFFICE_MOVE_COOK, Behind(kRange, -0.5f));
  room.Put(Bottle(kLeaf), kRange.Moved({-0.95f, kCounterHeight, 0.18f}));

  // The node stands at the cook's spot, not on the stove. The steam is therefore placed by kWork
  // too, 0.45 above the worktop.
  Node& pot = room.AddNode("de_kitchen_soup_001_setup", soup);
  SoupPot().Build(pot);
  pot.AddChild("Steam", kWork + kUp * 0.45f).Add<ParticleSystem>("simmer");
  const std::string simmer = KeyEnum::GetKeyValue(KEY_ANIM_LIST::KEY_DE_OFFICE_SOUP_IDLE);
  StateMachine machine;
  // One string names the clip, the state and the trigger, so the key of the cook's own animation
  // also sets the pot going, from any state.
  machine.AddClip(simmer);
  machine.FromAnyTo(simmer).On(simmer);
  pot.Add<Animator>(std::move(machine), Posing::WhenRead);

  room.Put(Cabinet(kIslandSize, 4, 2, kBasil, kBasil.Shaded(1.2f)) + Worktop(kIslandSize.x, kIslandSize.z, kOak),
           kPrepIsland);
  // Placed from the cook's spot by kWork, so the board stays within reach when the island is moved
  // or turned.
  room.Put(Block({0.8f, 0.035f, 0.44f}, {}, kCream, 0.012f), cut.Moved(kWork));
  room.Put(Fruit(0.075f, kAubergine).Move({0, 0.07f, 0}) + Fruit(0.06f, kCheese).Move({0.05f, 0.06f, 0.16f}),
           kPrepIsland.Moved({-0.98f, kCounterHeight, 0.05f}));
  Station(room, KEY_POS_OFFICE_CUT, KEY_POS_OFFICE_MOVE_CUT, cut);
  // Given the cook's spot as its place, like the pot.
  room.PutNamed("de_kitchen_blender_001_setup", Blender().AtRest(), blend);
  Station(room, KEY_POS_OFFICE_BLENDER, KEY_POS_OFFICE_MOVE_BLENDER, blend);

  const Place table = kPlatingSpot.Moved({0, 0, 0.68f});
  room.Put(BistroTable(0.44f, kCounterHeight), table);
  room.Put(Plate(0.25f, kBasil), kPlatingSpot.Moved(kWork - kForward * 0.04f));
  room.Anchor(KEY_POS_OFFICE_PLATING, kPlatingSpot);
  // Anchored without Station, as this approach lies at 2.45 and not on the common line at 2.3.
  room.Anchor(KEY_POS_OFFICE_MOVE_PLATING, {0, 2.45f});
  room.Anchor(KEY_POS_OFFICE_DE_SUB_MOVE, {0, 2.2f});
}

void FurnishOvenSide(Room& room) {
  room.Put(PizzaOven(), OnWall(Wall::Left, 0.75f, 0.47f));
  // The worktop is 0.5 + 0.08 = 0.58 deep, so half of it, 0.29, sets its back edge against the
  // wall. The other counters use the same distance.
  room.Put(Counter(1.4f, 3), OnWall(Wall::Left, -0.72f, 0.29f));
  room.Put(Tiling(9), OnWall(Wall::Left, -0.72f, 0, 0.07f));
  room.Put(PanRail(), OnWall(Wall::Left, -0.72f, 0, 2.3f));
  room.Put(PizzaSlice(0.24f).Around(6), OnWall(Wall::Left, -0.4f, 0.3f, kCounterHeight + 0.02f));
  room.Put(Bottle(kTomato) + Bottle(kCheese).Move({0.15f, 0, 0}), OnWall(Wall::Left, -1.15f, 0.25f, kCounterHeight));
  room.Put(Braid(6, Vec3(0.07f), kCream), OnWall(Wall::Left, 1.35f, 0, 2.6f));

  const Place sink = OnWall(Wall::Back, 1.45f, 0.29f);
  // The water is 0.005 higher than the steel around it; at equal height the two faces would
  // flicker.
  Shape basin = Block({0.6f, 0.02f, 0.36f}, {}, kSteel) + Block({0.5f, 0.025f, 0.27f}, {}, Rgb(0x7FC4E8));
  basin += Tube({{0, 0, -0.2f}, {0, 0.26f, -0.2f}, {0, 0.3f, -0.1f}, {0, 0.22f, -0.03f}}, {0.02f}, 4).Paint(kBrass);
  room.Put(Counter(1.4f, 3) + basin.Move({0.1f, kCounterHeight, 0}), sink);
  room.Put(Plate(0.15f, kCobalt).Row(4, {0, 0.04f, 0}), sink.Moved({-0.48f, kCounterHeight, 0}));
  const Place window = OnWall(Wall::Back, 1.5f, 0, 1.85f);
  // The checked strip hangs at the upper edge, 0.47 above the middle of a window 0.95 high.
  room.Put(ViewWindow({1.1f, 0.95f}, kCream) + Checks(10, 2, 0.13f, kTomato, kCream).Move({0, 0.47f, 0.1f}), window);
  room.Put(Herb(0.3f, kTerracotta).Move({0.4f, 0, 0}).MirrorX(), window.Moved({0, -0.5f, 0.12f}));
  room.Sunlight(1.1f, window);
}

void FurnishLarderSide(Room& room) {
  room.Put(Fridge(), OnWall(Wall::Back, -1.2f, 0.33f));
  room.Put(MenuBoard({0.55f, 0.8f}), OnWall(Wall::Back, -2, 0, 1.75f));
  room.Put(FlourSack(), OnWall(Wall::Back, -1.98f, 0.35f));
  room.Put(WallClock(0.2f, kTomato), OnWall(Wall::Back, -1.45f, 0, 2.52f));

  const Place dresser = OnWall(Wall::Right, 0.45f, 0.29f), shelf = OnWall(Wall::Right, 0.45f, 0, 1.55f);
  room.Put(Counter(1.9f, 4), dresser);
  room.Put(Tiling(12), OnWall(Wall::Right, 0.45f, 0, 0.07f));
  // The second cheese starts at 0.13, the height of the first.
  Shape cheese = Post(0.2f, 0.13f, {}, kCheese, 10) + Post(0.14f, 0.11f, {0.02f, 0.13f, 0}, kTomato, 10);
  room.Put(cheese, dresser.Moved({0.55f, kCounterHeight, 0}));
  room.Put(Ellipsoid({0.07f, 0.06f, 0.24f}, 6, 4).Paint(kCrust).Turn({0, 30, 0}).Row(3, {0.16f, 0, 0}),
           dresser.Moved({-0.6f, kCounterHeight + 0.05f, 0}));
  room.Put(WallShelf(1.9f, kWalnut).Row(2, {0, 0.55f, 0}), shelf);
  room.Put(Jars(9), shelf.Moved({0, 0, 0.15f}));
  for (int i = 0; const Color rim : {kCobalt, kTomato, kBasil, kTomato, kCobalt}) {
    // The plates run from 0.74 to -0.74 in steps of 0.37. Their height of 0.72 is the upper board
    // at 0.55 plus the plate's radius of 0.17, and 75 degrees instead of 90 leaves them leaning.
    room.Put(Plate(0.17f, rim).Turn({75, 0, 0}), shelf.Moved({0.74f - 0.37f * i++, 0.72f, 0.08f}));
  }
  room.Put(Roller(0.02f, 0.85f, kSlate, 5), OnWall(Wall::Right, -1.1f, 0.05f, 2.4f));
  // The three braids hang 0.28 apart around -1.1, the middle of the rail, and at its height of
  // 2.4.
  room.Put(Braid(4, {0.055f, 0.13f, 0.055f}, Rgb(0xA8432F)), OnWall(Wall::Right, -0.82f, 0, 2.4f));
  room.Put(Braid(6, Vec3(0.07f), kCream), OnWall(Wall::Right, -1.1f, 0, 2.4f));
  room.Put(Braid(7, {0.04f, 0.085f, 0.04f}, kTomato), OnWall(Wall::Right, -1.38f, 0, 2.4f));
  const Place crates = OnWall(Wall::Right, -1.05f, 0.28f);
  room.Put(Block({0.9f, 0.42f, 0.42f}, {}, kWalnut), crates);
  room.Put(Crate(kTomato).Turn({18, 0, 0}), crates.Moved({0, 0.46f, 0}));
  room.Put(Crate(kLeaf), crates.Moved({-0.25f, 0, 0.48f}, -8));
  room.Put(Crate(kCheese), crates.Moved({0.36f, 0, 0.46f}, 6));
}

}  // namespace

void FurnishKitchen(Room& room) {
  // Sets all the anchors of this room; the two calls after it only dress the walls and what stands
  // along them.
  FurnishIslands(room);
  FurnishOvenSide(room);
  FurnishLarderSide(room);
}

}  // namespace content::devito
