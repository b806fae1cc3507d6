// Marie's house: pink, mint and lilac under a morning sky, with flowers wherever they will grow.
#include "content/houses/house_plan.h"
#include "content/houses/marie/finery.h"
#include "content/houses/marie/marie_rooms.h"
#include "content/houses/shared/gym.h"
#include "content/houses/shared/street.h"

namespace content {
namespace {

using namespace marie;

// Used for the fixed equipment in FurnishOwnGym and again for the gym props in RegisterProps, so
// that their colours agree.
constexpr GymLook kGym{.frame = kWhite, .pads = kBerry, .weights = kLilac};

Prop Convertible() {
  Shape body = Block({1.16f, 0.46f, 2.3f}, {0, 0.22f, 0}, kBerry, 0.16f);
  body += Block({0.9f, 0.02f, 1.05f}, {0, 0.67f, -0.15f}, kPlum.Shaded(0.6f));
  // MirrorZ makes the rear wing from the front one. It has to happen while the side holds nothing
  // else, or seat and windscreen frame would be repeated at the other end; MirrorX later gives the
  // car its four wings.
  Shape side = Ellipsoid({0.17f, 0.27f, 0.45f}, 8, 5).Move({0.47f, 0.42f, 0.72f}).Paint(kBerry).MirrorZ();
  side += Block({0.38f, 0.34f, 0.13f}, {0.23f, 0.64f, -0.42f}, kCream, 0.05f) +
          Block({0.2f, 0.12f, 0.1f}, {0.23f, 0.98f, -0.43f}, kCream, 0.03f);
  // The frame ends at x = 0, so the mirrored halves meet in the middle above the windscreen.
  side += Tube({{0.5f, 0.66f, 0.45f}, {0.45f, 1.05f, 0.3f}, {0, 1.07f, 0.3f}}, {0.025f}, 4).Paint(kWhite);
  side += Blossom(0.13f, kWhite).Turn({0, 90, 0}).Move({0.585f, 0.46f, 0});
  body += side.MirrorX() +
          Card({0.92f, 0.4f}, {}, Tint(kSky).Glowing(0.5f)).TwoSided().Turn({-21, 0, 0}).Move({0, 0.86f, 0.375f});
  body += Torus(0.12f, 0.02f, 8, 3).Turn({-60, 0, 0}).Move({-0.23f, 0.82f, 0.15f}).Paint(kCream);
  body += Block({0.12f, 0.006f, 0.55f}, {0.11f, 0.68f, 0.73f}, kCream).MirrorX();
  body += Block({1.16f, 0.09f, 0.12f}, {0, 0.24f, 1.17f}, kWhite, 0.035f).MirrorZ() + CarLights(0.4f, 0.52f, 1.14f);
  body += Heart(0.24f, kWhite).Move({0, 0.46f, 1.155f});
  // The lower box is as high as its radius, 0.22, so the upper one stands at 0.68 + 0.22 = 0.9.
  body += HatBox(0.22f, kTeal).Move({0.15f, 0.68f, -0.8f}) + HatBox(0.15f, kSunny).Move({0.15f, 0.9f, -0.8f});
  body += Bicycle(kMint).Scale(0.85f).Move({0, 0.42f, -1.26f});
  return OnWheels(std::move(body), 0.26f, 0.56f, 1.44f);
}

void FurnishOwnStreet(Room& room) {
  // Lays out the common street with her colours, car and dog; what follows is added on top of it.
  FurnishStreet(
      room,
      {.accent = kTeal, .car = Convertible(), .dog = Rgb(0xF4EEF6), .neighboursCar = kSky, .tree = Rgb(0xFFA6C8)});
  // Plain cards, 0.3 by 0.1, become scattered bricks, because Wallpaper shifts each odd row by
  // half of 0.8.
  Wallpaper(room, Card({0.3f, 0.1f}, {}, Rgb(0xFFB5C8)), {0.8f, 0.38f});
  // This garland is put without a place, so its path is in the room's own coordinates, while the
  // next one is measured along the left wall.
  room.Put(Garland({{-0.72f, 0.25f, 0.06f}, {-0.74f, 1.1f, 0.06f}, {-0.72f, 2, 0.06f}, {-0.55f, 2.75f, 0.06f}}));
  room.Put(Garland({{1.55f, 1.1f, 0.05f}, {1.5f, 2, 0.05f}, {1.15f, 2.7f, 0.05f}, {0.3f, 2.82f, 0.08f}}),
           OnWall(Wall::Left, 0));
  Shape sign = Post(0.36f, 0.05f, {}, kTeal, 16).Turn({90, 0, 0}) + Disc(0.3f, kCream, 16).Move({0, 0, 0.055f});
  room.Put(sign + FlatDress(0.46f, kBerry, kSunny).Move({0, 0, 0.06f}), OnWall(Wall::Back, 1.7f, 0, 1.98f));
  room.Put(Bouquet(0.8f, kLilac), OnWall(Wall::Right, 1.55f, 0.25f));
  for (int i = 0; i < 12; ++i) {
    // Sine and cosine of the index strew the petals within 0.7 by 0.45 of one point, in the same
    // pattern each time. The last number keeps them 0.03 above the ground.
    const Place fallen{-3.5f + std::sin(i * 2.4f) * 0.7f, 2.6f + std::cos(i * 1.7f) * 0.45f, i * 50.0f, 0.03f};
    room.Put(Heart(0.09f, kBlush).Turn({-90, 0, 0}), fallen);
  }
}

Shape MirrorWithBarre() {
  Shape pane = Frame({0.78f, 1.7f}, kWhite, kMirrorGlass) +
               Card({0.09f, 0.9f}, {0, 0.3f, 0.048f}, Glow(kWhite)).Turn({0, 0, 25});
  Shape barre = Roller(0.03f, 2.8f, kOak, 6).Move({0, -0.4f, 0.2f});
  barre += Block({0.04f, 0.04f, 0.2f}, {1.3f, -0.44f, 0.1f}, kBrass).MirrorX();
  barre += Block({0.3f, 0.5f, 0.08f}, {-0.9f, -0.86f, 0.2f}, kButter, 0.03f);
  // Panes 0.78 wide at steps of 0.88 leave gaps of 0.1. Starting at -0.88 centres the three of
  // them, and the barre is joined on last so that it is not repeated.
  return pane.Move({-0.88f, 0, 0}).Row(3, {0.88f, 0, 0}) + barre;
}

Shape Boombox() {
  Shape cone = Disc(0.11f, kSlate, 10) + Disc(0.05f, kButter, 8).Move({0, 0, 0.004f});
  // The front of the box is at 0.1, half its depth, and the speakers sit 0.003 before it.
  Shape box = Block({0.7f, 0.34f, 0.2f}, {}, kBerry, 0.04f) + cone.Move({0.2f, 0.16f, 0.103f}).MirrorX();
  box += Tube({{0.24f, 0.32f, 0}, {0.22f, 0.45f, 0}, {0, 0.45f, 0}}, {0.016f}, 4).Paint(kWhite).MirrorX();
  return box + Card({0.12f, 0.08f}, {0, 0.22f, 0.103f}, Glow(kMint));
}

// Her gym is half a dance studio.
void FurnishOwnGym(Room& room) {
  FurnishGym(room, kGym);
  room.Put(MirrorWithBarre(), OnWall(Wall::Left, 0, 0, 1.5f));
  room.Put(StringLights(3.1f), OnWall(Wall::Left, 0, 0.05f, 2.8f));
  for (const float along : {-0.75f, 0.75f}) {
    const Place window = OnWall(Wall::Right, along, 0, 1.75f);
    // Window and sunlight take the same width and place, and must be changed together.
    room.Put(ViewWindow({1, 1.1f}, kWhite), window);
    room.Sunlight(1, window);
  }
  room.Put(
      Garland(
          {{-1.45f, 2.6f, 0.06f}, {-0.7f, 2.5f, 0.06f}, {0, 2.68f, 0.06f}, {0.7f, 2.5f, 0.06f}, {1.45f, 2.6f, 0.06f}}),
      OnWall(Wall::Right, 0));
  Shape neon;
  for (int i = 0; i < 4; ++i)
    neon += Heart(1.1f - 0.25f * i, Glow(i % 2 ? kWhite : kRose)).Move({0, 0, 0.01f * (i + 1)});
  room.Put(neon, OnWall(Wall::Back, 1.5f, 0, 2));
  for (int i = 0; i < 3; ++i) {
    // The indices 1, 4 and 7 give sunny, coral and, after wrapping round, berry.
    room.Put(Torus(0.33f, 0.022f, 14, 3).Turn({90, 0, 0}).Paint(Candy(i * 3 + 1)),
             OnWall(Wall::Back, -1.2f - 0.3f * i, 0.03f + 0.02f * i, 2.38f));
  }
  Shape shelf =
      WallShelf(1.4f, kWhite) + Boombox().Move({0.25f, 0, 0.14f}) + Bouquet(0.45f, kButter).Move({-0.45f, 0, 0.14f});
  room.Put(shelf, OnWall(Wall::Back, -1.55f, 0, 1.45f));
  room.Put(LeafyPlant(1.3f, kBerry), {-4.2f, 2.4f});
  // Lifted by its own radius, so that the ball rests on the floor.
  room.Put(Ball(0.24f, 10, 7).Move({0, 0.24f, 0}).Paint(kLilac).PaintRings(3, 3, kWhite), {2.35f, 3.9f});
  for (int i = 0; i < 2; ++i) room.Put(Dumbbell(kTeal).Move({0, 0.08f, 0}), {-2.2f - 0.3f * i, 3.85f, 60.0f + 25 * i});
  room.Put(Post(0.05f, 0.2f, {}, kRose, 6) + Post(0.028f, 0.05f, {0, 0.2f, 0}, kWhite, 5), {0.1f, 3.8f});
}

// The plan holds a single function for props, so those of the gym, the home and the studio are all
// registered from here.
void RegisterProps() {
  RegisterGymProps(MarieChoreography(), kGym);
  RegisterHomeProps();
  RegisterStudioProps();
}

// The outline runs from the neckline down the right side, along the hem and up the left. The
// points after the hem repeat the first ones in reverse with x negated, so a change on one side
// needs its twin on the other.
Shape Dress() {
  return Extrude({{0, 0.11f},
                  {0.045f, 0.19f},
                  {0.09f, 0.19f},
                  {0.1f, 0.1f},
                  {0.055f, 0.02f},
                  {0.19f, -0.18f},
                  {-0.19f, -0.18f},
                  {-0.055f, 0.02f},
                  {-0.1f, 0.1f},
                  {-0.09f, 0.19f},
                  {-0.045f, 0.19f}},
                 0.04f);
}

}  // namespace

// The values of each room are given by position: four colours, the flooring, two more colours and
// the function that furnishes it. Those functions are passed on here, not called. Only the office
// fills the ninth value, with Dress.
HousePlan MarieHouse() {
  return {.street = {Rgb(0xFFCEDA), Rgb(0x9C7BD0), kWhite, kButter, Flooring::Checks, Rgb(0xF6E9E0), Rgb(0xE4CCD4),
                     FurnishOwnStreet},
          .home = {kBlush, kMint, kWhite, kButter, Flooring::Planks, Rgb(0xF4D9B4), Rgb(0xE8C49A), FurnishHome},
          .office = {Rgb(0xCFB9F2), kPlum, kWhite, kMint, Flooring::Planks, Rgb(0xC98A5E), Rgb(0xB5764E), FurnishStudio,
                     Dress},
          .gym = {Rgb(0xA6EBD8), kRose, kWhite, kLilac, Flooring::Planks, Rgb(0xE6B47C), Rgb(0xD9A068), FurnishOwnGym},
          .roof = Rgb(0x8A6BC0),
          .sky = Rgb(0x9DB4F5),
          .haze = Rgb(0xFFE3E6),
          .ridges = Rgb(0xA893D8),
          .registerProps = RegisterProps};
}

}  // namespace content
