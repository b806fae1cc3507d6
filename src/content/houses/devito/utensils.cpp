#include "content/houses/devito/utensils.h"

#include "content/houses/devito/larder.h"

namespace content::devito {
namespace {

constexpr Color kBlade = Rgb(0x9DB8D8), kJuice = Rgb(0xFF6FA0);
constexpr Vec3 kWork{0, kCounterHeight, kWorkReach};

// Only the far side is drawn, so that what is inside shows.
Shape Glassware(float foot, float rim, float height) {
  return Lathe({{foot, 0}, {rim, height}}).Flip().Paint(Tint(Rgb(0x9FDDF5)).Glowing(0.6f)) +
         Torus(rim, 0.01f, 8, 3).Move(kUp * height);
}

Shape Haft(float length, Color color) { return Rod({0, 0, -0.08f}, {0, 0, length}, 0.026f, 5).Paint(color); }

Prop Ladle() {
  const Vec3 bowl(-0.24f, -0.26f, 0.1f);
  Shape ladle = Rod(bowl * -0.2f, bowl + Vec3(0.07f, 0.02f, -0.02f), 0.018f, 5).Paint(kSteel);
  ladle +=
      Lathe({{0.03f, -0.07f}, {0.075f, -0.04f}, {0.09f, 0.02f}}).Paint(kSteel).PaintRings(2, 2, kCarrot).Move(bowl);
  return Prop().Part("Ladle", ladle, Vec3(0.24f, 1.26f, 0.46f));
}

Prop FryingPan() {
  Shape pan = Lathe({{0.18f, -0.05f}, {0.25f, 0.03f}, {0.23f, 0.03f}, {0.17f, -0.03f}}, 12).Paint(kSlate);
  pan.PaintRings(0, 1, kCopper).Move({0, 0, 0.38f});
  Shape pasta = Torus(0.11f, 0.035f, 8, 4).Roughen(0.015f) + Torus(0.055f, 0.035f, 6, 4).Move({0, 0.04f, 0});
  pasta.Paint(kCheese).Mottle(0.1f);
  pasta += Ball(0.04f, 5, 3).Move({0.1f, 0.05f, 0}).Paint(kTomato).Around(3);
  pasta += Ball(0.03f, 4, 2).Move({0, 0.08f, 0.05f}).Paint(kBasil).Around(2);
  Prop prop;
  prop.Part("Pan", pan + Haft(0.16f, kWalnut), {-0.28f, kCounterHeight + 0.09f, 0.3f}, {0, 45, 0});
  return prop.Child("Pan", "Pasta", pasta, {0, 0.01f, 0.38f});
}

Prop ChefsKnife() {
  Shape blade = Extrude({{0.07f, 0.03f}, {0.3f, 0.03f}, {0.46f, 0}, {0.32f, -0.08f}, {0.07f, -0.1f}}, 0.012f);
  blade.Turn({0, -90, 0}).Paint(Tint(kBlade).Glowing(0.5f));
  return Prop().Part("Blade", blade + Haft(0.08f, kSlate), Vec3(0.28f, 0.95f, 0.36f));
}

// The root shrinks towards its leaves as the slices spread from the other end.
Prop Carrot() {
  Shape root = Tube({{}, {0.05f, 0, 0}, {0.48f, -0.02f, 0}}, {0.045f, 0.068f, 0.025f}, 7).Paint(kCarrot);
  Shape leaves = Tube({{}, {-0.12f, 0.04f, 0}, {-0.24f, 0.07f, 0}}, {0.012f, 0.04f, 0}, 4).Around(3, kRight);
  Shape slices = Roller(0.058f, 0.022f, kCarrot, 7) + Roller(0.03f, 0.026f, kCheese, 5);
  slices.Turn({0, -35, -50}).Row(8, {-0.048f, 0, 0.004f});
  const Vec3 top = kWork + Vec3(-0.26f, 0.1f, 0);
  Prop prop;
  prop.Part("CarrotRoot", root, top).Part("CarrotTop", leaves.Paint(kLeaf), top);
  return prop.Part("Slices", slices, top + Vec3(0.54f, -0.01f, 0.03f));
}

// With a tomato to try the edge on.
Prop Whetstone() {
  Shape half = Lathe({{0.11f, 0}, {0.09f, 0.06f}, {0.04f, 0.1f}}).Paint(kTomato).PaintRings(-1, -1, Rgb(0xFF9A70));
  Prop prop;
  prop.Part("Stone", Haft(0.08f, kTomato) + Box({0.07f, 0.06f, 0.4f}, 0.015f).Move({0, 0, 0.28f}).Paint(Rgb(0x4A4258)),
            Vec3(-0.28f, 0.95f, 0.36f));
  prop.Part("Tomato", {}, kWork + Vec3(0, 0.14f, 0.08f));
  return prop.Child("Tomato", "HalfR", Shape(half).Turn({0, 0, -90})).Child("Tomato", "HalfL", half.Turn({0, 0, 90}));
}

// The bottle is held with its nozzle down.
Prop SauceAndPudding() {
  constexpr Color kSauce = Rgb(0xC81E4A);
  Shape bottle = Lathe({{0.008f, -0.2f}, {0.025f, -0.12f}, {0.06f, -0.1f}, {0.06f, 0.13f}}, 7).Paint(kSauce);
  Shape pudding = Lathe({{0.16f, 0.02f}, {0.15f, 0.08f}, {0.145f, 0.11f}, {0.12f, 0.19f}}, 10).Paint(kCheese);
  Shape glaze = Lathe({{0.14f, -0.03f}, {0.11f, 0.012f}}, 10);
  glaze += Ellipsoid({0.028f, 0.06f, 0.02f}, 4, 3).Move({0, -0.05f, 0.135f}).Around(7);
  Prop prop;
  prop.Part("Squeezer", bottle.PaintRings(0, 1, kCream), Vec3(0.3f, 1.1f, 0.3f));
  prop.Child("Squeezer", "Drizzle", Rod({}, {0, -0.16f, 0}, 0.014f, 4).Paint(kSauce), {0, -0.19f, 0});
  prop.Part("Dish", Plate(0.27f, kBrass) + pudding.PaintRings(1, 1, kCream), kWork + Vec3(0, 0.02f, -0.04f));
  prop.Child("Dish", "Glaze", glaze.Paint(kSauce), {0, 0.19f, 0});
  return prop.Child("Dish", "Topping", Cone(0.075f, 0.1f, 6) + Fruit(0.045f, kTomato).Move({0, 0.11f, 0}),
                    {0, 0.2f, 0});
}

}  // namespace

Prop SoupPot() {
  Shape pot = Lathe({{0.2f, 0}, {0.23f, 0.04f}, {0.23f, 0.22f}, {0.25f, 0.25f}, {0.21f, 0.25f}, {0.21f, 0.21f}}, 12);
  pot.Paint(kTomato).PaintRings(2, 4, kCream).PaintRings(5, 5, kCarrot);
  pot += Torus(0.05f, 0.016f, 6, 3).Move({0.26f, 0.18f, 0}).Paint(kSlate).MirrorX();
  Shape bits = Ball(0.035f, 4, 2).Move({0.14f, 0, 0}).Paint(kBasil) + Ball(0.035f, 4, 2).Move({0.05f, 0, 0.08f});
  Shape lid = Lathe({{0.24f, -0.09f}, {0.15f, -0.045f}, {0.02f, -0.03f}, {0.04f, 0.02f}}, 12).Paint(kTomato);
  Prop prop;
  prop.Part("Pot", pot, kWork + kUp * 0.03f).Child("Pot", "Broth", bits.Around(3), {0, 0.21f, 0});
  return prop.Part("PotLid", lid.PaintRings(2, 3, kBrass).PaintRings(-1, -1, Tint(kCopper).Glowing(0.5f)),
                   kWork + kUp * 0.37f);
}

Prop Blender() {
  Shape base = Lathe({{0.15f, 0}, {0.14f, 0.08f}, {0.1f, 0.15f}}).Paint(kTeal);
  base += Ball(0.035f, 6, 3).Move({0, 0.07f, 0.135f}).Paint(kCream);
  Shape jug = Glassware(0.09f, 0.135f, 0.3f);
  jug +=
      Tube({{-0.13f, 0.27f, 0}, {-0.21f, 0.24f, 0}, {-0.19f, 0.09f, 0}, {-0.1f, 0.05f, 0}}, {0.018f}, 4).Paint(kTeal);
  Shape fruit = Fruit(0.06f, kTomato).Move({0.025f, 0.06f, 0}) + Fruit(0.055f, kCheese).Move({-0.04f, 0.13f, 0.02f}) +
                Fruit(0.055f, kAubergine).Move({0.045f, 0.19f, 0});
  Prop prop;
  prop.Part("Motor", base, kWork + Vec3(-0.22f, 0, -0.08f)).Child("Motor", "Jug", jug, {0, 0.15f, 0});
  prop.Child("Jug", "JugLid", Post(0.14f, 0.035f, {}, kTeal) + Post(0.04f, 0.07f, {}, kCream, 6), {0, 0.3f, 0});
  // The liquids rest as thin films, which the clip scales up.
  prop.Child("Jug", "Chunks", fruit).Child("Jug", "Juice", Lathe({{0.085f, 0}, {0.12f, 0.01f}}).Paint(Glow(kJuice)));
  prop.Part("Tumbler", Glassware(0.055f, 0.075f, 0.2f), kWork + Vec3(0.22f, 0.005f, -0.08f));
  return prop.Child("Tumbler", "Drink", Lathe({{0.052f, 0}, {0.07f, 0.01f}}).Paint(Glow(kJuice)));
}

void RegisterKitchenProps() {
  using enum KEY_OBJECT_LIST;
  RegisterProp(KEY_KITCHEN_DE_SOUP, SoupPot);
  RegisterProp(KEY_KITCHEN_DE_LADLE, Ladle);
  RegisterProp(KEY_KITCHEN_DE_BLENDER, Blender);
  RegisterProp(KEY_KITCHEN_DE_FRAYPAN, FryingPan);
  RegisterProp(KEY_KITCHEN_DE_CARROT, Carrot);
  RegisterProp(KEY_KITCHEN_DE_KNIFE, ChefsKnife);
  RegisterProp(KEY_KITCHEN_DE_WHETSTONE, Whetstone);
  RegisterProp(KEY_KITCHEN_DE_SOURCE, SauceAndPudding);
}

}  // namespace content::devito
