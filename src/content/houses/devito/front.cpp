// The street side: a trattoria under vines, with a pizza van at the kerb.
#include "content/houses/devito/larder.h"
#include "content/houses/shared/street.h"

namespace content::devito {
namespace {

// The front looks towards +z. The cream cabin ends at -0.2 + 0.975 = 0.775, so the windscreen at
// 0.78 lies just ahead of it.
Prop PizzaVan() {
  constexpr Tint kGlass{Rgb(0x7FC4E8), 0, 0.4f};
  Shape body = Block({1.24f, 0.55f, 2.4f}, {0, 0.24f, 0}, kBasil, 0.1f) +
               Block({1.2f, 0.75f, 1.95f}, {0, 0.68f, -0.2f}, kCream, 0.1f);
  body += Card({0.96f, 0.42f}, {0, 1.08f, 0.78f}, kGlass) +
          Card({0.42f, 0.035f}, {0, 0.44f, 1.205f}, kCream).Row(3, {0, 0.07f, 0});
  body += Block({1.3f, 0.13f, 0.16f}, {0, 0.24f, 1.19f}, kSteel, 0.04f).MirrorZ() + CarLights(0.4f, 0.56f, 1.2f);

  // Laid out facing +z, with the front of the van towards +x.
  Shape side = Card({0.36f, 0.4f}, {0.47f, 1.08f, 0}, kGlass) + Card({1.1f, 0.44f}, {-0.45f, 1.06f, 0}, kLamplight);
  // The 0.025 counts: with the 0.605 below it comes to 0.63, clear of the green lower body, whose
  // side is at 0.62.
  side += Checks(22, 2, 0.07f, kTomato, kWhite).Move({-0.2f, 0.68f, 0.025f});
  side += Block({1.2f, 0.04f, 0.18f}, {-0.45f, 0.8f, 0.08f}, kOak) + Jars(3).Scale(0.7f).Move({-0.68f, 0.84f, 0.08f});
  side += Checks(9, 1, 0.14f, kTomato, kCream).Scale({1, 1.7f, 1}).Turn({-55, 0, 0}).Move({-0.45f, 1.33f, 0.1f});
  // First out to the flank, then round: the turn of -90 takes +z to -x and +x to +z. The mirror
  // adds the other flank.
  body += side.Move({0, 0, 0.605f}).Turn({0, -90, 0}).MirrorX();

  // The turns apply in the order written; the last is the same quarter turn that the side panel
  // gets.
  Shape sign = PizzaSlice(0.8f).Turn({90, 0, 0}).Turn({0, 0, 100}).Turn({-25, 0, 0}).Turn({0, -90, 0});
  body += sign.Move({0, 1.74f, -0.75f}) + Post(0.04f, 0.3f, {0.05f, 1.42f, -0.3f}, kSteel, 5);
  return OnWheels(std::move(body), 0.27f, 0.56f, 1.5f);
}

Shape PizzaSign() {
  // Built lying flat, six slices at 60 degrees each, and stood upright in the return.
  Shape sign = Post(0.44f, 0.05f, {}, kBasil, 16) + PizzaSlice(0.37f).Around(6).Move({0, 0.06f, 0});
  Shape fork = Card({0.05f, 0.5f}, {0, -0.1f, 0}, kCream) + Card({0.16f, 0.06f}, {0, 0.15f, 0}, kCream);
  // The tines sit at -0.064, 0 and 0.064. With half a width of 0.016 the outer ones end at 0.08,
  // flush with the crossbar.
  fork += Card({0.032f, 0.2f}, {-0.064f, 0.27f, 0}, kCream).Row(3, {0.064f, 0, 0});
  Shape knife = Polygon(
      {{0.025f, -0.35f}, {0.025f, 0.38f}, {-0.09f, 0.22f}, {-0.09f, -0.02f}, {-0.025f, -0.04f}, {-0.025f, -0.35f}});
  return sign.Turn({90, 0, 0}) + fork.Move({0.58f, 0, 0.03f}) + knife.Paint(kCream).Move({-0.54f, 0, 0.03f});
}

}  // namespace

void FurnishFront(Room& room) {
  FurnishStreet(room,
                {.accent = kBasil, .car = PizzaVan(), .dog = Rgb(0x9A6238), .neighboursCar = kTomato, .tree = kBasil});
  room.Put(PizzaSign(), OnWall(Wall::Back, 1.66f, 0, 1.92f));
  room.Put(Vine(1.2f, kAubergine), OnWall(Wall::Left, 1, 0.02f, 2.8f));
  room.Put(Vine(3.2f, kAubergine), OnWall(Wall::Right, 0, 0.08f, 2.84f));
  room.Put(Vine(1.7f, kAubergine), OnWall(Wall::Back, -1.5f, 0.02f, 2.8f));
  room.Put(Braid(7, {0.04f, 0.085f, 0.04f}, kTomato), OnWall(Wall::Left, -1.42f, 0, 2.2f));
  // The tree on the corner bears lemons.
  for (const Vec3& at :
       {Vec3(0.1f, 1.95f, 0.4f), {0.36f, 1.5f, 0.44f}, {-0.24f, 1.55f, 0.38f}, {0.4f, 1.85f, 0.2f}, {0, 1.6f, 0.46f}}) {
    // The tree's position is written out here, so the lemons do not follow if the tree is moved.
    room.Put(Ellipsoid({0.06f, 0.08f, 0.06f}, 5, 4).Paint(kCheese), Place{-4.3f, 2.35f}.Moved(at));
  }
}

}  // namespace content::devito
