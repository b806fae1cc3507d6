// Upgrade materials and the things a rider takes into a race. They are only ever seen as icons.
#include "content/models/color_schemes.h"
#include "content/models/icons.h"
#include "content/models/kit/solids.h"
#include "content/models/photo_booth.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace content {
namespace {

// Colours shared by several supplies, so that the icons look like one set.
constexpr Color kRed = Rgb(0xF0413C), kBlue = Rgb(0x2F8FEE), kYellow = Rgb(0xFFC832), kOrange = Rgb(0xFF8A2B),
                kGreen = Rgb(0x45C463), kTeal = Rgb(0x22C2B4);
// The number of sides of the larger round shapes.
constexpr int kRound = 14;

// One unit high, so the size given to Stamp is also its final height.
const Outline kBolt{{0.14f, 0.5f}, {-0.3f, -0.08f}, {-0.04f, -0.08f}, {-0.14f, -0.5f}, {0.3f, 0.1f}, {0.04f, 0.1f}};

// A flat badge to lay on a surface. The scale also thins it: at size 0.5 it is 0.04 thick instead
// of 0.08, so `at` has to lie close to the surface or the badge sinks in.
Shape Stamp(const Outline& outline, float size, Vec3 at, Color color = kWhite) {
  return Extrude(outline, 0.08f).Scale(size).Paint(color).Move(at);
}

// The profile ends where it began, which makes a ring with a hole. Ring n of a lathe runs from
// point n to point n + 1, so rings 4 and 5 are the inner edge of one face and the wall of the
// hole. The points at 0.36 are there only to give that edge a ring of its own. After the turn this
// face looks to the front.
Shape Tape() {
  return Lathe(
             {{0.3f, -0.2f}, {0.36f, -0.2f}, {0.55f, -0.2f}, {0.55f, 0.2f}, {0.36f, 0.2f}, {0.3f, 0.2f}, {0.3f, -0.2f}},
             kRound)
             .Paint(kOrange)
             .PaintRings(4, 5, kCotton)
             .Turn({90, 0, 0}) +
         BoxBetween({0, -0.54f, -0.2f}, {0.8f, -0.52f, 0.2f}).Paint(kOrange);
}

// The extra point at height 0.12 splits the straight wall, so that ring 0 can be a chrome foot.
// PaintRings has to follow Paint, which colours the whole shape.
Shape OilCan() {
  return Lathe({{0.42f, 0}, {0.42f, 0.12f}, {0.42f, 0.5f}, {0.14f, 0.72f}, {0.14f, 0.82f}}, kRound)
             .Paint(kRed)
             .PaintRings(0, 0, kChrome)
             .PaintRings(3, 4, kChrome) +
         Tube({{0, 0.8f, 0}, {-0.08f, 1, 0}, {-0.55f, 1.2f, 0}}, {0.08f, 0.03f}).Paint(kChrome) +
         Torus(0.2f, 0.045f).Turn({90, 0, 0}).Move({0.5f, 0.36f, 0}).Paint(kChrome) +
         Lathe({{0, 0}, {0.09f, 0.06f}, {0.1f, 0.14f}, {0, 0.32f}}).Paint(kYellow).Smooth().Move({-0.6f, 0.78f, 0});
}

// The thread is six separate rings, 0.1 apart, that bulge from 0.16 to 0.22 and back, and not a
// spiral. At icon size it reads the same.
Shape Screw() {
  return (Cylinder(0.38f, 0.24f, 6).Move({0, 0.9f, 0}) + Cylinder(0.16f, 0.9f, 10) +
          Lathe({{0.16f, 0}, {0.22f, 0.05f}, {0.16f, 0.1f}}, 10).Row(6, {0, 0.1f, 0}))
      .Paint(kChrome)
      .Turn({15, 0, -35});
}

// A link is about 0.81 long and the next starts 0.42 further on, so neighbours reach through each
// other. Each is also turned by 80 degrees against the last, which shows them by turns from the
// flat and from the edge.
Shape Chain() {
  const Shape link = Torus(0.2f, 0.07f, 10, 6).Scale({1.5f, 1, 1}).Paint(kChrome).Smooth().Turn({70, 0, 0});
  return Shape(link).Repeat(3, Compose({0.42f, 0, 0}, AngleAxis(80, kRight))).Turn({0, 0, 38});
}

// A box with a handle and two badges on its front at z = 0.275. The cable leaves that front,
// thickens from 0.04 to 0.07 at its end, and carries the yellow star as a spark.
Shape Welder() {
  return Box({1, 0.7f, 0.55f}, 0.07f).Paint(kBlue) +
         Tube({{-0.25f, 0.33f, 0}, {-0.2f, 0.52f, 0}, {0.2f, 0.52f, 0}, {0.25f, 0.33f, 0}}, {0.05f}).Paint(kRubber) +
         Stamp(kBolt, 0.5f, {0.22f, 0, 0.28f}, kYellow) + Stamp(Oval(Vec2(0.5f)), 0.3f, {-0.22f, 0.1f, 0.28f}) +
         Tube(Curved({{-0.25f, -0.2f, 0.25f}, {-0.45f, -0.35f, 0.45f}, {-0.72f, -0.15f, 0.4f}, {-0.72f, 0.2f, 0.35f}}),
              {0.04f, 0.04f, 0.04f, 0.07f})
             .Paint(kRubber) +
         Stamp(Star(0.5f, 0.2f, 6), 0.4f, {-0.72f, 0.38f, 0.35f}, kYellow);
}

// The chrome rod is 1.2 long inside a barrel of 0.85, so 0.35 of it shows below the handle. The
// red needle lies at z = 0.18, a little in front of the dial.
Shape Pump() {
  return Cylinder(0.14f, 0.85f, 10).Paint(kGreen) + Cylinder(0.04f, 1.2f).Paint(kChrome) +
         Rod({-0.35f, 1.2f, 0}, {0.35f, 1.2f, 0}, 0.075f, 8).Paint(kRubber) +
         Box({0.7f, 0.08f, 0.3f}, 0.03f).Paint(kGunmetal) + Stamp(Oval(Vec2(0.5f)), 0.32f, {0, 0.32f, 0.16f}) +
         Rod({0, 0.32f, 0.18f}, {0.08f, 0.42f, 0.18f}, 0.018f).Paint(kRed) +
         Tube(Curved({{0.1f, 0.12f, 0}, {0.42f, 0.22f, 0}, {0.46f, 0.62f, 0}, {0.62f, 0.8f, 0}}), {0.04f}).Paint(kRed);
}

// The two middle points at height 0.5 cut the open jaw, 0.24 wide at its bottom. The red grip is
// wider and thicker than the shaft and so wraps around it.
Shape Wrench() {
  const Outline outline{{-0.1f, -0.7f},  {0.1f, -0.7f},   {0.1f, 0.2f},   {0.3f, 0.36f},
                        {0.32f, 0.58f},  {0.14f, 0.78f},  {0.12f, 0.5f},  {-0.12f, 0.5f},
                        {-0.14f, 0.78f}, {-0.32f, 0.58f}, {-0.3f, 0.36f}, {-0.1f, 0.2f}};
  return (Extrude(outline, 0.12f).Paint(kChrome) + Box({0.27f, 0.72f, 0.18f}, 0.06f).Move({0, -0.4f, 0}).Paint(kRed))
      .Turn({0, 0, 40});
}

// The rubber pad is thicker than the orange strip and shows on both sides of it. The second patch
// is moved 0.16 forward, more than the pad's 0.14, so the two do not cut into each other.
Shape Patch() {
  const Shape patch = Box({1, 0.7f, 0.06f}, 0.025f).Paint(kOrange) + Box({0.76f, 0.46f, 0.14f}, 0.06f).Paint(kRubber);
  return Shape(patch).Turn({0, 0, -12}).Repeat(2, Compose({0.16f, -0.24f, 0.16f}, AngleAxis(26, kForward)));
}

// The stack is shaded after it is repeated, so the shade runs from the bottom sheet to the top
// one, and before it is tilted, while y is still the height of the stack.
Shape Sheets() {
  return Box({1, 0.09f, 0.8f}, 0.03f)
      .Paint(kTeal)
      .Repeat(3, Compose({0, 0.17f, 0}, AngleAxis(12, kUp)))
      .ShadeUpwards(0, 0.35f, 0.6f)
      .Turn({18, 0, 0});
}

Shape Fabric() {
  const Color cloth = Rgb(0xC06CE8);
  return (Lathe({{0.26f, -0.5f}, {0.26f, -0.34f}, {0.26f, -0.26f}, {0.26f, 0.26f}, {0.26f, 0.34f}, {0.26f, 0.5f}},
                kRound)
              .Paint(cloth)
              .PaintRings(1, 1, kCotton)
              .PaintRings(3, 3, kCotton)
              .Turn({0, 0, 90}) +
          Rod({-0.6f, 0, 0}, {0.6f, 0, 0}, 0.08f).Paint(kCotton) +
          BoxBetween({-0.5f, -0.65f, 0.23f}, {0.5f, 0, 0.25f}).Paint(cloth.Shaded(0.85f)))
      .Turn({-20, 0, 10});
}

// The two discs leave a gap from 0.08 to 0.68. Five coils, 0.12 apart and 0.124 thick, just fill
// it and touch each other. Their outer radius of about 0.4 stays inside the discs' 0.5.
Shape Wire() {
  return (Cylinder(0.5f, 0.08f, kRound).Row(2, {0, 0.68f, 0}).Paint(kGunmetal) +
          Torus(0.34f, 0.062f, kRound, 6).Smooth().Move({0, 0.14f, 0}).Row(5, {0, 0.12f, 0}).Paint(Rgb(0xF0975A)))
      .Turn({8, 0, 14});
}

Shape Iron() {
  const Outline sole{{-0.7f, 0}, {-0.3f, 0.26f}, {0.5f, 0.3f}, {0.5f, -0.3f}, {-0.3f, -0.26f}};
  return Extrude(sole, 0.08f).Turn({90, 0, 0}).Paint(kChrome) +
         Extrude(sole, 0.24f).Scale(0.9f).Turn({90, 0, 0}).Move({0, 0.15f, 0}).Paint(kTeal) +
         Tube(Curved({{-0.35f, 0.22f, 0}, {-0.15f, 0.52f, 0}, {0.32f, 0.56f, 0}, {0.36f, 0.22f, 0}}), {0.08f})
             .Paint(kCotton)
             .Smooth();
}

// The column starts at y = 0, inside the base, and the arm and the head overlap, so no seams show.
// The brackets let one Paint colour all three.
Shape SewingMachine() {
  return Box({1.2f, 0.14f, 0.5f}, 0.04f).Paint(kGunmetal) +
         (BoxBetween({0.2f, 0, -0.17f}, {0.52f, 0.7f, 0.17f}, 0.06f) +
          BoxBetween({-0.5f, 0.48f, -0.16f}, {0.52f, 0.78f, 0.16f}, 0.07f) +
          BoxBetween({-0.52f, 0.32f, -0.14f}, {-0.26f, 0.7f, 0.14f}, 0.05f))
             .Paint(Rgb(0xFF7FB0)) +
         Rod({-0.39f, 0.08f, 0}, {-0.39f, 0.35f, 0}, 0.02f).Paint(kChrome) +
         Rod({0.52f, 0.58f, 0}, {0.62f, 0.58f, 0}, 0.19f, 10).Paint(kChrome) +
         Cylinder(0.08f, 0.18f).Move({0.15f, 0.78f, 0}).Paint(kYellow) +
         Stamp(Oval(Vec2(0.5f)), 0.17f, {0.36f, 0.32f, 0.18f});
}

// Ring 1 is the label; the rings from 4 up are the cap and the nozzle. The scale in z flattens the
// bottle before it is tilted.
Shape Glue() {
  return Lathe({{0.32f, 0},
                {0.34f, 0.16f},
                {0.34f, 0.56f},
                {0.32f, 0.72f},
                {0.16f, 0.82f},
                {0.16f, 0.96f},
                {0.08f, 0.98f},
                {0.025f, 1.3f}},
               kRound)
      .Paint(kCotton)
      .PaintRings(1, 1, kBlue)
      .PaintRings(4, 7, kOrange)
      .Scale({1, 1, 0.7f})
      .Turn({0, 0, -20});
}

// Also the index into kEffectColors, so the two must keep the same order.
enum Effect { kHealth, kPower, kSpeed };

// An emblem says what a consumable does; a bottle is used by hand and a shield works by itself.
Shape Emblem(Effect effect, Vec3 at) {
  const Outline heart{{0, 0.22f},  {0.16f, 0.42f},  {0.36f, 0.42f}, {0.5f, 0.24f},   {0.46f, 0.02f},
                      {0, -0.46f}, {-0.46f, 0.02f}, {-0.5f, 0.24f}, {-0.36f, 0.42f}, {-0.16f, 0.42f}};
  const Outline arrow{{0.42f, 0.4f}, {0.2f, 0.4f}, {-0.08f, 0}, {0.2f, -0.4f}, {0.42f, -0.4f}, {0.14f, 0}};
  // The arrow's outline lies right of its centre on purpose of the pair: at size 0.6 it spans
  // -0.05 to 0.25, and its copy, 0.22 to the left, brings the whole to about -0.27 to 0.25, which
  // is centred again.
  Shape emblem = effect == kSpeed ? Stamp(arrow, 0.6f, at).Row(2, {-0.22f, 0, 0})
                                  : Stamp(effect == kHealth ? heart : kBolt, effect == kHealth ? 0.54f : 0.66f, at);
  // Replaces the plain white of Stamp, so that the emblem stays bright whatever the light.
  return emblem.Paint(Tint(kWhite).Glowing());
}

constexpr Color kEffectColors[] = {kRed, kOrange, kBlue};

Shape Bottle(Effect effect) {
  Shape bottle = Lathe(
      {{0.34f, -0.5f}, {0.42f, -0.42f}, {0.42f, 0.34f}, {0.28f, 0.46f}, {0.3f, 0.58f}, {0.1f, 0.6f}, {0.09f, 0.76f}},
      kRound);
  // Only the bottle is flattened. Its front then lies at about 0.25, and the emblem at 0.26 stands
  // out of it.
  return (bottle.Paint(kEffectColors[effect]).PaintRings(3, 4, kRubber).PaintRings(5, 6, kCotton).Scale({1, 1, 0.6f}) +
          Emblem(effect, {0, -0.04f, 0.26f}))
      .Turn({0, 0, 12});
}

Shape Shield(Effect effect) {
  const Outline outline{{0, 0.62f},  {0.52f, 0.46f},  {0.48f, -0.14f},  {0.3f, -0.44f},
                        {0, -0.64f}, {-0.3f, -0.44f}, {-0.48f, -0.14f}, {-0.52f, 0.46f}};
  // Three layers, each reaching further forward: the chrome rim to 0.07, the coloured field to
  // about 0.10 and the emblem beyond that.
  return Extrude(outline, 0.14f).Paint(kChrome) + Stamp(outline, 0.84f, {0, 0, 0.07f}, kEffectColors[effect]) +
         Emblem(effect, {0, 0.02f, 0.12f});
}

}  // namespace

// Ties each item's icon name to the function that builds its shape. The names are the keys by
// which sprites are asked for, so they must stay exactly as they are.
void RegisterSupplyIcons() {
  // Plain function pointers are enough, as the lambdas capture nothing. One shape may serve
  // several names, as Fabric does.
  const std::pair<const char*, Shape (*)()> supplies[] = {
      {"tape", Tape},
      {"md", OilCan},
      {"bolt", Screw},
      {"chain", Chain},
      {"welder", Welder},
      {"compressor", Pump},
      {"spanner", Wrench},
      {"pad", Patch},
      {"plastic", Sheets},
      {"cloth", Fabric},
      {"panel", Fabric},
      {"wire", Wire},
      {"Ironing", Iron},
      {"Iewing", SewingMachine},
      {"adhesive", Glue},
      {"Icon_ActiveHp", [] { return Bottle(kHealth); }},
      {"Icon_ActivePower", [] { return Bottle(kPower); }},
      {"Icon_ActiveSpeed", [] { return Bottle(kSpeed); }},
      {"Icon_PassiveHp", [] { return Shield(kHealth); }},
      {"Icon_PassivePower", [] { return Shield(kPower); }},
      {"Icon_PassiveSpeed", [] { return Shield(kSpeed); }},
  };
  for (const auto& [name, make] : supplies) {
    // Copies the pointer, because the table is gone once this function returns. The shape is built
    // only when the picture is taken.
    RegisterSprite(name, Vec2(128), [make = make] {
      // No frame is given, so each model fills its picture and the shapes above need no common
      // scale. The default of 256 pixels gives two for each unit of the sprite.
      return Photograph([make](Node& node) { node.Add<MeshRenderer>(make().ToMesh()); }, {.around = -20, .above = 14});
    });
  }
}

}  // namespace content
