// The office from which Rudoz runs his firm: his desk, a meeting corner and a putting green; with the props of his
// tasks there.
#include "content/houses/kit/furniture.h"
#include "content/houses/rudoz/rudoz_rooms.h"

namespace content::rudoz {
namespace {

using enum KEY_POSITION_LIST;

constexpr Color kLeather = Rgb(0xB8452E), kGreen = Rgb(0x3CC45C), kGrey = Rgb(0x8E97A8);
constexpr Place kGolfSpot{0.35f, 2.9f}, kMeetingSpot{-2.3f, 1.45f, 6}, kReviewSpot{-1.05f, 1.35f, 18},
    kPhoneSpot{0.5f, 2.25f};
// In the golfer's space.
constexpr Vec3 kTee{-0.04f, 0.075f, 0.55f}, kHole{-1.84f, 0.032f, 0.55f};
// The chair's place, 0.8 out from the wall. The desk, the laptop and the rug are all measured from
// it.
const Place kDeskSpot = OnWall(Wall::Left, 0.1f, 0.8f);

Shape Laptop() {
  // The lid is 0.02 thick about z = 0, so 0.013 clears its face. The screen is made on the same
  // side as the emblem and then turned by 180 degrees to face the user.
  Shape lid = Block({0.44f, 0.29f, 0.02f}, {}, kSteel) + Disc(0.045f, Glow(kCoral), 8).Move({0, 0.15f, 0.013f});
  lid += Card({0.4f, 0.25f}, {0, 0.145f, 0.013f}, kDaylight).Turn({0, 180, 0});
  // The lid is tilted while its lower edge is still at the origin and then moved to z = 0.15, the
  // back edge of the base. In the other order it would swing about the base's middle.
  return Block({0.44f, 0.02f, 0.3f}, {}, kSteel) + Block({0.38f, 0.005f, 0.15f}, {0, 0.02f, 0.03f}, kSlate) +
         lid.Turn({16, 0, 0}).Move({0, 0.01f, 0.15f});
}

// Columns that rise towards the viewer's right, flat.
Shape Chart(Vec2 size, float glow) {
  constexpr Color kColumns[] = {kCobalt, kTeal, kSunny, kCoral};
  Shape chart;
  // Drawn in a unit square and scaled at the end. Bases sit at -0.5: column 0 is 0.25 high at x =
  // 0.375, column 3 is 1 high at x = -0.375. Since x falls as height grows, and +x is at the left
  // of someone facing the chart, it climbs to the right.
  for (int i = 0; i < 4; ++i) {
    const float height = 0.25f + 0.25f * i;
    chart += Card({0.19f, height}, {0.375f - 0.25f * i, height / 2 - 0.5f, 0}, Tint(kColumns[i], 0, glow));
  }
  return chart.Scale({size.x, size.y, 1});
}

Shape Colleague(Color back, Color skin, Color hair, Color shirt) {
  Shape tile = Card({0.54f, 0.52f}, {}, Glow(back));
  tile += Polygon({{-0.2f, -0.26f}, {-0.13f, -0.11f}, {0.13f, -0.11f}, {0.2f, -0.26f}})
              .Move({0, 0, 0.002f})
              .Paint(Glow(shirt));
  // The hair is a larger disc set higher and behind the face: it reaches 0.215 against the face's
  // 0.132, so it shows as a fringe over the top.
  tile += Disc(0.145f, Glow(hair), 10).Move({0, 0.07f, 0.004f}) + Disc(0.122f, Glow(skin), 10).Move({0, 0.01f, 0.006f});
  tile += Card({0.022f, 0.04f}, {0.045f, 0.02f, 0.008f}, kSlate).MirrorX();
  return tile + Polygon({{-0.04f, -0.04f}, {0.04f, -0.04f}, {0, -0.075f}}).Move({0, 0, 0.008f}).Paint(kLeather);
}

// Four callers and a slide, with gaps of 0.04 between them. The tiles are 0.54 by 0.52 and stand
// 0.58 and 0.56 apart; together with the slide they span -1.02 to 1.02 in a frame 2.1 wide. A
// change to the size in Colleague needs new offsets here.
Shape ConferenceScreen() {
  Shape picture = Colleague(Rgb(0xFFD98A), Rgb(0xF6BE94), kWalnut, kCobalt).Move({-0.17f, 0.28f, 0});
  picture += Colleague(Rgb(0xA8E6D8), Rgb(0xB4764C), kSlate, kCoral).Move({-0.75f, 0.28f, 0});
  picture += Colleague(Rgb(0xF8C0D8), Rgb(0xFFD3B5), kSunny, kTeal).Move({-0.17f, -0.28f, 0});
  picture += Colleague(Rgb(0xB8D4FF), Rgb(0xE0A070), kSteel, kSlate).Move({-0.75f, -0.28f, 0});
  picture += Card({0.88f, 1.08f}, {0.58f, 0, 0}, Glow(kCream)) + Chart({0.72f, 0.85f}, 1).Move({0.58f, 0, 0.003f});
  return Frame({2.1f, 1.14f}, kSlate, kSlate) + picture.Move({0, 0, 0.05f}) + Ball(0.06f, 6, 4).Move({0, 0.67f, 0.04f});
}

Shape WaterCooler() {
  // The bottle's profile starts at 0.85, the top of the cabinet.
  return Block({0.36f, 0.85f, 0.34f}, {}, kWhite, 0.04f) + Card({0.22f, 0.22f}, {0, 0.58f, 0.173f}, kSlate) +
         Lathe({{0.06f, 0.85f}, {0.16f, 0.94f}, {0.16f, 1.24f}, {0.11f, 1.3f}}).Paint(Tint(Rgb(0x7FCBFF), 0, 0.4f));
}

Shape PuttingGreen() {
  // In the golfer's space, with the strip centred on the z shared by tee and hole, so the ball
  // rolls straight along -x for 1.8.
  Shape green = Block({2.6f, 0.025f, 0.62f}, {-0.9f, 0, kTee.z}, Rgb(0x3E9A4A));
  // Lighter bands 0.003 higher than the green, so they show. The hole's disc lies at 0.032, above
  // both.
  green += Block({0.3f, 0.028f, 0.54f}, {-2, 0, kTee.z}, Rgb(0x5CC45E)).Row(5, {0.55f, 0, 0});
  green += Disc(0.1f, kSlate).Turn({-90, 0, 0}).Move(kHole);
  // The pole stands beside the hole, off the line of the putt.
  const Vec3 pole = kHole + Vec3(-0.1f, 0, -0.1f);
  return green + Rod(pole, pole + kUp * 0.7f, 0.014f, 4).Paint(kSlate) +
         Polygon({{0, 0.48f}, {0, 0.7f}, {0.3f, 0.59f}}).Move(pole).Paint(Rgb(0xE8413C));
}

Shape GolfBag() {
  Shape bag =
      Lathe({{0.13f, 0}, {0.15f, 0.55f}, {0.15f, 0.68f}, {0.14f, 0.75f}}).Paint(kCoral).PaintRings(1, 1, kCream);
  Shape club = Rod({0.05f, 0.7f, 0}, {0.11f, 1.05f, 0}, 0.012f, 3) + Box({0.12f, 0.06f, 0.05f}).Move({0.15f, 1.06f, 0});
  // One club is built leaning outwards from inside the bag, then repeated three times round the
  // axis.
  return bag + club.Paint(kSteel).Around(3);
}

// Lies flat, hinged along its left edge.
Prop Folder(Color card, Shape page, Vec3 at) {
  // The leaf reaches from x = 0 to x = 0.3, so the hinge is on the part's origin and a turn about
  // z opens it. An inset shrinks it about its middle.
  const auto leaf = [](float y, Tint tint, float inset) {
    return Block({0.3f - inset, 0.008f, 0.4f - inset}, {0.15f, y, 0}, tint);
  };
  const Shape lines = Block({0.19f, 0.002f, 0.016f}, {0.15f, 0.018f, -0.13f}, kGrey).Row(6, {0, 0, 0.05f});
  Prop folder;
  // The stack from below: card up to 0.008, paper from 0.009 to 0.017, lines to 0.020, loose page
  // at 0.021, cover at 0.026. A page may thus be up to 0.005 thick before it pokes through the
  // closed cover.
  folder.Part("Folder", leaf(0, card, 0) + leaf(0.009f, kWhite, 0.035f) + lines, at);
  folder.Child("Folder", "Page", std::move(page), {0, 0.021f, 0});
  return folder.Child("Folder", "Cover",
                      leaf(0, card, 0) + Block({0.17f, 0.002f, 0.09f}, {0.15f, 0.008f, 0.07f}, kWhite), {0, 0.026f, 0});
}

Prop ApprovalFile() {
  Shape seal = Disc(0.12f, Glow(kGreen), 12);
  seal +=
      Polygon({{0.08f, 0}, {0.05f, 0.03f}, {0.02f, -0.005f}, {-0.055f, 0.075f}, {-0.085f, 0.045f}, {0.02f, -0.065f}})
          .Move({0, 0, 0.002f})
          .Paint(Glow(kWhite));
  // The page is passed empty here and serves as the holder of the seal.
  Prop file = Folder(kGrey, {}, {0.14f, kTableHeight, 0.48f});
  // Drawn upright with the tick in front, then laid flat so that the tick is on top; x = 0.15 is
  // the middle of the leaf.
  return file.Child("Page", "Seal", seal.Turn({-90, 0, 0}), {0.15f, 0, 0});
}

// This file has a real page, 0.003 thick, and begins at height 1, not on the desk.
Prop ReviewFile() { return Folder(kSunny, Block({0.27f, 0.003f, 0.36f}, {0.14f, 0, 0}, kWhite), {0, 1, 0.2f}); }

// Both lie in a fist that holds them upright, thumb on top.
Prop PenAndStamp() {
  Shape pen = Tube({{0, 0, -0.1f}, {0, 0, -0.05f}, {0, 0, 0.17f}}, {0.002f, 0.018f, 0.018f}, 5)
                  .Paint(kCobalt)
                  .PaintRings(0, 0, kBrass);
  Shape stamp =
      Lathe({{0.085f, -0.1f}, {0.085f, -0.06f}, {0.025f, -0.05f}, {0.025f, 0.05f}, {0.05f, 0.08f}, {0.02f, 0.12f}});
  // The profile is made along y and turned onto z, so the plate lies at z = -0.1 like the pen's
  // nib. Both can then be held in the same grip. Ring -1 is the underside, painted along with the
  // first band.
  stamp.Paint(kLeather).PaintRings(-1, 0, kGreen).Turn({90, 0, 0});
  // The pen starts lying down, while the stamp's turn of -90 undoes the one above and stands it on
  // its plate.
  return Prop().Part("Pen", pen, Vec3(0.45f, 0.72f, 0.4f)).Part("Stamp", stamp, Vec3(0.55f, 0.8f, 0.42f), {-90, 0, 0});
}

Prop Phone() {
  // Thin along x, with the display on the -x side: 0.013 out from a case whose half thickness is
  // 0.0125.
  Shape handset = Box({0.025f, 0.27f, 0.14f}, 0.01f).Paint(Glow(Rgb(0xCCFF00))) +
                  Box({0.004f, 0.23f, 0.12f}).Move({-0.013f, 0, 0}).Paint(kDaylight);
  return Prop().Part("Handset", handset.Move({0, -0.04f, 0.02f}), Vec3(0.2f, 0.8f, 0));
}

Prop Putter() {
  const Vec3 heel(0.07f, -0.76f, 0.21f);
  // The origin is where the hands hold the club. The grip is cut from the same line as the shaft,
  // from 8 percent beyond the hands to 22 percent down, so it stays aligned if heel changes.
  Shape club = Rod({}, heel, 0.018f, 4).Paint(kGrey) + Rod(heel * -0.08f, heel * 0.22f, 0.024f, 5).Paint(kSlate);
  club += Box({0.05f, 0.06f, 0.17f}, 0.012f).Move(heel + Vec3(0, 0, 0.06f)).Paint(kBrass);
  // At rest the head's middle is at z = 0.28 + 0.21 + 0.06 = 0.55, level with the tee, and at x =
  // 0.07, behind the ball at -0.04 as seen along the putt.
  return Prop().Part("Putter", club, Vec3(0, 0.83f, 0.28f));
}

void FurnishDeskCorner(Room& room) {
  const Place desk = kDeskSpot.Moved({0, 0, 0.63f});
  room.Put(Rug({2.4f, 1.9f}, Rgb(0x4E7FC0), kCream), kDeskSpot.Moved({0, 0, 0.35f}));
  room.Put(Table({1.7f, kTableHeight, 0.72f}, kOak, kSlate), desk);
  room.Put(Block({1.5f, 0.3f, 0.03f}, {0, 0.34f, 0.3f}, kWalnut), desk);
  room.Put(Laptop(), kDeskSpot.Moved({-0.3f, kTableHeight, 0.48f}, -20));
  room.Put(Mug(kCoral), desk.Moved({0.7f, kTableHeight, 0.18f}));
  room.Put(Block({0.32f, 0.07f, 0.05f}, {}, kBrass, 0.012f), desk.Moved({0.1f, kTableHeight, 0.28f}));
  room.PutNamed("st_office_chair", SwivelChair(kLeather).AtRest(), kDeskSpot);
  room.Anchor(KEY_POS_OFFICE_NOTEBOOK, kDeskSpot);
  room.Anchor(KEY_POS_OFFICE_MOVE_DESK, kDeskSpot.Moved({-1.25f, 0, 0.15f}));

  const Place window = OnWall(Wall::Left, 0, 0, 1.75f);
  room.Put(
      ViewWindow({2.2f, 1.2f}, kCream) + Block({2.24f, 0.05f, 0.05f}, {0, 0.37f, 0.1f}, kOak).Row(4, {0, 0.07f, 0}),
      window);
  room.Sunlight(2.2f, window.Moved({0, 0, 1}));
  room.Put(LeafyPlant(1.5f, kCoral), OnWall(Wall::Left, 1.35f, 0.45f));

  const Place cabinet = OnWall(Wall::Back, 1.75f, 0.22f);
  room.Put(Cabinet({1.05f, 0.85f, 0.38f}, 2, 2, kCream, kSunny), cabinet);
  room.Put(Trophy(0.42f), cabinet.Moved({0.28f, 0.85f, 0}));
  room.Put(Lamp(0.48f, kLamplight.color), cabinet.Moved({-0.25f, 0.85f, 0}));
  room.Put(WaterCooler(), OnWall(Wall::Back, 0.93f, 0.22f));
  const Place picture = OnWall(Wall::Back, 1.55f, 0, 2);
  room.Put(Frame({1.15f, 0.72f}, kBrass, Rgb(0x2F5FB0)), picture);
  // A depth scale of 0.02 flattens the bicycle into a picture on the frame.
  room.Put(Bicycle(kCream).Scale({0.6f, 0.6f, 0.02f}), picture.Moved({0, -0.27f, 0.055f}));
}

void FurnishMeetingCorner(Room& room) {
  constexpr Place kTable{-3.2f, 2.65f};
  room.Put(ConferenceScreen(), OnWall(Wall::Right, -0.05f, 0, 1.62f));
  room.Put(RoundTable(0.55f, 0.66f, kCream, kSlate), kTable);
  for (const float around : {-95.0f, 5.0f}) {
    // Turns about the table, steps out 0.72 and turns round by 180 degrees to face it again; the
    // first turn has to come before the step.
    room.Put(Chair(kSunny, kSlate), kTable.Moved({}, around).Moved({0, 0, 0.72f}, 180));
  }
  room.Put(Mug(kTeal), kTable.Moved({-0.25f, 0.66f, 0.15f}));
  room.Put(Cactus(0.28f, kCoral), kTable.Moved({0, 0.66f, -0.15f}));
  room.Put(Block({0.22f, 0.02f, 0.3f}, {}, kCobalt), kTable.Moved({0.22f, 0.66f, 0.15f}, 25));
  room.Anchor(KEY_POS_OFFICE_MEETING, kMeetingSpot);
  room.Anchor(KEY_POS_OFFICE_MOVE_TABLE, kMeetingSpot);

  room.Put(Bookcase({1.3f, 1.8f}, kOak), OnWall(Wall::Back, -1.55f, 0.2f));
  room.Put(WallClock(0.19f, kBrass).Row(3, {0.46f, 0, 0}), OnWall(Wall::Back, -2.01f, 0, 2.32f));
  room.Anchor(KEY_POS_OFFICE_REVIEW, kReviewSpot);
  room.Anchor(KEY_POS_OFFICE_MOVE_REVIEW, kReviewSpot);
}

}  // namespace

void FurnishOffice(Room& room) {
  FurnishDeskCorner(room);
  FurnishMeetingCorner(room);
  room.Put(PuttingGreen(), kGolfSpot);
  room.Put(GolfBag(), kGolfSpot.Moved({0.85f, 0, 0.95f}));
  // Both keys get the same place, so the walk to the task ends exactly where the task begins.
  for (const auto anchor : {KEY_POS_OFFICE_GOLF, KEY_POS_OFFICE_MOVE_GOLF}) room.Anchor(anchor, kGolfSpot);
  for (const auto anchor : {KEY_POS_OFFICE_CELLPHONE, KEY_POS_OFFICE_MOVE_CELLPHONE}) room.Anchor(anchor, kPhoneSpot);
  room.Anchor(KEY_POS_OFFICE_START, {0, 1.6f});
  room.Anchor(KEY_POS_OFFICE_MOVE_SUB, {0.35f, 1.7f});
}

void RegisterOfficeProps() {
  using enum KEY_OBJECT_LIST;
  RegisterProp(KEY_OFFICE_ST_CHAIR, [] { return SwivelChair(kLeather); });
  RegisterProp(KEY_OFFICE_ST_PEN, PenAndStamp);
  RegisterProp(KEY_OFFICE_ST_GRAYFILE, ApprovalFile);
  RegisterProp(KEY_OFFICE_ST_YELLOWFILE, ReviewFile);
  RegisterProp(KEY_OFFICE_ST_CELLPHONE, Phone);
  RegisterProp(KEY_OFFICE_ST_GOLFCLUB, Putter);
  // The ball's radius is 0.05 and the tee's height 0.075, so it rests on the green's surface at
  // 0.025.
  RegisterProp(KEY_OFFICE_ST_GOLFBALL, [] { return Prop().Part("GolfBall", Ball(0.05f, 7, 5), kTee); });
}

}  // namespace content::rudoz
