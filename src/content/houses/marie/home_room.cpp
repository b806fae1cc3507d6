// Marie's home room: her bed, the vanity, a reading corner, the yoga mat and her cat's corner; with the props of her
// tasks there.
#include "content/houses/marie/finery.h"
#include "content/houses/marie/marie_rooms.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "game/home/riders/characters.h"

namespace content::marie {
namespace {

using enum KEY_POSITION_LIST;

// These spots serve both the furniture and the anchors below, so moving one takes the seat, its
// rug and the place of the task along together. The numbers are x, z and a turn in degrees.
constexpr Place kVanitySpot{1.5f, 1.15f, -28}, kReadingSpot{3.15f, 2.25f, -32}, kYogaSpot{1.25f, 3.4f};
// Besides placing things in the room, these two tell RegisterHomeProps where the cat of the play
// task starts.
constexpr Place kPlaySpot{-0.2f, 2.5f, -32}, kBasket{-1.45f, 3.35f, 48};
const Place kBed = OnWall(Wall::Right, -0.62f);

// Its tip is the origin, and it points up.
Shape Lipstick() {
  return Lathe({{0.027f, -0.1f}, {0.027f, -0.03f}, {0.008f, 0}}, 6).Paint(Rgb(0xE81E4E)) +
         Post(0.036f, 0.15f, {0, -0.25f, 0}, kBrass, 6);
}

Shape Bottle(float height, Color color) {
  // The glass is 0.65 high and the stopper 0.35, so the bottle measures 1 before it is scaled to
  // height.
  return (Lathe({{0.3f, 0}, {0.4f, 0.35f}, {0.14f, 0.65f}}, 6).Paint(color) +
          Post(0.13f, 0.35f, {0, 0.65f, 0}, kBrass, 5))
      .Scale(height);
}

Prop MakeUpProp() {
  Shape mirror = Post(0.135f, 0.025f, {}, kBerry, 12).Turn({90, 0, 0}) + Heart(0.14f, kCream).Move({0, 0, 0.028f});
  // The glass faces -z, just behind the back of the disc, while the heart decorates the +z side.
  // The gaps of 0.003 keep these flat pieces from lying in the same plane as the disc.
  mirror += Disc(0.115f, kMirrorGlass).Turn({0, 180, 0}).Move({0, 0, -0.003f});
  Shape puff = Ellipsoid({0.085f, 0.065f, 0.085f}, 7, 4).Move({0, -0.04f, 0}).Paint(kRose);
  Prop prop;
  prop.Part("HandMirror", mirror.Move({0, 0.21f, 0}) + Post(0.02f, 0.18f, {0, -0.08f, 0.01f}, kBerry, 5));
  // "Cosmetic" has no shape of its own. Lipstick and puff share its origin, so a movement of the
  // parent carries both to the same point.
  prop.Part("Cosmetic", {}).Child("Cosmetic", "Lipstick", Lipstick());
  prop.Child("Cosmetic", "Puff", puff + Post(0.02f, 0.14f, {0, -0.22f, 0}, kPlum, 5));
  return prop.Part("Kiss", Heart(0.34f, Glow(kBerry)).TwoSided());
}

Prop PedicureProp() {
  Shape slipper = Ellipsoid({0.07f, 0.05f, 0.14f}, 6, 4).Move({0, 0.04f, 0}).Paint(Rgb(0xFF9EC4));
  slipper += Ball(0.035f, 5, 3).Move({0, 0.1f, 0.07f}).Paint(kWhite);
  Prop prop;
  prop.Part("Footstool", Pouf(kPlum).Scale({0.7f, 0.72f, 0.7f}), Vec3(-0.04f, 0, 0.56f));
  // One slipper is turned out and moved aside before MirrorX makes the pair, so the toes point
  // apart evenly.
  prop.Part("Slippers", slipper.Turn({0, 14, 0}).Move({0.09f, 0, 0}).MirrorX(), Vec3(-0.5f, 0, 0.4f));
  prop.Part("NailBrush", Tube({{}, {0, 0.04f, 0}, {0, 0.1f, 0}}, {0.008f, 0.02f, 0.008f}, 4).Paint(kBerry) +
                             Post(0.022f, 0.13f, {0, 0.1f, 0}, kBerry, 5));
  prop.Part("Polish", Lathe({{0.05f, -0.06f}, {0.07f, 0.04f}, {0.025f, 0.11f}, {0.025f, 0.14f}}, 6).Paint(kBerry));
  // The star is moved off the middle first, so mirroring yields two gleams, 0.4 apart, in one
  // part.
  return prop.Part("Gleam", Polygon(Star(0.13f, 0.035f, 4)).Paint(kLamplight).Move({0.2f, 0, 0}).MirrorX());
}

// A wand with a bird on a string, which hangs from the wand's tip.
Prop CatToyProp() {
  Shape lure = Rod({}, {0, -0.36f, 0}, 0.007f, 3).Paint(kWhite) + Ball(0.055f, 6, 4).Move({0, -0.4f, 0}).Paint(kSunny);
  for (int i = 0; i < 3; ++i) {
    // Each feather is first lowered by half its length, so that it spreads from its end and not
    // from its middle. The three are 120 degrees apart.
    Shape feather = Ellipsoid({0.035f, 0.11f, 0.02f}, 4, 3).Move({0, -0.11f, 0}).Turn({32, i * 120.0f, 0});
    lure += feather.Move({0, -0.42f, 0}).Paint(i == 0 ? kBerry : i == 1 ? kTeal : kLilac);
  }
  Prop prop;
  prop.Part("Wand", Tube({{0, -0.08f, 0}, {0, 0.72f, 0}}, {0.02f, 0.011f}, 4).Paint(kPlum));
  // The offset must equal the upper end of the wand, 0.72. The lure's origin is the top of its
  // string, so turning "Lure" swings the bird from the tip.
  return prop.Child("Wand", "Lure", lure, {0, 0.72f, 0});
}

// Built once for two uses: FurnishReadingCorner puts it into the room at rest, and
// RegisterHomeProps offers it as a prop. A change here shows in both.
Prop RockingChair() {
  Shape side = Tube(Curved({{0.32f, 0.14f, -0.55f}, {0.32f, 0.03f, 0}, {0.32f, 0.12f, 0.48f}}), {0.03f}, 4);
  side += Rod({0.32f, 0.05f, 0.22f}, {0.32f, 0.6f, 0.2f}, 0.025f, 4) +
          Block({0.08f, 0.04f, 0.56f}, {0.32f, 0.6f, -0.02f}, {});
  side += Rod({0.32f, 0.05f, -0.24f}, {0.3f, 1, -0.38f}, 0.028f, 4);
  Shape back = Block({0.58f, 0.6f, 0.1f}, {}, kTeal, 0.04f) +
               Post(0.3f, 0.09f, {}, kTeal, 12).Turn({90, 0, 0}).Move({0, 0.58f, -0.05f});
  back += Blossom(0.15f, kCream).Move({0, 0.52f, 0.055f});
  // The thickness of the seat is taken off its position, which puts its top at kSeatHeight.
  Shape chair = side.Paint(kCream).MirrorX() + Block({0.6f, 0.11f, 0.54f}, {0, kSeatHeight - 0.11f, 0}, kTeal, 0.04f);
  return Prop().Part("Rocker", chair + back.Turn({-12, 0, 0}).Move({0, 0.4f, -0.25f}));
}

// The spine is upright, and the pages face -z.
Prop BookProp() {
  // The cover lies behind the pages and is a little larger, so it shows as a border around them.
  Shape half = Block({0.24f, 0.33f, 0.015f}, {0.12f, -0.165f, 0.02f}, kCoral) +
               Block({0.22f, 0.3f, 0.03f}, {0.11f, -0.15f, 0}, kWhite);
  half += Heart(0.13f, kCream).Move({0.12f, 0, 0.03f});
  Prop prop;
  prop.Part("Novel", half.Turn({0, 16, 0}).MirrorX());
  // The page turns about the spine, as its card starts at x = 0.01 - 0.01 = 0 and extends to one
  // side. It opens at the same 16 degrees as the half behind it, and at z = -0.02 it clears the
  // paper, whose front is at -0.015.
  return prop.Child("Novel", "Page", Card({0.22f, 0.3f}, {0.11f, 0.01f, 0}, kCream).TwoSided(), {0, 0, -0.02f},
                    {0, 16, 0});
}

Shape Canopy() {
  Shape drape;
  // Each fold hangs further out than the one before, in alternating colours. The paths draw in at
  // 1.15, where the ball below ties them together.
  for (int i = 0; i < 4; ++i) {
    const float fold = i * 0.06f;
    Path path{{0.08f + fold * 1.3f, 2.5f, 0.22f - fold * 0.5f},
              {0.4f + fold, 1.7f, 0.14f},
              {0.74f + fold * 0.3f, 1.15f, 0.12f},
              {0.7f + fold, 0.3f, 0.12f}};
    drape += Tube(Curved(path, 2), {0.05f, 0.08f, 0.04f, 0.06f}, 4).Paint(i % 2 ? kWhite : kButter);
  }
  drape += Ball(0.08f, 5, 3).Move({0.77f, 1.15f, 0.16f}).Paint(kBerry);
  // The crown is added after the mirroring, as it sits in the middle. It starts at 2.42, below the
  // upper ends of the folds at 2.5, and so hides them.
  return drape.MirrorX() + Lathe({{0.36f, 2.42f}, {0.38f, 2.56f}, {0, 2.76f}}, 10)
                               .Paint(kTeal)
                               .PaintRings(0, 0, kBrass)
                               .Scale({1, 1, 0.6f})
                               .Move({0, 0, 0.17f});
}

Shape PlushRabbit() {
  // Ear, foot and eye are made for one side and mirrored; head and body are joined on afterwards,
  // so there is only one of each.
  Shape side = Ellipsoid({0.035f, 0.13f, 0.025f}, 5, 3).Turn({0, 0, -12}).Move({0.06f, 0.48f, 0}).Paint(kWhite);
  side += Ball(0.055f, 5, 3).Move({0.09f, 0.05f, 0.11f}).Paint(kBlush) +
          Disc(0.016f, kSlate, 5).Move({0.045f, 0.31f, 0.1f});
  return side.MirrorX() +
         (Ball(0.125f, 7, 4).Move({0, 0.11f, 0}) + Ball(0.11f, 7, 4).Move({0, 0.29f, 0})).Paint(kWhite);
}

void FurnishBedCorner(Room& room) {
  Shape bed = Bed(1.35f, kCream, kBlanket, kBlanketStripe) + Canopy();
  bed += Post(0.6f, 0.08f, {}, kTeal, 14).Turn({90, 0, 0}).Scale({1, 0.7f, 1}).Move({0, 0.92f, 0.05f});
  bed += Heart(0.3f, kCream).Move({0, 1.06f, 0.135f});
  // The heart is laid flat and repeated at x = -0.45, 0 and 0.45. The extra 0.004 lifts it clear
  // of the surface at mattress height.
  bed += Heart(0.2f, kCream).Turn({-90, 0, 0}).Move({-0.45f, kMattressHeight + 0.004f, 1.2f}).Row(3, {0.45f, 0, 0});
  room.Put(bed + PlushRabbit().Move({0.52f, kMattressHeight, 0.45f}), kBed);
  // The anchors of the bed are measured from kBed, so they follow if it is moved along the wall.
  // The two SUB_SLEEP anchors further down are fixed points in the room and have to be adjusted by
  // hand.
  room.Anchor(KEY_POS_MA_HOME_SLEEP, kBed.Moved({-0.05f, 0, 1.17f}));
  // Going to bed and getting up share one place beside it.
  for (const auto anchor : {KEY_POS_HOME_MOVE_SLEEP, KEY_POS_MA_HOME_SLEEP_END})
    room.Anchor(anchor, kBed.Moved({1, 0, 1.5f}));
  room.Anchor(KEY_POS_MA_HOME_SUB_SLEEP_LEFT, {-0.9f, 2});
  room.Anchor(KEY_POS_MA_HOME_SUB_SLEEP_RIGHT, {0.3f, 2.3f});

  const Place nightstand = OnWall(Wall::Right, 0.65f, 0.25f);
  room.Put(Cabinet({0.55f, 0.55f, 0.42f}, 1, 2, kCream, kLilac), nightstand);
  // The lamp's offset of 0.55 is the height of the cabinet, so both numbers have to change
  // together.
  room.Put(Lamp(0.5f, kButter), nightstand.Moved({0, 0.55f, 0}));
  for (int i = 0; i < 3; ++i) {
    const Shape motif = i == 1 ? Heart(0.24f, kBerry) : Blossom(0.13f, Candy(i + 1));
    // Move changes the shape it is called on, so the const motif is copied first. The middle
    // picture hangs lower than its neighbours, at 1.55 against 2.08.
    room.Put(Frame({0.34f, 0.4f}, i == 1 ? kBrass : kTeal, kCream) + Shape(motif).Move({0, 0, 0.05f}),
             OnWall(Wall::Right, 0.5f + 0.42f * i, 0, i == 1 ? 1.55f : 2.08f));
  }
  room.Put(StringLights(1.9f), OnWall(Wall::Right, 0.7f, 0, 2.75f));
}

void FurnishVanity(Room& room) {
  // One cabinet from x = 0.29 to 0.71, mirrored, leaves 0.58 of room for the knees. The cabinets
  // stop 0.05 short of kTableHeight, which is the thickness of the top laid over them.
  Shape vanity = Cabinet({0.42f, kTableHeight - 0.05f, 0.44f}, 1, 3, kCream, kRose).Move({0.5f, 0, 0}).MirrorX();
  vanity += Block({1.5f, 0.05f, 0.5f}, {0, kTableHeight - 0.05f, 0}, kWhite, 0.02f);
  // The layers of the mirror rise in small steps towards the viewer: rim to 0.05, glass at 0.055,
  // streak of light at 0.06.
  Shape mirror =
      Post(0.58f, 0.05f, {}, kBrass, 20).Turn({90, 0, 0}) + Disc(0.46f, kMirrorGlass, 20).Move({0, 0, 0.055f});
  mirror += Card({0.09f, 0.7f}, {0.12f, 0, 0.06f}, Glow(kWhite)).Turn({0, 0, 30});
  // At 0.52 from the middle, the bulbs sit on the rim between the glass, which ends at 0.46, and
  // the outer edge at 0.58.
  mirror += Ball(0.05f, 5, 3).Move({0, 0.52f, 0.07f}).Paint(kLamplight).Around(12, kForward);
  vanity += mirror.Move({0, 1.48f, -0.24f}) + Bouquet(0.55f, kTeal).Move({0.6f, kTableHeight, 0});
  for (int i = 0; i < 4; ++i)
    vanity += Bottle(0.16f + i % 2 * 0.07f, Candy(i)).Move({-0.64f + 0.14f * i, kTableHeight, 0.08f});
  room.Put(vanity, OnWall(Wall::Back, 1.55f, 0.27f));
  room.Put(RoundRug(0.72f, kWhite, kBlush), kVanitySpot.Moved({0, 0, 0.15f}));
  // The stool stands on the very spot of the make-up anchor set below.
  room.Put(Pouf(kTeal), kVanitySpot);
  room.Anchor(KEY_POS_HOME_MAKEUP, kVanitySpot);
  room.Anchor(KEY_POS_HOME_MOVE_MAKEUP, kVanitySpot.Moved({-0.2f, 0, 0.6f}));
}

void FurnishReadingCorner(Room& room) {
  const Place window = OnWall(Wall::Left, 0.6f, 0, 1.75f);
  room.Put(ViewWindow({1.3f, 1.1f}, kWhite, kTeal), window);
  // Takes the width and place of the window above, so that the light falls where the window is.
  room.Sunlight(1.3f, window);
  room.Put(Bookcase({0.95f, 1.75f}, kCream, 3), OnWall(Wall::Left, -1, 0.2f));
  room.Put(LeafyPlant(0.6f, kBerry), OnWall(Wall::Left, -1, 0.2f, 1.75f));
  room.Put(StringLights(3.1f), OnWall(Wall::Left, 0, 0.1f, 2.85f));
  room.Put(RoundRug(0.95f, kButter, kRose), kReadingSpot.Moved({0.1f, 0, 0.1f}));
  room.PutNamed("ma_home_chair_001_setup", RockingChair().AtRest(), kReadingSpot);
  room.Shadow({0.6f, 0.7f}, kReadingSpot);
  // Placed relative to the chair, so it stays within reach if the reading spot moves or turns. Mug
  // and vase stand at 0.52, the height of the table.
  const Place table = kReadingSpot.Moved({0.8f, 0, -0.1f});
  room.Put(RoundTable(0.28f, 0.52f, kWhite, kBrass) + Mug(kBerry).Scale(1.3f).Move({-0.1f, 0.52f, 0.1f}) +
               Bouquet(0.42f, kLilac).Move({0.08f, 0.52f, -0.06f}),
           table);
  for (int i = 0; i < 4; ++i)
    room.Put(Block({0.34f, 0.07f, 0.25f}, {}, Candy(i)), {3.35f, 3.35f, i * 23.0f, i * 0.07f});
  room.Anchor(KEY_POS_HOME_BOOK, kReadingSpot);
  room.Anchor(KEY_POS_HOME_MOVE_BOOK, kReadingSpot.Moved({-0.3f, 0, 0.65f}));
}

void FurnishYogaMat(Room& room) {
  room.Put(Rug({1.9f, 0.8f}, kMint, kTeal) + Blossom(0.14f, kWhite).Turn({-90, 0, 0}).Move({0, 0.028f, 0}), kYogaSpot);
  const Shape candle = Post(0.05f, 0.12f, {}, kCream, 6) +
                       Ellipsoid({0.022f, 0.045f, 0.022f}, 4, 2).Move({0, 0.16f, 0}).Paint(Glow(kSunny));
  // The copy keeps the first candle at its own size. It is scaled before it is moved, so the
  // distance of 0.14 stays as written.
  room.Put(candle + Shape(candle).Scale(1.4f).Move({0.14f, 0, -0.08f}), kYogaSpot.Moved({1.1f, 0, 0.5f}));
  room.Anchor(KEY_POS_HOME_YOGA, kYogaSpot);
  room.Anchor(KEY_POS_HOME_MOVE_YOGA, kYogaSpot.Moved({0, 0, -0.15f}));
}

Shape CatTree() {
  constexpr Color kRope = Rgb(0xE9C78F);
  Shape tree =
      Block({0.62f, 0.55f, 0.55f}, {0.22f, 0, 0}, kLilac, 0.05f) + Disc(0.18f, kPlum).Move({0.22f, 0.27f, 0.28f});
  // The second post stands on the box, which is 0.55 high, and ends at 0.55 + 0.9 = 1.45, where
  // the bowl is set. Changing the box means changing both.
  tree += Post(0.06f, 0.95f, {-0.38f, 0, 0}, kRope, 6) + Post(0.06f, 0.9f, {0.25f, 0.55f, -0.05f}, kRope, 6);
  tree += Post(0.3f, 0.08f, {-0.38f, 0.95f, 0}, kButter, 10) +
          Lathe({{0.24f, 0}, {0.34f, 0.14f}}, 10).Move({0.25f, 1.45f, 0}).Paint(kTeal);
  return tree + Rod({-0.55f, 0.95f, 0.2f}, {-0.55f, 0.6f, 0.2f}, 0.007f, 3).Paint(kWhite) +
         Ball(0.06f, 6, 4).Move({-0.55f, 0.56f, 0.2f}).Paint(kBerry);
}

void FurnishCatCorner(Room& room) {
  room.Put(CatTree(), OnWall(Wall::Back, -1.5f, 0.36f));
  Shape portrait = Frame({0.62f, 0.62f}, kBrass, kSky);
  // The cat is turned before it is flattened to a tenth of its depth, so the portrait keeps the
  // turned pose but stays close to the wall.
  portrait += Cat({}).AtRest().Turn({0, 20, 0}).Scale({0.8f, 0.8f, 0.1f}).Move({0, -0.07f, 0.07f});
  room.Put(portrait, OnWall(Wall::Back, -1.6f, 0, 2.2f));
  room.Put(RoundRug(1.05f, kLilac, kCream), {-0.7f, 2.7f});
  room.Put(Torus(0.38f, 0.09f, 12, 4).Move({0, 0.08f, 0}).Paint(kTeal) + Post(0.38f, 0.07f, {}, kCream, 12), kBasket);
  room.Put(Lathe({{0.13f, 0}, {0.11f, 0.08f}}).Paint(kBerry) + Post(0.09f, 0.005f, {0, 0.08f, 0}, kWhite), {-2.3f, 4});
  Shape wool = Ball(0.1f, 7, 6).Paint(kSky).Paint(kCobalt, [](const Facet& facet) { return facet.ring % 2; });
  Path strand = Curved({{0, 0.03f, 0}, {0.2f, 0.03f, 0.12f}, {0.32f, 0.03f, -0.02f}, {0.5f, 0.03f, 0.08f}});
  room.Put(wool.Turn({40, 0, 30}).Move({0, 0.1f, 0}) + Tube(strand, {0.01f}, 3).Paint(kCobalt), {-0.6f, 3.8f});

  // A cat that lives in the room, apart from the one registered for the play task. It uses the
  // same model, built under a node of its own, with a state machine that has a single clip.
  Node& cat = room.AddNode("CatMapObj", kBasket);
  Cat({}).Build(cat);
  StateMachine machine;
  machine.AddClip("cat_asleep");
  cat.Add<Animator>(std::move(machine), Posing::WhenRead);
  // One constant gives both the child's name and its effect, so the two cannot drift apart.
  cat.AddChild(MarieCharacter::kCatSleepEffect).Add<ParticleSystem>(MarieCharacter::kCatSleepEffect);
  // Approach and play use the same spot, unlike the other tasks here, which have a separate place
  // to walk to.
  room.Anchor(KEY_POS_HOME_CATPLAY, kPlaySpot);
  room.Anchor(KEY_POS_HOME_MOVE_CATPLAY, kPlaySpot);
}

}  // namespace

void FurnishHome(Room& room) {
  // Rows begin at 0.95 + 0.16 = 1.11 and are 0.32 apart, with odd rows shifted by 0.2.
  Wallpaper(room, Polygon(Oval(Vec2(0.045f), 6)).Paint(Rgb(0xFFF0F2)), {0.4f, 0.32f});
  FurnishBedCorner(room);
  FurnishVanity(room);
  FurnishReadingCorner(room);
  FurnishYogaMat(room);
  FurnishCatCorner(room);
  room.Anchor(KEY_POS_HOME_MOVE_SUB, {1.2f, 2.3f});
}

// Hands over functions that build the props, not finished props.
void RegisterHomeProps() {
  using enum KEY_OBJECT_LIST;
  RegisterProp(KEY_HOME_MA_LIBSTICK, MakeUpProp);
  RegisterProp(KEY_HOME_MA_PEDICURE, PedicureProp);
  // Cat needs a place, so a lambda supplies it. The basket, raised by 0.2, is expressed as seen
  // from kPlaySpot, where the anchor of this task is, so the cat starts at its basket although the
  // task is played elsewhere.
  RegisterProp(KEY_HOME_MA_CAT, [] { return Cat(kBasket.Moved({0, 0.2f, 0}).From(kPlaySpot)); });
  RegisterProp(KEY_HOME_MA_CATTOY, CatToyProp);
  RegisterProp(KEY_HOME_MA_CHAIR, RockingChair);
  RegisterProp(KEY_HOME_MA_BOOK, BookProp);
}

}  // namespace content::marie
