// Rudoz's house: orange and blue, with a bicycle wherever one fits.
#include "content/houses/house_plan.h"
#include "content/houses/kit/furniture.h"
#include "content/houses/rudoz/rudoz_rooms.h"
#include "content/houses/shared/gym.h"
#include "content/houses/shared/street.h"

namespace content {
namespace {

// Both FurnishOwnGym and RegisterProps pass this look on, so the machines that stand in the room
// and the props that are registered share their colours.
constexpr GymLook kGym{.frame = kCoral, .pads = kCobalt, .weights = kSunny};

// Fits the shared street to the one-argument form that the plan takes. The neighbour's car and the
// tree aren't named here, so they keep the defaults of StreetLook.
void FurnishOwnStreet(Room& room) { FurnishStreet(room, {.accent = kCobalt, .car = Van(kCoral), .dog = kOak}); }

Shape Mirror(Vec2 size) {
  // The streak is one unit high, so scaling it by the size of the mirror makes it span the pane:
  // at a height of 1.15 it runs from -0.575 to 0.575. Both streaks are drawn from copies of it.
  const Shape glint = Polygon({{0, -0.5f}, {-0.3f, 0.5f}, {-0.2f, 0.5f}, {0.1f, -0.5f}}).Scale({size.x, size.y, 1});
  return Frame(size, kSteel, Glow(Rgb(0xC4E4F4))) + Shape(glint).Move({0, 0, 0.048f}).Paint(Glow(Rgb(0xE8F7FF))) +
         Shape(glint).Scale({0.4f, 1, 1}).Move({size.x * 0.28f, 0, 0.048f}).Paint(Glow(Rgb(0xE8F7FF)));
}

Shape DumbbellRack() {
  Shape rack = WallShelf(1.5f, kSlate).Row(2, {0, 0.42f, 0});
  constexpr Color kWeights[] = {kCoral, kSunny, kTeal};
  for (int i = 0; i < 6; ++i) {
    const float scale = i < 3 ? 1.2f : 0.9f;
    // The remainder picks column and colour, and the whole-number division picks the shelf. For i
    // = 4 that gives x = 0 and y = 0.42 + 0.08 * 0.9 = 0.492. The lift grows with the scale, so
    // that bigger weights don't sink into the shelf.
    rack += Dumbbell(kWeights[i % 3]).Scale(scale).Move({(i % 3 - 1) * 0.48f, i / 3 * 0.42f + 0.08f * scale, 0.16f});
  }
  return rack;
}

Shape Lockers() {
  Shape door = Block({0.4f, 1.6f, 0.36f}, {0, 0.06f, 0}, kWhite, 0.02f);
  Shape lockers;
  for (int i = 0; const Color paint : {kSunny, kCoral}) {
    // The door is copied before it is painted, so the next locker starts from the plain one. The
    // slots and the handle are added after the paint and stay slate.
    Shape locker = Shape(door).Paint(paint) + Card({0.22f, 0.025f}, {0, 1.32f, 0.183f}, kSlate).Row(3, {0, 0.07f, 0});
    lockers += (locker + Block({0.03f, 0.14f, 0.03f}, {-0.12f, 0.8f, 0.19f}, kSlate)).Move({0.42f * i++, 0, 0});
  }
  return lockers;
}

void FurnishOwnGym(Room& room) {
  FurnishGym(room, kGym);
  // The view and the sunlight share this place; move it here and the light still comes from the
  // window.
  const Place window = OnWall(Wall::Left, 0.4f, 0, 1.75f);
  room.Put(ViewWindow({1.8f, 1.15f}, kCream), window);
  room.Sunlight(1.8f, window);
  room.Put(Lockers(), OnWall(Wall::Left, -1.3f, 0.22f));
  room.Put(Mirror({2.3f, 1.15f}), OnWall(Wall::Right, -0.15f, 0, 1.68f));
  room.Put(DumbbellRack(), OnWall(Wall::Back, -1.55f, 0, 1.45f));
  const Place poster = OnWall(Wall::Back, 1.45f, 0, 1.9f);
  room.Put(Frame({0.8f, 1}, kSlate, kCoral) + Disc(0.34f, kSunny, 16).Move({0, 0, 0.048f}), poster);
  // The bolt lies at 0.052, just in front of the disc at 0.048, so that the two faces don't fight
  // for the same depth.
  room.Put(Polygon({{-0.12f, 0.42f}, {0.2f, -0.06f}, {0.02f, -0.06f}, {0.12f, -0.42f}, {-0.2f, 0.08f}, {-0.02f, 0.08f}})
               .Paint(kSlate),
           poster.Moved({0, 0, 0.052f}));
  for (const Wall wall : {Wall::Left, Wall::Right}) room.Put(Bunting(3.1f), OnWall(wall, 0, 0, 2.85f));
  room.Put(Ball(0.33f, 10, 7).Move({0, 0.33f, 0}).Paint(kTeal).PaintRings(3, 3, kCream), {-4.2f, 2.45f});
  Shape kettlebell =
      Ball(0.13f, 7, 4).Move({0, 0.12f, 0}) + Torus(0.08f, 0.02f, 6, 3).Turn({90, 0, 0}).Move({0, 0.27f, 0});
  // Places a copy, because the line below still needs the kettlebell unpainted and at full size.
  room.Put(Shape(kettlebell).Paint(kCoral), {-2.25f, 3.85f, 20});
  room.Put(kettlebell.Scale(0.8f).Paint(kSunny), {-2.55f, 3.8f, -15});
  room.Put(Post(0.05f, 0.2f, {}, kTeal, 6) + Post(0.028f, 0.05f, {0, 0.2f, 0}, kWhite, 5), {0.05f, 3.7f});
}

void RegisterProps() {
  RegisterGymProps(RudozChoreography(), kGym);
  rudoz::RegisterHomeProps();
  rudoz::RegisterOfficeProps();
}

}  // namespace

HousePlan RudozHouse() {
  // The furnishing functions are only stored here, not called. Designated initialisers must stay
  // in the order in which HousePlan declares its members, or this won't compile.
  return {.street = {Rgb(0xFFE0A8), Rgb(0xC9694E), kCream, kCobalt, Flooring::Tiles, Rgb(0xD9D2C6), Rgb(0xC8C2BC),
                     FurnishOwnStreet},
          .home = {Rgb(0xFFD2A0), Rgb(0x5B8FD0), kCream, kCoral, Flooring::Planks, Rgb(0xE8B67A), Rgb(0xD69C62),
                   rudoz::FurnishHome},
          .office = {Rgb(0x86CDBE), Rgb(0x9A6440), kCream, kOak, Flooring::Checks, Rgb(0xF0DDBA), Rgb(0xE0C49A),
                     rudoz::FurnishOffice},
          .gym = {Rgb(0xFFF0C8), kCobalt, kCream, kCoral, Flooring::Tiles, Rgb(0x9AA8C4), Rgb(0x8B99B8), FurnishOwnGym},
          .roof = Rgb(0xE0603C),
          .sky = Rgb(0x6FB7F2),
          .haze = Rgb(0xD5ECF7),
          .ridges = Rgb(0x6F9CCF),
          .registerProps = RegisterProps};
}

}  // namespace content
