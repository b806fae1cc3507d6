/*
 * Assembles the furniture and tools of a sewing studio from painted primitives, each part set in
 * place and joined to the others with +. Gown clothes both DressForm and Mannequin, Tripod carries
 * StudioLight, and Spool also sits on SewingMachine; blossoms, flat dresses and most of the bright
 * colours come from finery.h. Models without moving parts are returned as a Shape, while Mannequin
 * and AddShears name separate parts with pivots of their own. Order matters around MirrorX: what
 * is added before it is doubled, what comes after is not.
 */
#include "content/houses/marie/dressmaking.h"

#include <fmt/core.h>

#include "content/houses/marie/finery.h"

namespace content::marie {
namespace {

constexpr Color kLinen = Rgb(0xF5E3CB);

// Starts at the hem, 0.3 above the floor, and leaves what stands below to the caller: the foot in
// DressForm reaches up to 0.32 and the legs in Mannequin to 0.35, so both end inside the skirt.
// Bodice and skirt overlap between 1.02 and 1.03, and the belt from 1 to 1.06 covers that seam.
Shape Gown(Color bodice, Color skirt, Color trim) {
  Shape top =
      Lathe({{0.11f, 1.02f}, {0.175f, 1.22f}, {0.16f, 1.29f}, {0.19f, 1.35f}, {0.05f, 1.41f}, {0.045f, 1.5f}}, 10);
  top.Paint(bodice).PaintRings(2, 5, kLinen).Scale({1, 1, 0.8f});
  // The profile drops back from 0.6 to 0.58 while it widens, so the upper tier overhangs the
  // lower. Bands 0 and 3, trimmed below, are the two hems.
  Shape tiers = Lathe(
      {{0.39f, 0.3f}, {0.37f, 0.38f}, {0.29f, 0.6f}, {0.32f, 0.58f}, {0.3f, 0.65f}, {0.21f, 0.9f}, {0.1f, 1.03f}}, 14);
  // The number of sides, 14, is even, so the darker pleats alternate without a break all the way
  // round.
  tiers.Paint(skirt).Paint(skirt.Shaded(0.9f), [](const Facet& facet) { return facet.side % 2; });
  return top + tiers.PaintRings(0, 0, trim).PaintRings(3, 3, trim) + Post(0.122f, 0.06f, {0, 1, 0}, trim, 10);
}

Shape Tripod(float height, float spread) {
  return Rod({0, 0, spread}, {0, height, 0}, 0.016f, 4).Paint(kSlate).Around(3);
}

}  // namespace

Shape DressForm(Color bodice, Color skirt) {
  Shape tape =
      Tube({{0.1f, 1.05f, 0.15f}, {0.08f, 1.25f, 0.15f}, {0.06f, 1.43f, 0}}, {0.016f}, 3).Paint(kSunny).MirrorX();
  return Gown(bodice, skirt, kWhite) + tape + Ball(0.05f, 6, 4).Move({0, 1.54f, 0}).Paint(kWalnut) +
         Lathe({{0.24f, 0}, {0.03f, 0.08f}, {0.03f, 0.32f}}).Paint(kWalnut);
}

Prop Mannequin(const Place& place) {
  Shape body =
      Gown(kCoral, kSunny, kCoral) + Rod({0.07f, 0.08f, 0}, {0.07f, 0.35f, 0}, 0.04f, 5).Paint(kLinen).MirrorX();
  body += Post(0.42f, 0.08f, {}, kWhite, 14);
  Shape hat =
      Lathe({{0.33f, 0}, {0.15f, 0.04f}, {0.145f, 0.09f}, {0.11f, 0.17f}}, 12).Paint(kCream).PaintRings(1, 1, kBerry);
  hat += Blossom(0.08f, kBerry).Move({0.06f, 0.09f, 0.17f});
  // The hat is tilted about the middle of its own brim first and lifted afterwards; the other way
  // round it would swing about the neck.
  const Shape head =
      Ellipsoid({0.12f, 0.15f, 0.12f}).Move({0, 0.12f, 0}).Paint(kLinen) + hat.Turn({-16, 0, 10}).Move({0, 0.19f, 0});
  // Modelled from the shoulder down, so that the origin is the joint. MirrorX would put both arms
  // into one shape, and they need a node each.
  const auto arm = [](float side) {
    return Tube({{}, {side * 0.17f, -0.18f, 0}, {side * -0.02f, -0.33f, 0.06f}}, {0.042f, 0.034f, 0.03f}, 5)
               .Paint(kLinen) +
           Ball(0.07f, 6, 4).Paint(kCoral);
  };
  Prop prop;
  prop.Part("Model", body, place).Child("Model", "ModelHead", head, {0, 1.47f, 0});
  return prop.Child("Model", "ModelArmR", arm(1), {0.19f, 1.33f, 0})
      .Child("Model", "ModelArmL", arm(-1), {-0.19f, 1.33f, 0});
}

Shape SewingMachine() {
  Shape machine = Block({0.62f, 0.03f, 0.26f}, {0.15f, 0, 0}, kCream) +
                  Block({0.15f, 0.3f, 0.17f}, {0.34f, 0.02f, 0}, kTeal, 0.03f);
  machine += Block({0.46f, 0.11f, 0.14f}, {0.18f, 0.24f, 0}, kTeal, 0.035f) +
             Block({0.12f, 0.2f, 0.15f}, {0, 0.16f, 0}, kTeal, 0.03f);
  machine +=
      Blossom(0.05f, kWhite).Move({0.34f, 0.14f, 0.088f}) + Card({0.2f, 0.025f}, {0.17f, 0.295f, 0.073f}, kBrass);
  machine += Roller(0.09f, 0.04f, kSteel).Move({0.44f, 0.26f, 0}) + Post(0.007f, 0.08f, {0, 0.09f, 0}, kSteel, 3);
  // The machine's arm ends at 0.24 + 0.11 = 0.35, which is where the spool stands.
  return machine + Spool(0.1f, kBerry).Move({0.28f, 0.35f, 0});
}

Shape Iron() {
  const auto ring = [](float y, float size) {
    Path points{{0, 0, 0.21f}, {0.085f, 0, 0.07f}, {0.095f, 0, -0.14f}, {-0.095f, 0, -0.14f}, {-0.085f, 0, 0.07f}};
    // The outline is still at height 0 when it is scaled, so size narrows the ring without
    // touching y.
    for (Vec3& point : points) point = point * size + kUp * y;
    return points;
  };
  return Loft({ring(0, 1), ring(0.025f, 1), ring(0.11f, 0.78f)}).Paint(kTeal).PaintRings(-1, 0, kSteel) +
         Tube({{0, 0.1f, 0.1f}, {0, 0.18f, 0.07f}, {0, 0.18f, -0.08f}, {0, 0.1f, -0.1f}}, {0.022f}, 5).Paint(kWhite);
}

Shape PhotoCamera() {
  Shape lens =
      Lathe({{0.075f, 0}, {0.075f, 0.1f}, {0.095f, 0.11f}, {0.095f, 0.18f}}, 10).Paint(kSlate).PaintRings(1, 1, kSteel);
  Shape camera =
      Box({0.3f, 0.18f, 0.11f}, 0.02f).Paint(kSlate) + Block({0.305f, 0.045f, 0.115f}, {0, 0.05f, 0}, kSteel);
  camera += lens.Turn({90, 0, 0}).Move({0, -0.01f, 0.04f}) + Disc(0.07f, Glow(kSky), 10).Move({0, -0.01f, 0.223f});
  return camera + Block({0.11f, 0.12f, 0.08f}, {0, 0.09f, 0.01f}, kSlate) +
         Card({0.09f, 0.06f}, {0, 0.17f, 0.053f}, Glow(kWhite));
}

// Both blades are children of the empty "Shears" and share its origin as their pivot. Each is
// drawn along +x with its handle on the opposite side, so that they cross, and the last turn
// brings +x round to +z.
Prop& AddShears(Prop& prop) {
  prop.Part("Shears", {});
  for (const float side : {1.0f, -1.0f}) {
    Shape blade = Extrude({{-0.04f, 0}, {0, 0.045f * side}, {0.28f, 0}}, 0.014f).Paint(kSlate.Shaded(2));
    blade += Torus(0.042f, 0.016f, 7, 3).Turn({90, 0, 0}).Move({-0.09f, -0.04f * side, 0}).Paint(kCobalt);
    prop.Child("Shears", fmt::format("{}Blade", side > 0 ? "Upper" : "Lower"), blade.Scale(1.35f).Turn({0, -90, 0}));
  }
  return prop;
}

Shape Spool(float height, Color thread) {
  Shape spool = Lathe({{0.45f, 0}, {0.34f, 0.14f}, {0.34f, 0.86f}, {0.45f, 1}}, 5).Paint(kCream);
  return spool.PaintRings(1, 1, thread).Scale(height);
}

Shape Bolt(float length, Color cloth) {
  Outline profile;
  // The division i / 2 is a whole number, so the heights are 0, 0.28, 0.34, 0.62, 0.68 and 0.96 of
  // the length. That leaves two narrow bands, 1 and 3, for the cream stripes.
  for (int i = 0; i <= 5; ++i) profile.push_back({0.085f, length * (i / 2 * 0.34f + i % 2 * 0.28f)});
  return Lathe(profile, 6).Paint(cloth).PaintRings(1, 1, kCream).PaintRings(3, 3, kCream);
}

Shape IroningBoard(float height) {
  Shape top =
      Extrude({{-0.7f, -0.22f}, {-0.7f, 0.22f}, {0.4f, 0.22f}, {0.75f, 0.07f}, {0.75f, -0.07f}, {0.4f, -0.22f}}, 0.05f)
          .Paint(kSky);
  top += Disc(0.03f, kWhite, 6).Move({-0.58f, 0.1f, 0.028f}).Row(6, {0.2f, 0, 0}).Row(2, {0.1f, -0.2f, 0});
  Shape legs = Rod({0.45f, 0, 0.14f}, {-0.35f, height - 0.05f, 0.1f}, 0.02f, 4).Paint(kWhite).MirrorX().MirrorZ();
  // The board is drawn standing and laid flat here, its front becoming its top. Half its thickness
  // is taken off, so the ironing surface ends up exactly at height.
  return top.Turn({-90, 0, 0}).Move({0, height - 0.025f, 0}) + legs;
}

Shape ClothesRail(float width) {
  constexpr float kHeight = 1.62f;
  Shape rail = Tube({{width / 2, 0, 0}, {width / 2, kHeight, 0}, {0, kHeight, 0}}, {0.022f}, 4).Paint(kBrass);
  rail += Block({0.06f, 0.05f, 0.4f}, {width / 2, 0, 0}, kBrass);
  // Completes the frame from its +x half. The dresses must come after this, or they would be
  // doubled too.
  rail.MirrorX();
  for (int i = 0; i < 4; ++i) {
    const float length = 0.85f + i % 2 * 0.2f;
    // A flat dress has its origin in the middle, so half its length is taken off to hang it 0.06
    // below the rail. The hanger, added after this move, is measured from the rail itself.
    Shape dress = FlatDress(length, Candy(i + 2), kCream).Scale({0.75f, 1, 1}).Move({0, -0.06f - length / 2, 0});
    dress += Polygon({{-0.14f, -0.11f}, {0, 0.02f}, {0.14f, -0.11f}}).Move({0, 0, -0.005f}).Paint(kWalnut);
    rail += dress.TwoSided().Turn({0, 30, 0}).Move({(i - 1.5f) * width * 0.22f, kHeight, 0});
  }
  return rail;
}

Shape StudioLight() {
  Shape shade = Lathe({{0.05f, -0.2f}, {0.24f, -0.08f}, {0.32f, 0.1f}}, 8).Paint(kSlate).PaintRings(2, 2, Glow(kWhite));
  // A turn of 105 degrees points the open end of the shade forwards and 15 degrees downwards.
  return Tripod(0.45f, 0.26f) + Post(0.016f, 1.3f, {0, 0.4f, 0}, kSteel, 4) +
         shade.Turn({105, 0, 0}).Move({0, 1.75f, 0.05f});
}

}  // namespace content::marie
