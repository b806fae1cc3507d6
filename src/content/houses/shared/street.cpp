/*
 * Furnishes the street: road, shop fronts, stand, cars and dog. Things that stay still are put
 * into the room as shapes, while the doors, the cars and the dog become named nodes with a prop
 * built below them and an animator on top. Their state machines work by names, so the names of
 * parts, clips and events here have to agree with the models and the animation keys. The helpers
 * also set the anchors beside the things they build, deriving both from one place so that they
 * move together.
 */
#include "content/houses/shared/street.h"

#include <fmt/core.h>

#include "content/houses/kit/furniture.h"
#include "content/houses/shell.h"
#include "engine/animation/animator.h"
#include "engine/render/blob_shadow.h"
#include "game/home/riders/house_life.h"
#include "game/tables/animation_keys.h"

namespace content {
namespace {

using enum KEY_ANIM_LIST;
using enum KEY_POSITION_LIST;

constexpr float kKerb = 2.45f;

Shape Road() {
  const auto strip = [](float from, float to, float y, Color color) {
    const float wide = kBackWallHalf + 2 * kSideWallReach;
    // The outline is drawn upright with depth as negative y, and the turn by -90 degrees lays it
    // down so that y = -2.45 becomes z = 2.45. Its half width is `wide` less the depth, so the
    // ends slant at 45 degrees: the kerb is 0.14 deep and loses 0.14 at each end.
    Shape shape = Polygon({{from - wide, -from}, {wide - from, -from}, {wide - to, -to}, {to - wide, -to}});
    return shape.Turn({-90, 0, 0}).Move({0, y, 0}).Paint(color);
  };
  // The layers lie at different heights, road 0.008, stripes 0.016 and kerb 0.02, so that they
  // don't flicker through one another.
  Shape road = strip(kKerb, kRoomDepth, 0.008f, Rgb(0x626B85)) + strip(kKerb, kKerb + 0.14f, 0.02f, kCream);
  return road + Card({0.26f, 1.3f}, {-1, -3.45f, 0.016f}, kCream).Row(5, {0.5f, 0, 0}).Turn({-90, 0, 0});
}

Shape Awning(float width, Color stripe) {
  Shape awning;
  // Setting the lowest bit makes the count odd, so both ends get the accent colour, and at least
  // one, so the division below can't be by zero. A width of 2.5 gives 12, then 13 stripes of about
  // 0.19 each.
  const int stripes = static_cast<int>(width / 0.2f) | 1;
  const float step = width / stripes;
  for (int i = 0; i < stripes; ++i) {
    Shape cloth = Box({step, 0.03f, 0.6f}).Move({0, 0, 0.3f}).Turn({30, 0, 0});
    // The cloth is 0.6 deep and slopes by 30 degrees, so its front edge is at about y = -0.3, z =
    // 0.52, where this scallop hangs. The white doesn't last: the stripe is painted as a whole
    // below.
    cloth += Disc(step / 2, kWhite, 8).Move({0, -0.31f, 0.53f});
    awning += cloth.Move({(i + 0.5f) * step - width / 2, 0, 0}).Paint(i % 2 ? kCream : stripe);
  }
  return awning;
}

Shape FlowerBox(float width) {
  Shape box = Block({width, 0.17f, 0.22f}, {0, 0, 0.11f}, kWalnut);
  constexpr Color kPetals[] = {kRose, kSunny, kWhite};
  // Plants stand 0.18 apart for as long as they fit. A box 0.95 wide takes five, from x = -0.385
  // to 0.335.
  for (int i = 0; i * 0.18f < width - 0.1f; ++i) {
    const Vec3 at(0.09f + i * 0.18f - width / 2, 0.2f, 0.13f);
    box += Ball(0.11f, 5, 3).Move(at).Paint(kLeaf);
    box += Ball(0.05f, 5, 3).Move(at + Vec3(0.02f, 0.08f + i % 2 * 0.04f, 0.06f)).Paint(kPetals[i % 3]);
  }
  return box;
}

Shape PottedTree(Color leaves) {
  Shape crown = Ball(0.48f, 7, 4).Move({0, 1.75f, 0}) + Ball(0.33f, 6, 4).Move({0.28f, 1.45f, 0.16f}) +
                Ball(0.3f, 6, 4).Move({-0.3f, 1.5f, 0.1f});
  // Roughening, mottling and shading touch the crown alone, since trunk and pot are added
  // afterwards.
  return crown.Roughen(0.05f).Paint(leaves).Mottle(0.09f).ShadeUpwards(1.1f, 2, 0.75f) +
         Post(0.06f, 1.2f, {0, 0.3f, 0}, kWalnut, 5) + Block({0.48f, 0.38f, 0.48f}, {}, kCream, 0.04f);
}

Shape Lantern() {
  return Lathe({{0.06f, 0}, {0.1f, 0.22f}}, 4).Move({0, 0, 0.14f}).Paint(kLamplight) +
         Cone(0.15f, 0.1f, 4).Move({0, 0.22f, 0.14f}).Paint(kSlate) +
         Block({0.1f, 0.04f, 0.2f}, {0, -0.04f, 0.1f}, kSlate);
}

// Both doors use this with the same clip, so both models call their moving part "Shutter" and hang
// it from its upper edge at a height of 2.
void AddDoor(Room& room, const char* name, const Prop& model, const char* clip, Place place) {
  Node& door = room.AddNode(name, place);
  model.Build(door);
  door.Add<Animator>(DoorMachine(clip), Posing::WhenRead);
}

void AddStorage(Room& room, Color accent) {
  const Place place = OnWall(Wall::Left, -0.25f);
  Shape frame = Frame({1.7f, 2}, kCream, Rgb(0x3A3050)).Move({0, 1, 0});
  frame += Block({1.9f, 0.24f, 0.24f}, {0, 2, 0.1f}, kSlate, 0.05f);
  // The bicycle is pressed to 0.15 of its depth to fit behind the shutter, which hangs at 0.11.
  frame += Bicycle(kSunny).Scale({0.95f, 0.95f, 0.15f}).Move({0, 0.1f, 0.06f});
  Shape spanner =
      Box({0.62f, 0.08f, 0.04f}) + Torus(0.08f, 0.035f, 6, 3).Turn({90, 0, 0}).Move({0.36f, 0, 0}).MirrorX();
  room.Put(frame + spanner.Turn({0, 0, 12}).Move({0, 2.55f, 0.04f}).Paint(kSteel), place);
  // Slats 0.17 high repeat every 0.2, and the darker card behind shows through the gaps of 0.03.
  // They start at -2 because the part's origin is at the top.
  Shape shutter = Block({1.7f, 0.17f, 0.04f}, {0, -2, 0}, accent).Row(10, {0, 0.2f, 0});
  shutter += Card({1.7f, 2}, {0, -1, 0}, accent.Shaded(0.7f)) + Block({0.3f, 0.05f, 0.05f}, {0, -1.72f, 0.03f}, kCream);
  AddDoor(room, "Inven_doorT", Prop().Part("Shutter", shutter, Vec3(0, 2, 0.11f)), "door_roll", place);
  room.Anchor(KEY_POS_STREET_MOVE_REINFOCE, place.Moved({0, 0, 0.3f}));
  Shape tyres = Torus(0.24f, 0.08f, 10, 4).Move({0, 0.08f, 0}).Paint(kSlate).Row(4, {0.015f, 0.15f, 0});
  room.Put(tyres, OnWall(Wall::Left, 1.15f, 0.4f));
  room.Put(Lantern(), OnWall(Wall::Left, 1.1f, 0, 1.8f));
}

void AddArcade(Room& room, Color accent) {
  const Place place = OnWall(Wall::Right, 0.85f);
  room.Put(Frame({0.95f, 2}, kCream, Rgb(0x3A3050)).Move({0, 1, 0}), place);
  Shape leaf = Block({0.95f, 2, 0.04f}, {}, Rgb(0x7C5CB8)) + Card({0.65f, 1}, {0, 1.3f, 0.025f}, kDaylight);
  leaf += Polygon(Star(0.24f, 0.11f)).Move({0, 1.3f, 0.03f}).Paint(Glow(kSunny));
  // The leaf is modelled standing on the floor, then lowered by its height of 2 so that its origin
  // is at the upper edge, as in the storage shutter.
  AddDoor(room, "Game_doorT", Prop().Part("Shutter", leaf.Move({0, -2, 0}), Vec3(0, 2, 0.07f)), "door_roll", place);
  room.Anchor(KEY_POS_STREET_MOVE_GAMECENTER, place.Moved({0, 0, 0.3f}));
  // The shop has no front of its own here and shares the spot before the arcade door.
  room.Anchor(KEY_POS_STREET_MOVE_SHOP, place.Moved({0, 0, 0.3f}));

  Shape display = Frame({1.5f, 1.05f}, kCream, kLamplight) + Block({1.5f, 0.04f, 0.1f}, {0, -0.1f, 0.08f}, kWalnut);
  display += Books(0.7f, 2).Scale({1, 1, 0.4f}).Move({0.3f, -0.06f, 0.08f}) + Trophy(0.4f).Move({-0.4f, -0.06f, 0.1f});
  room.Put(display, OnWall(Wall::Right, -0.65f, 0, 1.5f));
  room.Put(Awning(3, accent), OnWall(Wall::Right, 0, 0, 2.62f));
}

// Three boxes in front and two on the step behind.
void AddBoxStand(Room& room) {
  constexpr float kLow = 0.3f, kHigh = 0.95f, kApart = 0.6f;
  const Place place = OnWall(Wall::Back, 1.58f);
  // Each board starts its own thickness of 0.08 below the level, so that its top is exactly where
  // the slots are.
  Shape stand = Block({1.8f, 0.08f, 0.6f}, {0, kLow - 0.08f, 0.82f}, kOak, 0.02f);
  stand += Block({1.4f, 0.08f, 0.54f}, {0, kHigh - 0.08f, 0.28f}, kOak, 0.02f);
  stand += Block({1.66f, kLow - 0.08f, 0.5f}, {0, 0, 0.8f}, kWalnut);
  stand += Block({1.3f, 0.19f, 0.48f}, {0, 0.02f, 0.27f}, kWalnut).Row(4, {0, 0.215f, 0});
  room.Put(stand, place);
  for (int i = 0; i < 5; ++i) {
    // Slots 0 to 2 are at x = 0.6, 0 and -0.6; slots 3 and 4 are at 0.3 and -0.3, higher up and
    // between those in front.
    const Vec3 at = i < 3 ? Vec3((1 - i) * kApart, kLow, 0.82f) : Vec3((3.5f - i) * kApart, kHigh, 0.28f);
    room.AddNode(fmt::format("BoxSlot{}", i), place.Moved(at));
  }
}

void AddCar(Room& room, KEY_LIST name, const Prop& model, Vec2 size, Place place, bool isRiders) {
  Node& car = room.AddNode(KeyEnum::GetKeyValue(name), place);
  model.Build(car);
  // The model needs a part named "Car", as OnWheels makes it. The shadow hangs below that part and
  // not below the node, so it follows when a clip moves the car.
  car.FindChild("Car")->AddChild("Shadow", {0, 0.03f, 0}).Add<BlobShadow>(size * 1.5f);
  // One name serves as state and as event, and both cars use it. This is the animation key, not
  // the entry of KEY_LIST with the same spelling that names the node.
  const std::string start = KeyEnum::GetKeyValue(KEY_STREET_CAR);
  StateMachine machine;
  machine.Add("Parked").To(start).On(start);
  AnimationState& starting = machine.Add(start, "car_start");
  // `starting` refers to a state inside the machine, so this must be done before the machine is
  // moved into the animator.
  if (isRiders) starting.With<SteerCarStartState>();
  car.Add<Animator>(std::move(machine), Posing::WhenRead);
}

void AddDog(Room& room, Color coat, Color accent) {
  Shape kennel = Extrude({{-0.36f, 0}, {-0.36f, 0.5f}, {0, 0.8f}, {0.36f, 0.5f}, {0.36f, 0}}, 0.6f).Paint(kOak);
  kennel += Box({0.58f, 0.05f, 0.72f}).Turn({0, 0, -40}).Move({0.21f, 0.66f, 0}).Paint(accent).MirrorX();
  kennel += Card({0.36f, 0.3f}, {0, 0.17f, 0.305f}, kSlate) + Disc(0.18f, kSlate).Move({0, 0.32f, 0.305f});
  room.Put(kennel, OnWall(Wall::Back, -1.85f, 0.42f));
  room.Put(Lathe({{0.14f, 0}, {0.11f, 0.08f}}).Paint(kCobalt), {-1.75f, 1.15f});

  Node& dog = room.AddNode(KeyEnum::GetKeyValue(KEY_LIST::KEY_STREET_DOG), {-1.05f, 1.1f, 22});
  Dog(coat).Build(dog);
  // The shadow is put into the room and not below the dog, so its position has to be kept equal to
  // the dog's by hand.
  room.Shadow({0.35f, 0.4f}, {-1.05f, 1.1f});
  const std::string resting = KeyEnum::GetKeyValue(KEY_STREET_DOG_IDLE01);
  StateMachine machine;
  machine.AddClip(resting);
  for (const KEY_ANIM_LIST mood : {KEY_STREET_DOG_IDLE02, KEY_STREET_DOG_ACTIVE_IDLE001}) {
    const std::string name = KeyEnum::GetKeyValue(mood);
    // Each mood can be entered from any state by an event of its own name, and goes back to
    // resting by itself.
    machine.AddClip(name).To(resting).After(6).Fade(0.5f);
    machine.FromAnyTo(name).On(name);
  }
  dog.Add<Animator>(std::move(machine), Posing::WhenRead);
}

}  // namespace

void FurnishStreet(Room& room, const StreetLook& look) {
  room.Put(Road());
  room.Put(Rug({1.1f, 0.6f}, look.accent, kWalnut), {0, 0.4f});
  // The lamplit card lies in front of the view, so the window looks lit from inside.
  Shape window = ViewWindow({0.8f, 0.8f}, kCream) + Card({0.8f, 0.8f}, {0, 0, 0.06f}, kLamplight);
  window += Block({0.22f, 0.9f, 0.04f}, {0.58f, -0.45f, 0.02f}, look.accent).MirrorX();
  room.Put(window + FlowerBox(0.95f).Move({0, -0.64f, 0.02f}), OnWall(Wall::Back, -1.6f, 0, 1.85f));
  room.Put(Bunting(1.7f), OnWall(Wall::Back, 1.5f, 0, 2.75f));
  room.Put(Lantern(), OnWall(Wall::Back, 0.85f, 0, 1.85f));
  room.Put(PottedTree(look.tree), {-4.3f, 2.35f});
  AddStorage(room, look.accent);
  AddArcade(room, look.accent);
  AddBoxStand(room);
  AddDog(room, look.dog, look.accent);

  // The car and the anchor for walking up to it both derive from this place.
  const Place parked{-2.4f, 3.35f, 72};
  AddCar(room, KEY_LIST::KEY_STREET_CAR, look.car, {1.3f, 2.4f}, parked, true);
  AddCar(room, KEY_LIST::KEY_LEE_STREET_CAR, BubbleCar(look.neighboursCar), {1, 1.6f}, {2.85f, 3.3f, -72}, false);
  room.Anchor(KEY_POS_STREET_MOVE_CAR, parked.Moved({0.85f, 0, 0.3f}));
}

}  // namespace content
