// Marie's studio, her office, where she makes dresses: sewing, fitting, ironing, sketching and a photo set; with the
// props of her tasks there.
#include <fmt/core.h>

#include "content/houses/marie/dressmaking.h"
#include "content/houses/marie/finery.h"
#include "content/houses/marie/marie_rooms.h"

namespace content::marie {
namespace {

using enum KEY_POSITION_LIST;

// A Place holds x, z, a facing in degrees and, where given, a height as fourth value. These spots
// are in room space. Offsets such as kNeedle and kBoard are counted from a spot: the furnishing
// code applies them to it, while the props use them bare, so one edit moves furniture and prop
// together.
constexpr Place kIroningSpot{1.3f, 0.7f, -6}, kBastingSpot{-0.98f, 0.8f, -48}, kSewingSpot{-2.85f, 1.75f, 32};
constexpr Place kPhotoSpot{2.05f, 2.35f, 66}, kSketchSpot{0.15f, 3.25f, -12};
// Each height serves both the furniture and what rests on it, so a change here keeps the iron on
// its board and the camera on its stand.
constexpr float kBoardHeight = 0.8f, kCameraStandHeight = 0.45f;
// From the rider on the spot. To cut, she rolls her stool along the table.
constexpr Vec3 kNeedle{-0.08f, kTableHeight, 0.5f}, kCuttingMat{-0.85f, kTableHeight, 0.55f};
constexpr Vec3 kBoard{0, kBoardHeight, 0.42f};
// Counted from kBastingSpot, for the dress form in the room and for the flowers that BastingProp
// pins to it.
constexpr Place kForm{-0.22f, 0.62f, 62};
// The model and the camera are given in room space, so RegisterStudioProps converts them with
// From(kPhotoSpot) before a prop can use them.
const Place kModel = OnWall(Wall::Left, 0.6f, 0.85f).Moved({}, 15);
const Place kCameraRest{2.75f, 3.7f, 35, kCameraStandHeight + 0.09f};

// Tips a shape that faces +z onto its back: +z becomes up, and its own up becomes -z. A stitch
// drawn 0.004 in front of a card ends 0.004 above it, and a point at y = -0.1 lies at z = 0.1.
Shape Lying(Shape flat) { return flat.Turn({-90, 0, 0}); }

Prop Stool() {
  Shape seat = Lathe({{0.2f, 0.3f}, {0.27f, 0.33f}, {0.25f, kSeatHeight}}, 10).Paint(kSunny);
  // A block is measured from its base, so the backrest spans heights 0.62 to 0.82 and hides the
  // rod's end at 0.7.
  seat += Rod({0, 0.32f, -0.2f}, {0, 0.7f, -0.28f}, 0.02f, 4).Paint(kSteel) +
          Block({0.38f, 0.2f, 0.07f}, {0, 0.62f, -0.25f}, kSunny, 0.03f);
  return Prop().Part("Stool", SwivelBase() + seat);
}

Prop IronProp() {
  Prop prop;
  prop.Part("Iron", Iron(), kBoard + Vec3(-0.5f, 0, 0));
  // Raised by 0.01 so that the cloth and the board's top do not share a plane and flicker.
  prop.Part("Frock", FlatDress(0.85f, kSunny, kBerry).Scale({0.75f, 1, 1}).TwoSided(), kBoard + kUp * 0.01f,
            {-90, -90, 0});
  const Shape crease =
      Tube({{-0.1f, 0, 0}, {-0.03f, 0.04f, 0.01f}, {0.03f, -0.02f, 0.01f}, {0.1f, 0.02f, 0}}, {0.014f}, 3).Paint(kOak);
  // Four folds at -0.3, -0.13, 0.04 and 0.21 along the frock. They are a child part, so they
  // follow the frock yet can be changed apart from it; the 0.005 along z points up once the frock
  // lies flat.
  return prop.Child("Frock", "Creases", Shape(crease).Move({0, -0.3f, 0.005f}).Row(4, {0, 0.17f, 0}));
}

// Each stitch fastens one more flower to the gown.
Prop BastingProp() {
  Shape cushion = Ellipsoid({0.085f, 0.06f, 0.085f}, 7, 4).Paint(kCoral);
  // Five pins lean 28 degrees and are then swung round by 72 degrees apiece, so they fan out
  // evenly from the cushion's middle.
  for (int i = 0; i < 5; ++i) {
    Shape pin = Post(0.005f, 0.14f, {}, kSteel, 3) + Ball(0.018f, 4, 2).Move({0, 0.14f, 0}).Paint(Candy(i + 1));
    cushion += pin.Turn({28, i * 72.0f, 0});
  }
  Prop prop;
  prop.Part("Pincushion", cushion)
      .Part("Needle", Tube({{0, 0, -0.03f}, {0, 0, 0.2f}}, {0.012f, 0.004f}, 4).Paint(kWhite));
  // Exactly one unit long from the needle's origin, so a scale along z reads directly as the
  // thread's length.
  prop.Child("Needle", "Thread", Rod({}, {0, 0, 1}, 0.012f, 3).Paint(kSunny));
  // An empty part that stands where the dress form does; the flower positions below are therefore
  // in the form's space.
  prop.Part("Trimming", {}, kForm);
  constexpr Vec3 kFlowers[] = {{0.07f, 1.22f, 0.17f}, {-0.02f, 1.03f, 0.17f}, {0.08f, 0.82f, 0.27f}};
  for (int i = 0; i < 3; ++i) {
    // The names run from Rosette1 to Rosette3, and the radii from 0.085 to 0.115.
    prop.Child("Trimming", fmt::format("Rosette{}", i + 1), Blossom(0.085f + 0.015f * i, i == 1 ? kSunny : kBerry),
               kFlowers[i], {-15, 0, 0});
  }
  return prop;
}

// The machine stands in the room; these are its moving parts, and the cloth that runs through it.
Prop SewingProp() {
  // The card is centred 0.3 below the origin, which puts its top edge at zero: the drape hangs,
  // turns and stretches from that edge.
  Shape drape = Card({0.34f, 0.6f}, {0, -0.3f, 0}, kRose) +
                Card({0.02f, 0.05f}, {0, -0.56f, 0.004f}, kWhite).Row(6, {0, 0.1f, 0});
  Prop prop;
  // The bar's tip starts 0.07 above the table and the cloth lies at 0.035, so a drop of 0.035
  // brings the two together.
  prop.Part("NeedleBar",
            Post(0.014f, 0.36f, {0, 0.07f, 0}, kWhite, 4) + Block({0.06f, 0.03f, 0.06f}, {0, 0.11f, 0}, kBrass),
            kNeedle);
  prop.Part("Handwheel",
            Box({0.03f, 0.22f, 0.035f}).Paint(kBerry).Around(2, kRight) + Box({0.03f, 0.035f, 0.22f}).Paint(kBerry),
            kNeedle + Vec3(0.47f, 0.26f, 0));
  // Laid flat, the cloth reaches from z = -0.22 to z = 0.42 about the needle. The drape below
  // hangs at z = 0.42, the far edge; if the card's length or offset changes, that number must
  // follow.
  prop.Part("Length", Lying(Card({0.34f, 0.64f}, {0, -0.1f, 0}, kRose)), kNeedle + kUp * 0.035f);
  prop.Child("Length", "Stitches", Lying(Card({0.02f, 0.05f}, {0, -0.04f, 0.004f}, kWhite).Row(4, {0, -0.1f, 0})));
  prop.Child("Length", "Drape", drape, {0, 0, 0.42f});
  return prop.Part("Garment", FlatDress(0.7f, kRose, kWhite).TwoSided());
}

// The cloth comes as two halves that meet along the line of the cut. Side 1 lies towards the rider
// and side -1 away from her, and both have their origin at the start of the cut, so a half can be
// lifted or turned about the cut edge.
Prop FabricProp() {
  const auto half = [](float side) {
    // The second row of dots is shifted by half a step: x runs 0.08, 0.24, 0.4, 0.56 in the first
    // and 0.16 to 0.64 in the second, which stays within the cloth's 0.7.
    Shape cloth = Card({0.7f, 0.26f}, {0.35f, side * 0.13f, 0}, kSunny);
    return Lying(cloth + Disc(0.028f, kWhite, 6)
                             .Move({0.08f, side * 0.07f, 0.003f})
                             .Row(4, {0.16f, 0, 0})
                             .Row(2, {0.08f, side * 0.12f, 0}));
  };
  const Vec3 end = kCuttingMat + Vec3(-0.35f, 0.02f, -0.04f);
  Prop prop;
  prop.Part("NearCloth", half(1), end).Part("FarCloth", half(-1), end);
  prop.Part("Cutouts", FlatDress(0.36f, kSunny, kWhite).Move({-0.27f, 0, 0}).Row(3, {0.27f, 0, 0}).TwoSided());
  return AddShears(prop);
}

// The page faces +z; the drawing appears on it piece by piece.
Prop SketchProp() {
  // The layers rise in small steps to avoid flicker: cover front at 0.0125, page at 0.015, outline
  // at 0.018 with its white filling at 0.020, and colours at 0.023. Keep that order when adding
  // one.
  Shape pad =
      Box({0.46f, 0.56f, 0.025f}).Paint(kTeal) + Card({0.42f, 0.5f}, {0, -0.01f, 0.015f}, Tint(kWhite).Glowing(0.5f));
  pad += Box({0.018f, 0.06f, 0.045f}).Move({-0.18f, 0.27f, 0}).Paint(kSlate).Row(7, {0.06f, 0, 0});
  Prop prop;
  // The outline is a dark dress with a smaller white one in front, so just a dark rim shows.
  prop.Part("SketchPad", pad)
      .Child("SketchPad", "Outline",
             FlatDress(0.44f, kSlate, kSlate) + FlatDress(0.39f, kWhite, kWhite).Move({0, 0, 0.002f}),
             {0, -0.01f, 0.018f});
  prop.Child("SketchPad", "Colours", FlatDress(0.4f, kBerry, kSunny), {0, -0.01f, 0.023f});
  Shape pencil = Lathe({{0, 0}, {0.018f, 0.05f}, {0.018f, 0.26f}, {0.018f, 0.3f}}, 5).Paint(kSunny);
  // Ring n is the band that starts at profile point n, so 0 is the sharpened tip, and 2 to 3 take
  // in the last band and the end.
  prop.Part("Pencil", pencil.PaintRings(0, 0, kSlate).PaintRings(2, 3, kRose));
  Shape bulb = Ball(0.12f, 8, 5).Move({0, 0.17f, 0}).Paint(Glow(Rgb(0xFFE34A))) + Post(0.05f, 0.08f, {}, kSteel, 6);
  // One ray is turned to -80 degrees and repeated in steps of 40, giving -80, -40, 0, 40 and 80.
  // The turning is about the origin, so the move up to the bulb's centre has to come last.
  bulb += Card({0.025f, 0.09f}, {0, 0.22f, 0}, Glow(kSunny))
              .Turn({0, 0, -80})
              .Repeat(5, Compose(Vec3(0), AngleAxis(40, kForward)))
              .Move({0, 0.17f, 0});
  return prop.Part("Idea", bulb, Vec3(-0.12f, 1.68f, 0));
}

// Table, machine and mat are joined in the rider's space and put down at kSewingSpot in one go.
// SewingProp is built about the same spot, so its needle bar meets the machine as long as both use
// kNeedle.
void FurnishSewingCorner(Room& room) {
  Shape table =
      Table({1.95f, kTableHeight, 0.66f}, kWhite, kOak).Move({-0.42f, 0, 0.58f}) + SewingMachine().Move(kNeedle);
  table +=
      Lying(Card({0.84f, 0.56f}, {}, kMint) + Card({0.012f, 0.56f}, {-0.3f, 0, 0.002f}, kWhite).Row(5, {0.15f, 0, 0}))
          .Move(kCuttingMat + kUp * 0.005f);
  for (int i = 0; i < 2; ++i) table += Spool(0.12f, Candy(i + 3)).Move({0.3f + 0.13f * i, kTableHeight, 0.8f});
  room.Put(Rug({2.5f, 1.6f}, kButter, kCoral), kSewingSpot.Moved({-0.42f, 0, 0.42f}));
  room.Put(table, kSewingSpot);
  // The same Stool is registered as a task prop below, so the resting chair and the moving one
  // look alike.
  room.PutNamed("ma_office_chair_001_setup", Stool().AtRest(), kSewingSpot);
  room.Anchor(KEY_POS_OFFICE_MEND, kSewingSpot);
  room.Anchor(KEY_POS_OFFICE_MOVR_MEND, {-1.88f, 1.75f});

  const Place window = OnWall(Wall::Right, -0.7f, 0, 1.8f);
  room.Put(ViewWindow({1.25f, 1.1f}, kWhite, kRose), window);
  // The light takes the window's width, 1.25; change both together.
  room.Sunlight(1.25f, window);
  Shape rack = Frame({1.05f, 0.95f}, kOak, kCream);
  for (int row = 0; row < 3; ++row) {
    rack += Block({1.05f, 0.025f, 0.14f}, {0, row * 0.3f - 0.44f, 0.1f}, kOak);
    // A shelf is 0.025 thick, so spools stand 0.025 above its base: the lowest shelf is at -0.44
    // and its spools at -0.415.
    for (int i = 0; i < 5; ++i)
      rack += Spool(0.19f, Candy(i + row * 3)).Move({i * 0.2f - 0.4f, row * 0.3f - 0.415f, 0.12f});
  }
  room.Put(rack, OnWall(Wall::Right, 0.95f, 0, 1.85f));
  room.Put(Bunting(3.1f), OnWall(Wall::Right, 0, 0.1f, 2.88f));
}

void FurnishFittingCorner(Room& room) {
  // Applies kForm to the basting spot, the same step that the prop's Trimming part relies on.
  const Place form = kBastingSpot.Moved(kForm.Position(), kForm.facing);
  room.Put(RoundRug(0.8f, kBlush, kWhite), form.Moved({0.2f, 0, -0.1f}));
  room.Put(DressForm(kTeal, kMint), form);
  room.Anchor(KEY_POS_OFFICE_BASTING, kBastingSpot);
  room.Anchor(KEY_POS_OFFICE_MOVE_BASTING, {-0.8f, 1.45f});
  Shape shelves = WallShelf(1.45f, kWhite).Row(2, {0, 0.5f, 0});
  // Whole-number division picks the stack and the remainder the layer: i = 5 gives stack 1, at x =
  // 0, and layer 2, at 0.18. The step of 0.09 leaves a gap of 0.005 between the folded cloths.
  for (int i = 0; i < 9; ++i)
    shelves += Block({0.36f, 0.085f, 0.22f}, {i / 3 * 0.45f - 0.45f, i % 3 * 0.09f, 0.14f}, Candy(i));
  shelves += HatBox(0.2f, kBerry).Move({0.42f, 0.5f, 0.16f}) + HatBox(0.15f, kTeal).Move({0, 0.5f, 0.16f}) +
             LeafyPlant(0.5f, kSunny).Move({-0.45f, 0.5f, 0.16f});
  room.Put(shelves, OnWall(Wall::Back, -1.55f, 0, 1.75f));
  Shape bolts = Lathe({{0.22f, 0}, {0.28f, 0.42f}}).Paint(kOak);
  // Every bolt is shifted off the axis before it is turned, so the four lean outwards at 30, 120,
  // 210 and 300 degrees.
  for (int i = 0; i < 4; ++i)
    bolts += Bolt(1.1f + i % 2 * 0.2f, Candy(i)).Move({0, 0.05f, 0.08f}).Turn({7, i * 90.0f + 30, 0});
  room.Put(bolts, {-2.3f, 0.45f});
}

void FurnishIroningCorner(Room& room) {
  // The height is left out of the move because the board is already built kBoardHeight tall from
  // the floor.
  room.Put(IroningBoard(kBoardHeight), kIroningSpot.Moved({kBoard.x, 0, kBoard.z}));
  room.Anchor(KEY_POS_OFFICE_IRON, kIroningSpot);
  room.Anchor(KEY_POS_OFFICE_MOVE_IRON, {0.25f, 1.2f});
  Shape board = Frame({1.45f, 1}, kWhite, Rgb(0xD9A872));
  for (int i = 0; i < 3; ++i) {
    Shape sketch =
        Card({0.38f, 0.54f}, {}, kWhite) + FlatDress(0.42f, Candy(i * 2), Candy(i * 2 + 1)).Move({0, -0.02f, 0.003f});
    sketch += Disc(0.025f, kBerry, 6).Move({0, 0.25f, 0.004f});
    // Tilts of 7, -6 and 7 degrees. Turning before moving tilts a sketch about its own middle.
    board += sketch.Turn({0, 0, 7.0f - i % 2 * 13}).Move({(i - 1) * 0.46f, 0.14f, 0.05f});
  }
  for (int i = 0; i < 6; ++i)
    board +=
        Card({0.15f, 0.17f}, {}, Candy(i + 1)).Turn({0, 0, i % 3 * 9.0f - 9}).Move({i * 0.22f - 0.55f, -0.33f, 0.05f});
  room.Put(board, OnWall(Wall::Back, 1.53f, 0, 2.05f));
  room.Put(ClothesRail(1.1f), OnWall(Wall::Left, -1.05f, 0.3f));
}

void FurnishPhotoSet(Room& room) {
  // Paper that sweeps from its roll down the wall and out over the floor.
  Shape paper;
  // The sweep is a side view, with y up the wall and z out into the room.
  const Path sweep{{0, 2.5f, 0.06f}, {0, 0.35f, 0.06f}, {0, 0.12f, 0.15f}, {0, 0.02f, 0.38f}, {0, 0.02f, 1.5f}};
  for (int i = 0; const Vec3& at : sweep) {
    for (const float x : {-0.9f, 0.9f}) paper.AddPoint(at + kRight * x);
    // Each step adds two points, so i is the index of the newer pair's first. At i = 2 the face
    // joins 0, 1, 3, 2: along the old pair and back along the new one, without crossing. Five
    // steps give ten points and four faces.
    if (i > 0) paper.AddFace(i - 2, i - 1, i + 1, i);
    i += 2;
  }
  paper.TwoSided().Paint(kTeal);
  paper += Disc(0.62f, kMint, 20).Move({0, 1.55f, 0.07f}) + Roller(0.08f, 1.9f, kTeal).Move({0, 2.52f, 0.1f});
  room.Put(paper, OnWall(Wall::Left, 0.55f));
  room.PutNamed("ma_office_mannequin_001_setup", Mannequin({}).AtRest(), kModel);
  room.Put(StudioLight(), {4.15f, 2.75f, -75});
  // Takes just x and z from the camera's place, since the table stands on the floor; the camera
  // sits at 0.45 + 0.09 = 0.54.
  room.Put(RoundTable(0.26f, kCameraStandHeight, kWhite, kBrass), {kCameraRest.x, kCameraRest.z});
  room.PutNamed("ma_office_camera_001_setup", PhotoCamera(), kCameraRest);
  for (const auto anchor : {KEY_POS_OFFICE_PHOTO, KEY_POS_OFFICE_MOVE_PHOTO}) room.Anchor(anchor, kPhotoSpot);
}

void FurnishSketchCorner(Room& room) {
  room.Put(RoundRug(0.9f, kLilac, kWhite), kSketchSpot);
  room.Put(Pouf(kSunny), kSketchSpot);
  for (int i = 0; i < 3; ++i) {
    Shape sheet = Card({0.3f, 0.4f}, {}, kWhite) + FlatDress(0.3f, Candy(i + 2), kSunny).Move({0, 0, 0.003f});
    // Heights of 0.026, 0.032 and 0.038 keep overlapping sheets from sharing a plane.
    room.Put(Lying(sheet), {-0.6f - 0.3f * i, 3.6f + i % 2 * 0.28f, i * 28.0f - 20, 0.026f + i * 0.006f});
    room.Put(Ball(0.07f, 5, 3).Roughen(0.02f, i).Move({0, 0.07f, 0}).Paint(kWhite),
             {0.85f + 0.17f * i, 3.6f + i % 2 * 0.25f});
  }
  room.Put(HatBox(0.28f, kBerry) + HatBox(0.2f, kTeal).Move({0.03f, 0.28f, 0}), {-2.2f, 3.8f});
  room.Anchor(KEY_POS_OFFICE_SKETCH, kSketchSpot);
  room.Anchor(KEY_POS_OFFICE_MOVE_SKETCH, kSketchSpot.Moved({0, 0, -0.55f}));
}

}  // namespace

void FurnishStudio(Room& room) {
  Wallpaper(room, Card({0.17f, 1.94f}, {}, Rgb(0xE6D8FA)), {0.4f, 1.95f});
  FurnishSewingCorner(room);
  FurnishFittingCorner(room);
  FurnishIroningCorner(room);
  FurnishPhotoSet(room);
  FurnishSketchCorner(room);
  room.Anchor(KEY_POS_OFFICE_MA_SUB_MOVE, {0.1f, 1.9f});
}

// Hands over a builder for each prop. What a builder returns is laid out from the rider's spot for
// that task, not from the room's origin.
void RegisterStudioProps() {
  using enum KEY_OBJECT_LIST;
  RegisterProp(KEY_OFFICE_MA_IRON, IronProp);
  RegisterProp(KEY_HOME_MA_OFFICE_PINCUSHION, BastingProp);
  RegisterProp(KEY_HOME_MA_OFFICE_SEWINGMACHINE, SewingProp);
  RegisterProp(KEY_HOME_MA_OFFICE_CHAIR, Stool);
  RegisterProp(KEY_HOME_MA_OFFICE_FABRIC, FabricProp);
  RegisterProp(KEY_HOME_MA_OFFICE_SKETCHBOOK, SketchProp);
  // From turns the room place into one seen from the photo spot, so the task's camera starts
  // exactly where the room's own camera lies.
  RegisterProp(KEY_HOME_MA_CAMERA, [] { return Prop().Part("Snapper", PhotoCamera(), kCameraRest.From(kPhotoSpot)); });
  RegisterProp(KEY_HOME_MA_OFFICE_MANNEQUIN, [] { return Mannequin(kModel.From(kPhotoSpot)); });
}

}  // namespace content::marie
