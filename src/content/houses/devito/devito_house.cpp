// Devito's house: tomato, basil and cheese, with something to eat in every room.
#include "content/houses/devito/larder.h"
#include "content/houses/house_plan.h"
#include "content/houses/shared/gym.h"

namespace content {
namespace {

using namespace devito;

// Goes both to FurnishGym and to RegisterGymProps, so the equipment in the room and the props
// share their colours.
constexpr GymLook kGym{.frame = kAubergine, .pads = kTomato, .weights = kCheese};

// He boxes with a ham.
Shape HangingHam() {
  // Heights count down from the hook at 0. The cream rings go on after the red, which would
  // otherwise cover them.
  Shape ham = Lathe({{0.1f, -1.25f}, {0.26f, -1.12f}, {0.27f, -0.9f}, {0.08f, -0.5f}, {0.04f, -0.45f}, {0.04f, -0.3f}});
  ham.Paint(Rgb(0xC8583E)).PaintRings(3, 5, kCream);
  // The rod ends at -0.3, where the profile above begins.
  ham += Ball(0.055f, 5, 3).Move({0.04f, -0.28f, 0}).MirrorX().Paint(kCream) +
         Rod({}, {0, -0.3f, 0}, 0.012f, 3).Paint(kSlate);
  // At 0.4 from the wall, the ham with its greatest radius of 0.27 keeps 0.13 clear. The bracket
  // is centred on 0.22 and 0.46 long, so it reaches 0.45, just past the hook.
  return ham.Move({0, 0, 0.4f}) + Block({0.06f, 0.06f, 0.46f}, {0, 0, 0.22f}, kSlate);
}

Shape BoxingGloves() {
  Shape glove = Ellipsoid({0.1f, 0.13f, 0.08f}, 6, 4).Paint(kTomato) + Post(0.06f, 0.09f, {0, 0.1f, 0}, kCream, 6);
  glove +=
      Ball(0.05f, 5, 3).Move({0.09f, 0.02f, 0.02f}).Paint(kTomato) + Rod({0, 0.18f, 0}, {-0.11f, 0.5f, 0}, 0.008f, 3);
  // The lace ends at (-0.11, 0.5), so this move brings its end to x = 0 and y = 0. Both mirrored
  // laces thus meet at one nail, the point at which the pair is hung.
  return glove.Move({0.11f, -0.5f, 0.09f}).MirrorX();
}

// A carrot that lifts weights.
Shape Poster() {
  Shape hero = Polygon({{-0.15f, 0.12f}, {0.15f, 0.12f}, {0, -0.45f}}).Paint(kCarrot);
  hero +=
      Polygon({{0, 0.12f}, {-0.11f, 0.26f}, {-0.03f, 0.21f}, {0, 0.3f}, {0.03f, 0.21f}, {0.11f, 0.26f}}).Paint(kBasil);
  Shape side = Polygon({{0.1f, -0.06f}, {0.27f, 0.06f}, {0.24f, 0.36f}, {0.2f, 0.36f}, {0.22f, 0.08f}, {0.1f, 0}})
                   .Paint(kCarrot);
  // The bar spans x from 0 to 0.42, so it joins its mirror image in the middle. It lies 0.002 in
  // front of the arm, as faces in one plane would flicker.
  side += Card({0.42f, 0.03f}, {0.21f, 0.36f, 0.002f}, kSlate) + Card({0.09f, 0.22f}, {0.34f, 0.36f, 0.002f}, kSlate);
  side += Disc(0.022f, kSlate, 6).Move({0.05f, 0.03f, 0.002f});
  return Frame({0.95f, 1.05f}, kBasil, kCream) + (hero + side.MirrorX()).Move({0, 0, 0.05f});
}

Shape Bricks() {
  // The steps of 0.33 and 0.14 leave joints of 0.03 around bricks of 0.3 by 0.11. The upper brick
  // sits about half a step along, as in a real bond.
  return (Card({0.3f, 0.11f}, {}, kBrick).Row(2, {0.33f, 0, 0}) + Card({0.3f, 0.11f}, {0.16f, 0.14f, 0}, kBrick))
      .Move({0, 0, 0.01f});
}

void FurnishOwnGym(Room& room) {
  FurnishGym(room, kGym);
  room.Put(Poster(), OnWall(Wall::Back, 1.5f, 0, 1.9f));
  for (const float along : {-0.05f, 1.0f}) {
    const Place window = OnWall(Wall::Left, along, 0, 1.8f);
    room.Put(ViewWindow({0.75f, 1.15f}, kBasil), window);
    // Takes the width and the place of the window above; change them together.
    room.Sunlight(0.75f, window);
  }
  room.Put(HangingHam(), OnWall(Wall::Left, -1.05f, 0, 2.55f));
  room.Put(BoxingGloves(), OnWall(Wall::Right, 1.15f, 0, 2.3f));
  room.Put(MenuBoard({1, 0.95f}), OnWall(Wall::Right, 0.05f, 0, 1.85f));
  room.Put(Plate(0.3f, kTomato).Turn({90, 0, 0}) + WallClock(0.2f, kCream), OnWall(Wall::Right, -1.1f, 0.02f, 2.05f));
  const Place shelf = OnWall(Wall::Back, -1.55f, 0, 1.5f);
  room.Put(WallShelf(1.4f, kWalnut).Row(2, {0, 0.5f, 0}), shelf);
  room.Put(Jars(6, 2), shelf.Moved({0, 0, 0.14f}));
  // The 0.5 repeats the step between the two boards above. If only one of them changes, these
  // things float or sink into the wood.
  room.Put(Dumbbell(kCheese).Move({0.45f, 0.08f, 0}).MirrorX() + Trophy(0.42f), shelf.Moved({0, 0.5f, 0.14f}));
  for (const Place& patch : {OnWall(Wall::Right, -1.2f, 0, 1.25f), OnWall(Wall::Right, 0.5f, 0, 2.52f),
                             OnWall(Wall::Left, -1.45f, 0, 1.15f), OnWall(Wall::Back, -2.1f, 0, 2.55f)}) {
    room.Put(Bricks(), patch);
  }
  room.Put(FlourSack() + FlourSack().Scale(0.8f).Move({0.2f, 0, 0.45f}), {-4.15f, 2.3f, 20});
  const Shape melon =
      Ellipsoid({0.2f, 0.24f, 0.2f}, 12, 5).Paint(kLeaf).Paint(kBasil.Shaded(0.7f), [](const Facet& facet) {
        // Odd sides turn dark, which gives six stripes on twelve sides. An odd number of sides
        // would leave two light ones next to each other.
        return facet.side % 2;
      });
  // Tipped over by 80 degrees, the melon rests on its flank, so it is raised by its radius of 0.2
  // and not by its half-length of 0.24.
  room.Put(Shape(melon).Turn({0, 0, 80}).Move({0, 0.2f, 0}), {-2.35f, 3.85f, 20});
  room.Put(Crate(kCarrot), {2.55f, 3.7f, -25});
}

// Handed to the house plan as a function, and gathers the props of the three rooms that have some.
void RegisterProps() {
  RegisterGymProps(DevitoChoreography(), kGym);
  RegisterHomeProps();
  RegisterKitchenProps();
}

Shape ChefsHat() {
  const Shape puffs = Disc(0.085f, kWhite).Move({0.115f, 0.05f, 0}).MirrorX() + Disc(0.1f, kWhite).Move({0, 0.09f, 0});
  return (puffs + Box({0.24f, 0.14f, 0.01f}).Move({0, -0.03f, 0}) + Box({0.24f, 0.055f, 0.01f}).Move({0, -0.15f, 0}))
      .Move({0, 0, 0.02f});
}

}  // namespace

HousePlan DevitoHouse() {
  // The furnishing functions are passed on without being called, so making a plan builds no room.
  // The office alone gives a ninth value, the hat. Designated fields must keep the order in which
  // HousePlan declares them.
  return {.street = {Rgb(0xF59A62), Rgb(0xE9D6B4), kCream, kTomato, Flooring::Checks, Rgb(0xF0DDBA), Rgb(0xDDA47C),
                     FurnishFront},
          .home = {Rgb(0xC6E29A), Rgb(0x3F9468), kCream, kSunny, Flooring::Tiles, Rgb(0xE59A68), Rgb(0xD98756),
                   FurnishHome},
          .office = {Rgb(0xFFE08A), Rgb(0xF4EAD6), kCream, kTomato, Flooring::Checks, Rgb(0xF6EEDC), Rgb(0x6F8E9C),
                     FurnishKitchen, ChefsHat},
          .gym = {Rgb(0xF0B48A), Rgb(0x4A6A5E), kCream, kBasil, Flooring::Planks, Rgb(0xEBC48A), Rgb(0xDDAE72),
                  FurnishOwnGym},
          .roof = Rgb(0x3A9A66),
          .sky = Rgb(0x62B4E0),
          .haze = Rgb(0xFFF0D2),
          .ridges = Rgb(0x74B4B8),
          .registerProps = RegisterProps};
}

}  // namespace content
