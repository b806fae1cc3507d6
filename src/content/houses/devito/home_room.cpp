// Devito's lounge full of plants: a sofa before the television, a dining table, an armchair for the ukulele, a tomato
// planter and a hoop; with the props of his tasks there.
#include "content/houses/devito/larder.h"
#include "engine/animation/animator.h"
#include "game/home/riders/characters.h"

namespace content::devito {
namespace {

using enum KEY_POSITION_LIST;

// Room and props share these measures. The pizza box rests on the table through kDiningHeight, and
// the ring, the net and the target of the ball agree through kRimHeight and kRimOut.
constexpr float kDiningHeight = 0.6f, kRimHeight = 1.85f, kRimOut = 0.36f, kBallRadius = 0.15f, kPlanterHeight = 0.34f;
constexpr Vec2 kScreenSize{0.86f, 0.66f};
constexpr Color kWicker = Rgb(0xE8BC72), kSoil = Rgb(0x5A3A28);

// Each gives x, z and a turn in degrees. The places further down derive from these, so moving a
// piece of furniture takes its spots along.
constexpr Place kSofa{1.7f, 0.8f, -6}, kTelevision{3.65f, 2.1f, -40}, kDiningSpot{1.75f, 3.15f, -8};
constexpr Place kArmchair{-1.55f, 0.8f, 12}, kGardenSpot{-0.25f, 3.15f, -42}, kPlanter{-2.75f, 3.75f, 25};
constexpr Place kCourtSpot{-1.6f, 2.3f, -45}, kHoopStand{-3.95f, 2.05f, 52};
const Place kSofaSpot = kSofa.Moved({0, 0, 0.08f}), kScreen = kTelevision.Moved({0.1f, 0.95f, 0.27f});
// The turn of 42 cancels the -42 of the garden spot, so the pot stands square to the room.
const Place kFlowerPot = kGardenSpot.Moved({0.05f, 0, 1.05f}, 42), kRim = kHoopStand.Moved({0, kRimHeight, kRimOut});
const Place kUkuleleRest = OnWall(Wall::Back, -1.3f, 0.06f, 1.85f);
// Raised by its radius, the ball just touches the floor.
const Place kBallRest = kHoopStand.Moved({0.45f, kBallRadius, 0.6f});

// Facing +z, with its neck towards -x.
Shape Ukulele() {
  // The two halves of the body overlap, so their thickness differs by 0.002; equal faces in one
  // plane would flicker.
  Shape body =
      Extrude(Oval({0.17f, 0.16f}, 10, {0.06f, 0}), 0.08f) + Extrude(Oval({0.13f, 0.12f}, 10, {-0.11f, 0}), 0.078f);
  // Only facets that look forward turn red; the sides and the back stay walnut.
  body.Paint(kWalnut).Paint(kTomato, [](const Facet& facet) { return facet.normal.z > 0.5f; });
  // The front face is at 0.04, and each layer on it lies a little further out: 0.042, 0.044, and
  // 0.048 for the strings.
  body += Disc(0.07f, kCream, 10).Move({-0.05f, 0, 0.042f}) + Disc(0.052f, kSlate, 10).Move({-0.05f, 0, 0.044f});
  body += Box({0.34f, 0.06f, 0.04f}).Move({-0.34f, 0, 0.025f}).Paint(kWalnut);
  body += Box({0.13f, 0.09f, 0.04f}).Move({-0.56f, 0, 0.02f}).Paint(kCream) +
          Card({0.03f, 0.11f}, {0.12f, 0, 0.044f}, kSlate);
  return body + Card({0.63f, 0.006f}, {-0.2f, -0.018f, 0.048f}, kCream).Row(3, {0, 0.018f, 0});
}

// The hook is expressed as seen from the armchair, which is the anchor of this task. The prop
// therefore starts at the very point where FurnishHobbies hangs the ukulele of the room.
Prop UkuleleProp() { return Prop().Part("Uke", Ukulele(), kUkuleleRest.From(kArmchair)); }

Shape Basketball() {
  // An open band, 0.002 wider than the ball so that it shows on the surface.
  const Shape seam =
      Lathe({{kBallRadius + 0.002f, -0.008f}, {kBallRadius + 0.002f, 0.008f}}, 10, Ends::Open).Paint(kSlate);
  return Ball(kBallRadius, 10, 6).Paint(kCarrot) + seam + Shape(seam).Turn({90, 0, 0}).Around(2) +
         Shape(seam).Turn({0, 0, 90});
}

Prop BasketballProp() {
  // The rim has no shape; it only marks the middle of the ring under a name. Ball and rim are both
  // given relative to the court spot, the anchor of this task.
  return Prop().Part("Ball", Basketball(), kBallRest.From(kCourtSpot)).Part("Rim", {}, kRim.From(kCourtSpot));
}

Prop HoopStand() {
  Shape stand = Block({0.6f, 0.16f, 0.5f}, {0, 0, -0.1f}, kSlate, 0.05f) + Post(0.05f, 2.2f, {0, 0, -0.06f}, kSteel, 6);
  stand += Post(0.1f, 0.9f, {0, 0.16f, -0.06f}, kTomato);
  stand += Frame({1, 0.7f}, kTomato, kWhite).Move({0, 2.15f, 0.03f}) + Card({0.44f, 0.32f}, {0, 2.05f, 0.08f}, kTomato);
  stand += Card({0.36f, 0.24f}, {0, 2.05f, 0.085f}, kWhite);
  stand += Torus(0.25f, 0.022f, 12, 4).Move({0, kRimHeight, kRimOut}).Paint(kCarrot);
  // Each cord slants to one side and its mirror image to the other, so eight rounds give sixteen
  // crossing cords. They start at 0.24, within the ring's radius of 0.25.
  const Shape net = Rod({0.24f, 0, 0}, {0.11f, -0.36f, 0.1f}, 0.009f, 3, Ends::Open).MirrorZ().Around(8);
  Prop prop;
  // The net is drawn around 0 and placed at the ring, so any scaling or turning of this part works
  // from the ring's centre.
  prop.Part("Stand", stand).Part("Net", net, Vec3(0, kRimHeight, kRimOut));
  // Five bulbs from -0.4 to 0.4, centred over the board.
  const Shape bulbs = Ball(0.045f, 5, 3).Move({-0.4f, 0, 0}).Row(5, {0.2f, 0, 0}).Paint(kLamplight);
  return prop.Part("Bulbs", bulbs, Vec3(0, 2.58f, 0.05f));
}

// With the sprayer comes the sunflower that it brings up.
Prop SprayProp() {
  Shape sprayer = Lathe({{0.08f, -0.26f}, {0.085f, -0.12f}, {0.03f, -0.05f}, {0.03f, 0.05f}}, 7).Paint(kCobalt);
  sprayer += Block({0.06f, 0.07f, 0.2f}, {0, 0.05f, 0.04f}, kWhite, 0.015f) +
             Block({0.04f, 0.04f, 0.04f}, {0, 0.065f, 0.16f}, kTomato);
  Shape stem = Rod({}, {0, 0.75f, 0}, 0.022f, 4);
  // The order matters: the move by its half-length of 0.13 puts the leaf's base at the origin, the
  // turn then tilts it about that base, and only afterwards is it lifted up the stem and mirrored.
  stem += Ellipsoid({0.13f, 0.02f, 0.07f}, 5, 3).Move({0.13f, 0, 0}).Turn({25, 0, 25}).Move({0, 0.35f, 0}).MirrorX();
  Shape bloom = Extrude(Star(0.27f, 0.16f, 11), 0.02f).Paint(kSunny) + Ellipsoid({0.12f, 0.12f, 0.04f}).Paint(kWalnut);
  Prop prop;
  prop.Part("Sprayer", sprayer, Vec3(0.3f, 0.9f, 0.2f));
  // At 0.28 the stem rises from just below the rim of the pot, which FurnishHobbies makes 0.3
  // high. The place is relative to the garden spot, where the task is anchored.
  prop.Part("Stem", stem.Paint(kLeaf), kFlowerPot.Moved({0, 0.28f, 0}).From(kGardenSpot));
  // As a child of the stem, the bloom moves with it. It sits at 0.77, just above the stem's end at
  // 0.75.
  return prop.Child("Stem", "Bloom", bloom, {0, 0.77f, 0.03f}, {-20, 0, 0});
}

// With the remote comes a cookery show, whose host tosses a pancake.
Prop RemoteProp() {
  // Everything bright on the screen glows, as a picture that gives its own light.
  Shape show = Card(kScreenSize, {}, Glow(Rgb(0x6FD0F0)));
  Shape host =
      Card({0.3f, 0.2f}, {0, -0.23f, 0}, Glow(kWhite)) + Disc(0.11f, Glow(Rgb(0xFFC49A))).Move({0, -0.04f, 0.002f});
  // Three puffs at -0.07, 0 and 0.07 make up the top of the hat.
  host += Card({0.17f, 0.1f}, {0, 0.09f, 0.004f}, Glow(kWhite)) +
          Disc(0.065f, Glow(kWhite), 8).Move({-0.07f, 0.16f, 0.004f}).Row(3, {0.07f, 0, 0});
  host +=
      (Disc(0.015f, kSlate, 5).Move({0.04f, -0.01f, 0.004f}) + Card({0.06f, 0.025f}, {0.035f, -0.07f, 0.004f}, kSlate))
          .MirrorX();
  // The pan's x of -0.37 and the host's shift of 0.15 add up to -0.22, which is the x of the
  // pancake below. Change one and the pancake misses the pan.
  host += Card({0.24f, 0.045f}, {-0.37f, -0.2f, 0}, kSlate) + Card({0.14f, 0.02f}, {-0.2f, -0.19f, 0.002f}, kSlate);
  Prop prop;
  prop.Part(
      "Remote",
      Box({0.08f, 0.04f, 0.24f}, 0.012f).Paint(kSlate) + Ball(0.022f, 5, 3).Move({0, 0.02f, 0.07f}).Paint(kTomato),
      Vec3(0.3f, 0.6f, 0.2f));
  // Lies 0.02 in front of the dark screen that FurnishLounge puts up, and so covers it together
  // with its streak of light at 0.003.
  prop.Part("Show", show + host.Move({0.15f, 0, 0.003f}), kScreen.Moved({0, 0, 0.02f}).From(kSofaSpot));
  return prop.Child("Show", "Pancake", Polygon(Oval({0.12f, 0.035f})).Paint(Glow(kCrust)), {-0.22f, -0.15f, 0.012f});
}

// The lid opens to the side, where it hides nothing. A slice is held by its crust.
Prop PizzaBox() {
  constexpr float kRadius = 0.27f;
  const Shape card = Block({0.6f, 0.04f, 0.6f}, {}, Rgb(0xF0D9AE));
  // Slices at -60, 0, 60 and 120 degrees: four of six, so a third of the pizza is gone.
  Shape box =
      card + PizzaSlice(kRadius).Turn({0, -60, 0}).Repeat(4, Compose(Vec3(0), AngleAxis(60, kUp))).Move({0, 0.05f, 0});
  // Shifted by half its width, the lid has its edge at the origin. As a child at x = 0.3 it hinges
  // on the side of the box and, unturned, covers it exactly. The red disc is 0.05 thick in a card
  // of 0.04, so it shows on both faces.
  Shape lid = Shape(card).Move({-0.3f, 0, 0}) + Post(0.18f, 0.05f, {-0.3f, -0.005f, 0}, kTomato, 10);
  // The shift of 1.25 radii, against a slice of 1.3, leaves the origin just inside the crust.
  const Shape slice = PizzaSlice(kRadius * 1.3f).Move({0, 0, -kRadius * 1.25f});
  Prop prop;
  prop.Part("PizzaBox", box, Vec3(0, kDiningHeight, 0.66f)).Child("PizzaBox", "BoxLid", lid, {0.3f, 0.07f, 0});
  return prop.Part("Slice", slice, {-0.28f, kDiningHeight + 0.055f, 0.5f}, {0, -120, 0});
}

Shape Television() {
  // The case reaches from 0.52 to 1.38, which is where the aerials start.
  Shape set = Block({1.24f, 0.86f, 0.5f}, {0, 0.52f, 0}, kTomato, 0.07f);
  set += Tube({{0.55f, 0, 0.2f}, {0.42f, 0.54f, 0.12f}}, {0.02f, 0.04f}, 5).Paint(kWalnut).MirrorX().MirrorZ();
  set += Card({1.1f, 0.74f}, {0, 0.95f, 0.255f}, kCream) +
         Disc(0.05f, kSlate, 8).Move({-0.44f, 1, 0.26f}).Row(2, {0, 0.16f, 0});
  set += Card({0.13f, 0.02f}, {-0.44f, 0.68f, 0.26f}, kSlate).Row(4, {0, 0.05f, 0});
  return set + Rod({0, 1.38f, 0}, {0.28f, 1.82f, 0}, 0.012f, 3).Paint(kSlate).MirrorX() +
         Ball(0.07f, 6, 3).Move({0, 1.38f, 0}).Paint(kBrass);
}

Shape PeacockChair() {
  Shape back = Extrude(Oval({0.55f, 0.6f}, 14), 0.05f).Paint(kWalnut) + Disc(0.48f, kCream, 14).Move({0, 0, 0.03f});
  back += Polygon(Star(0.48f, 0.14f, 12)).Move({0, 0, 0.035f}).Paint(kWicker);
  Shape seat = Lathe({{0.34f, 0}, {0.24f, 0.16f}, {0.36f, 0.32f}}, 10).Paint(kWicker).Mottle(0.08f);
  // Leaning back comes before the move, so the back tilts about its own centre and not about the
  // floor.
  return seat + Cushion(0.62f, kTomato).Scale({1, 0.6f, 1}).Move({0, 0.35f, 0}) +
         back.Turn({-8, 0, 0}).Move({0, 0.92f, -0.36f});
}

Shape TomatoPlanter() {
  Shape plant = Rod({}, {0, 0.62f, 0}, 0.012f, 3).Paint(kOak);
  // Drawn from the soil upwards; the return lifts each plant by kPlanterHeight.
  plant +=
      (Ball(0.16f, 5, 3).Move({0, 0.14f, 0}) + Ball(0.12f, 5, 3).Move({0.02f, 0.36f, 0})).Paint(kLeaf).Mottle(0.12f);
  plant += Ball(0.052f, 5, 3).Move({-0.07f, 0.12f, 0.13f}).Paint(kTomato).Row(2, {0.13f, 0.2f, -0.03f});
  return Block({1.1f, kPlanterHeight, 0.38f}, {}, kOak, 0.02f) +
         Block({1.02f, 0.01f, 0.3f}, {0, kPlanterHeight, 0}, kSoil) +
         plant.Move({-0.35f, kPlanterHeight, 0}).Row(3, {0.35f, 0, 0});
}

Shape StillLife(Color canvas, Shape subject) {
  // Pressed to 15 percent of its depth, a solid fruit passes for a picture in the frame.
  return Frame({0.5f, 0.6f}, kCream, canvas) + subject.Scale({1, 1, 0.15f}).Move({0, 0, 0.06f});
}

void FurnishLounge(Room& room) {
  room.Put(RoundRug(1.15f, kCream, kBasil), kSofa.Moved({0.3f, 0, 0.9f}));
  room.Put(Sofa(2.1f, Rgb(0x8A58B0)), kSofa);
  room.Put(Cushion(0.46f, kSunny).Turn({0, 0, 32}), kSofa.Moved({0.76f, 0.53f, 0.03f}));
  // RemoteProp measures its show from this same spot. If the anchor moves without kSofaSpot, the
  // show no longer lies on the screen.
  room.Anchor(KEY_POS_HOME_SLEEP, kSofaSpot);
  room.Anchor(KEY_POS_HOME_MOVE_SOFA, kSofa.Moved({-0.35f, 0, 1}));
  room.Put(Television(), kTelevision);
  room.Put(
      Card(kScreenSize, {}, Rgb(0x3F5566)) + Card({0.08f, 0.4f}, {0.2f, 0, 0.003f}, Rgb(0x6C8598)).Turn({0, 0, -25}),
      kScreen);

  const Place window = OnWall(Wall::Left, -0.45f, 0, 1.8f), shelf = OnWall(Wall::Back, 1.55f, 0, 1.45f);
  room.Put(ViewWindow({1.3f, 1.05f}, kCream, kTomato), window);
  room.Sunlight(1.3f, window);
  // The window is 1.05 high, so 0.55 below its middle is just under the lower edge, where the
  // herbs stand.
  room.Put(Herb(0.32f, kCobalt).Move({-0.35f, 0, 0}).Row(3, {0.35f, 0, 0}), window.Moved({0, -0.55f, 0.12f}));
  room.Put(StillLife(kSunny, Fruit(0.18f, kTomato)), OnWall(Wall::Left, 1.1f, 0, 2.1f));
  room.Put(WallShelf(1.4f, kWalnut).Row(2, {0, 0.55f, 0}), shelf);
  room.Put(Books(0.8f, 3), shelf.Moved({-0.25f, 0, 0.14f}));
  room.Put(Jars(2, 1), shelf.Moved({0.45f, 0, 0.14f}));
  // The 0.55 is the step between the two boards; keep them equal.
  room.Put(Trophy(0.4f) + Herb(0.4f, kCream).Move({0.48f, 0, 0}).MirrorX(), shelf.Moved({0, 0.55f, 0.14f}));

  // The table stands 0.7 in front of the spot, and PizzaBox puts its box at 0.66, thus on the
  // table top.
  room.Put(BistroTable(0.47f, kDiningHeight), kDiningSpot.Moved({0, 0, 0.7f}));
  room.Put(Lathe({{0.22f, 0}, {0.3f, 0.12f}, {0.3f, 0.3f}, {0.22f, kSeatHeight}}, 10).Paint(kSunny).Mottle(0.06f),
           kDiningSpot);
  room.Anchor(KEY_POS_HOME_DE_EAT_FOOD, kDiningSpot);
  room.Anchor(KEY_POS_HOME_DE_MOVE_EAT_FOOD, kDiningSpot.Moved({-0.6f, 0, -0.3f}));
  // Each box lies 0.07 higher and 14 degrees further round than the one below. The fourth ends at
  // 0.21 + 0.06 = 0.27, so the red post of 0.28 shows as a thin disc on its lid.
  room.Put(Block({0.55f, 0.06f, 0.55f}, {}, Rgb(0xF0D9AE)).Repeat(4, Compose(kUp * 0.07f, AngleAxis(14, kUp))) +
               Post(0.17f, 0.28f, {}, kTomato, 10),
           {2.8f, 3.6f});
}

void FurnishHobbies(Room& room) {
  room.Put(PeacockChair(), kArmchair);
  room.PutNamed("de_home_ukulele", Ukulele().Turn({0, 0, -35}), kUkuleleRest);
  room.Anchor(KEY_POS_HOME_UKULELE, kArmchair);
  room.Anchor(KEY_POS_HOME_MOVE_UKULELE, kArmchair.Moved({0.1f, 0, 0.95f}));
  room.Put(LeafyPlant(1.7f, kCobalt), OnWall(Wall::Right, 1.2f, 0.45f));
  room.Put(StillLife(kTeal, Fruit(0.17f, kCheese)), OnWall(Wall::Right, 1.15f, 0, 2.05f));
  room.Put(StillLife(kCobalt, PizzaSlice(0.45f).Turn({-90, 180, 0}).Move({0, -0.22f, 0})),
           OnWall(Wall::Right, 0.4f, 0, 1.8f));

  // The stand needs a node of its own, since the animator and DevitoHome are attached to it.
  Node& stand = room.AddNode("de_home_basketballstand_001_setup", kHoopStand);
  HoopStand().Build(stand);
  room.Shadow(Vec2(0.6f), kHoopStand);
  StateMachine machine;
  // Still plays no clip. The flag kPlayBall leads to Playing while it is set and back again once
  // it is cleared.
  machine.Add("Still").To("Playing").If(DevitoHome::kPlayBall);
  machine.Add("Playing", "de_hoop_playing").To("Still").IfNot(DevitoHome::kPlayBall);
  // DevitoHome only points to the animator; the node they share holds both.
  stand.Add<DevitoHome>().basketBallStand = &stand.Add<Animator>(std::move(machine), Posing::WhenRead);
  room.Put(Rug({1.4f, 2.1f}, kTeal, kCream), kHoopStand.Moved({0, 0, 1.15f}));
  room.PutNamed("de_home_basketball", Basketball(), kBallRest);
  room.Anchor(KEY_POS_HOME_DE_BASKETBALL, kCourtSpot);

  room.Put(TomatoPlanter(), kPlanter);
  room.Put(Herb(0.45f, kCream), kFlowerPot.Moved({-0.5f, 0, 0.1f}));
  // The pot that SprayProp lets its stem grow from; its height and the stem's 0.28 belong
  // together.
  room.Put(Lathe({{0.15f, 0}, {0.22f, 0.24f}, {0.24f, 0.3f}}).Paint(kCobalt).PaintRings(2, 2, kSoil) +
               Ellipsoid({0.07f, 0.015f, 0.04f}, 5, 3).Turn({0, 0, 30}).Move({0.06f, 0.35f, 0}).Paint(kLeaf).MirrorX(),
           kFlowerPot);
  room.Anchor(KEY_POS_HOME_DE_FLOWER, kGardenSpot);
  room.Anchor(KEY_POS_HOME_DE_MOVE_FLOWER, kGardenSpot.Moved({0, 0, -0.1f}));
}

}  // namespace

void FurnishHome(Room& room) {
  FurnishLounge(room);
  FurnishHobbies(room);
  for (const Wall wall : {Wall::Left, Wall::Right}) room.Put(Vine(3.1f), OnWall(wall, 0, 0, 2.78f));
  room.Anchor(KEY_POS_HOME_DE_SUB_MOVE, {0.2f, 2.5f});
}

// Registers the functions that build the props, not finished props. Those with a counterpart in
// the room are laid out relative to their task's anchor, so both must use the same place.
void RegisterHomeProps() {
  using enum KEY_OBJECT_LIST;
  RegisterProp(KEY_HOME_DE_UKULELE, UkuleleProp);
  RegisterProp(KEY_HOME_DE_SPRAY, SprayProp);
  RegisterProp(KEY_HOME_DE_REMOCON, RemoteProp);
  RegisterProp(KEY_HOME_DE_TOGOBOX, PizzaBox);
  RegisterProp(KEY_HOME_DE_BASKET_BALL, BasketballProp);
}

}  // namespace content::devito
