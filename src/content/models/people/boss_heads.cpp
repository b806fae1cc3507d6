/*
 * Sculpts one head for each boss and lists them in a table. A maker fills in a FaceLook, builds
 * hair, beard, hat or helmet to go with that face, and hands them to HeadWith, which adds the face
 * and ties the rest to the head bone. Pieces that come in pairs are modelled on one side, and
 * MirrorX supplies the other. A maker gets only the skin colour; its caller puts the head on a
 * neck.
 */
#include "content/models/people/boss_heads.h"

namespace content {
namespace {

Shape Hair(Color color, const DomeEdge& edge = kHairline) { return Dome(kHairRadii, edge).Paint(color); }

// Everything in `rest` moves rigidly with the head, so long hair and beards don't bend with the
// neck or the trunk.
Shape HeadWith(const FaceLook& look, Shape rest) { return Head(look) + rest.Bone("Head"); }

// A crown with a band, over a brim whose sides curl up.
Shape BrimmedHat(float brim, float height, float curl, Tint felt, Tint band) {
  // Ring 0 is the underside of the brim, ring 1 its top, ring 2 the band, and rings 3 and 4 the
  // crown. The middle of the crown depends on the curl: with 0 and a height of 0.14 it bulges to
  // 0.16, with 2.6 and 0.2 it sinks to 0.168.
  Shape hat = Lathe({{0.15f, -0.004f},
                     {brim, -0.02f},
                     {0.195f, 0.012f},
                     {0.188f, 0.05f},
                     {0.155f, height},
                     {0, height - curl * 0.02f + 0.02f}},
                    10, Ends::Open);
  // The felt goes on first, as it would cover the band. The lift grows with the square of the
  // distance past 0.15 in x: with a curl of 2.6, a brim of 0.35 rises by 0.104 at the sides.
  // Without the clamp to 0, the middle of the hat would rise too.
  hat.Paint(felt).PaintRings(2, 2, band).Warp([curl](Vec3 p) {
    return p + kUp * (curl * std::pow(std::max(0.0f, std::abs(p.x) - 0.15f), 2.0f));
  });
  // The hat tips back around its own base; after the move, the same turn would also shift it.
  return hat.Turn({-10, 0, 0}).Move({0, 0.105f, -0.01f});
}

Shape PipSprocket(Color skin) {
  const Color hair = Rgb(0xD9572B);
  const FaceLook look{.skin = skin,
                      .brows = hair.Shaded(0.7f),
                      .iris = Rgb(0x3F9BE0),
                      .mouth = Mouth::Grin,
                      .jaw = 0.95f,
                      .nose = 0.7f,
                      .eyeHeight = 1.18f,
                      .browWeight = 0.6f,
                      .browSlant = -8,
                      .covered = true};
  Shape freckles;
  for (const Vec2& at : {Vec2(0.07f, -0.076f), Vec2(0.095f, -0.084f), Vec2(0.112f, -0.072f)})
    freckles += OnFace(Skull(look), Oval(Vec2(0.006f), 3, at), Rgb(0xC0703F));
  // Scaled and turned at the origin and moved last, so that neither changes the place on the
  // scalp.
  const Shape pigtail = Ponytail(Vec3(0), hair, kMain).Scale(0.72f).Turn({20, -82, 0}).Move(Scalp(100, 90));
  // Sides change colour in pairs: 0 and 1 stay main, 2 and 3 become second, 4 and 5 are main
  // again.
  const Shape cap =
      Dome(kHelmetRadii - 0.01f, {60, 62, 68, 72, 76, 78}, 2).Paint(kMain).Paint(kSecond, [](const Facet& f) {
        return f.side / 2 % 2;
      });
  // Modelled off the axis, so that Around can set two blades about the rod, which ends just above
  // them at 0.31.
  const Shape blade =
      Ellipsoid({0.075f, 0.008f, 0.028f}, 4, 2).Turn({20, 0, 0}).Move({0.07f, 0.3f, 0}).Paint(Rgb(0xE8403A)).Around(2);
  return HeadWith(
      look, Hair(hair) + (freckles + pigtail).MirrorX() + cap + blade +
                Rod({0, 0.21f, 0}, {0, 0.31f, 0}, 0.009f, 3).Paint(kChrome) +
                Ellipsoid({0.14f, 0.016f, 0.12f}, 8, 2).Paint(Rgb(0xE8403A)).Turn({-18, 0, 0}).Move({0, 0.135f, 0.2f}));
}

Shape BigBarrow(Color skin) {
  const Color hair = Rgb(0xF08A2E);
  const FaceLook look{.skin = skin,
                      .brows = hair,
                      .iris = Rgb(0x4B7A38),
                      .mouth = Mouth::Grin,
                      .jaw = 1.2f,
                      .nose = 1.7f,
                      .eyeHeight = 0.72f,
                      .browWeight = 1.6f,
                      .browSlant = -8,
                      .covered = true};
  return HeadWith(look, Hair(hair) + (Beard(look, 0.09f) + Moustache(0.1f, 0.02f)).Paint(hair) +
                            BrimmedHat(0.37f, 0.14f, 0, Rgb(0xEBC86A), kMain).Mottle(0.06f) +
                            Rod({0.04f, -0.11f, 0.17f}, {0.2f, -0.06f, 0.25f}, 0.006f, 3).Paint(Rgb(0xF4E08A)));
}

Shape CoralKai(Color skin) {
  const Color hair = Rgb(0xFBE9A6);
  const FaceLook look{.skin = skin, .brows = hair, .iris = kInk, .mouth = Mouth::Smirk, .eyes = false, .covered = true};
  Shape locks = Hair(hair);
  for (const float around : {72.0f, 102.0f, 134.0f, 165.0f})
    locks +=
        Lock(Scalp(around, 55), Scalp(around, 98, 0.035f), Scalp(around, 125, 0.11f), 0.056f).Paint(hair).MirrorX();
  // The upper layer starts near the top and reaches down to 62, past the roots of the lower locks
  // at 55. Its last point lies 10 degrees further round, so that the locks sweep sideways.
  for (const float around : {20.0f, 70.0f, 140.0f}) {
    locks += Lock(Scalp(around, 4, -0.01f), Scalp(around, 32, 0.025f), Scalp(around + 10, 62, 0.06f), 0.068f)
                 .Paint(hair)
                 .MirrorX();
  }
  // Starts at x = 0.004 instead of 0, which leaves a gap between the lens and its mirror image.
  const Outline lens{{0.004f, 0.022f}, {0.045f, 0.028f},  {0.14f, 0.03f},
                     {0.125f, -0.04f}, {0.075f, -0.056f}, {0.03f, -0.04f}};
  // The glint is lifted 0.004 further than the lens; at the same lift the two would lie in one
  // surface.
  const Shape shades =
      OnFace(Skull(look), lens, kInk, 0.012f) +
      OnFace(Skull(look), {{0.05f, 0.016f}, {0.12f, 0.018f}, {0.11f, -0.012f}}, kMain.Glowing(0.6f), 0.016f);
  return HeadWith(look, locks + Headband(kHairRadii + 0.004f, 0.062f, 0.118f).Paint(kMain) + Shape(shades).MirrorX());
}

Shape NanaGravel(Color skin) {
  const Color hair = Rgb(0xCFD2DC);
  const FaceLook look{.skin = skin,
                      .brows = Rgb(0x9498A6),
                      .iris = Rgb(0x6B7FB8),
                      .mouth = Mouth::Smirk,
                      .nose = 1.15f,
                      .eyeHeight = 0.7f,
                      .browSlant = 14,
                      .lashes = true,
                      .blush = true,
                      .covered = true};
  // Ring 0 is the outer wall, ring 1 the flat rim and ring 2 the glass, which alone glows.
  Shape lens = Lathe({{0.06f, -0.02f}, {0.056f, 0.03f}, {0.042f, 0.03f}, {0, 0.036f}}, 8, Ends::Open)
                   .Paint(Rgb(0xC99A3C))
                   .PaintRings(2, 2, Tint(Rgb(0x9FE4FF)).Glowing(0.6f));
  // The goggles sit up on the scalp, not over the eyes, so this look keeps its eyes.
  return HeadWith(look, Hair(hair) + Ball(0.095f, 7, 4).Paint(hair).Smooth().Move(Scalp(180, 22, 0.055f)) +
                            Ball(0.06f, 5, 3).Paint(hair).Smooth().Move(Scalp(82, 74, -0.01f)).MirrorX() +
                            Rod({-0.15f, 0.23f, -0.1f}, {0.16f, 0.31f, -0.1f}, 0.008f, 3).Paint(kMain) +
                            Headband(kHairRadii, 0.1f, 0.14f).Paint(kMain) +
                            lens.Turn({55, 18, 0}).Move(Scalp(24, 50)).MirrorX());
}

Shape DustySpurs(Color skin) {
  const Color hair = Rgb(0x4A3226);
  const FaceLook look{.skin = skin,
                      .brows = hair,
                      .iris = Rgb(0x7A5A2A),
                      .mouth = Mouth::Stern,
                      .jaw = 1.08f,
                      .nose = 1.25f,
                      .eyeHeight = 0.55f,
                      .browWeight = 1.4f,
                      .browSlant = 12,
                      .covered = true};
  // Starts on the middle line, so that the mirrored half joins it there. Each point has its own
  // radius, and the last one, 0, makes a tip.
  const Shape whisker =
      Tube({{0, -0.084f, 0.182f}, {0.06f, -0.094f, 0.172f}, {0.082f, -0.15f, 0.155f}, {0.078f, -0.22f, 0.15f}},
           {0.016f, 0.027f, 0.02f, 0}, 4, Ends::Open);
  return HeadWith(look, Hair(hair) + Shape(whisker).Paint(hair).Smooth().MirrorX() +
                            BrimmedHat(0.35f, 0.2f, 2.6f, kMain, kSecond) +
                            Polygon(Star(0.04f, 0.018f))
                                .Paint(Tint(Rgb(0xFFD23C)).Glowing(0.4f))
                                .Turn({-20, 0, 0})
                                .Move({0, 0.225f, 0.162f}));
}

Shape YorgFrost(Color skin) {
  const Color ice = Rgb(0xDDF3FF);
  const FaceLook look{.skin = skin,
                      .brows = ice,
                      .iris = Rgb(0x54C8FF),
                      .mouth = Mouth::Stern,
                      .jaw = 1.18f,
                      .nose = 1.6f,
                      .eyeHeight = 0.7f,
                      .browWeight = 1.8f,
                      .browSlant = 12,
                      .ears = false,
                      .covered = true};
  Shape beard = Beard(look, 0.03f) + Moustache(0.11f, 0.04f);
  // The icicles get shorter and sit further back towards the sides: 0.17 long in the middle, 0.14
  // at 0.05 and 0.11 at 0.1. A turn of 180 would hang them straight down; 172 leans the tips
  // forward.
  for (const float x : {-0.1f, -0.05f, 0.0f, 0.05f, 0.1f})
    beard +=
        Cone(0.034f, 0.17f - std::abs(x) * 0.6f, 4).Turn({172, 0, 0}).Move({x, -0.19f, 0.15f - std::abs(x) * 0.3f});
  // The beard is painted only now, so that the icicles take the colour too. The look has no ears,
  // as the flaps at the sides take their place.
  return HeadWith(look, beard.Paint(ice) + Dome(kHelmetRadii, {62, 66, 100, 110, 116, 118}).Paint(kAccent) +
                            (Box({0.3f, 0.11f, 0.07f}, 0.03f).Turn({-14, 0, 0}).Move({0, 0.145f, 0.17f}) +
                             Ellipsoid({0.045f, 0.135f, 0.085f}, 6, 3).Move({0.215f, -0.05f, 0}).MirrorX())
                                .Paint(kMain)
                                .Mottle(0.05f));
}

Shape VexVoltage(Color skin) {
  const FaceLook look{
      .skin = skin, .brows = kInk, .iris = kInk, .mouth = Mouth::Smirk, .jaw = 0.9f, .nose = 0.75f, .eyes = false};
  Shape mohawk;
  // `down` is counted from the top of the head, with the front positive and the back negative.
  // Each tip lies 10 degrees behind its root, so the spikes lean back, and the roots start below
  // the scalp.
  for (const float down : {48.0f, 20.0f, -8.0f, -36.0f, -64.0f, -92.0f}) {
    mohawk += Lock(Scalp(0, down, -0.03f), Scalp(0, down - 3, 0.05f), Scalp(0, down - 10, 0.2f), 0.03f, 2)
                  .Paint(kMain)
                  .PaintRings(1, 1, kMain.Glowing(0.7f));
  }
  // Cutting away what lies behind turns two full bands into a visor, which stands where the look
  // leaves out the eyes. The neon strip is narrower than the dark band and 0.004 further out, so
  // that it shows in front.
  const auto isBehind = [](const Facet& f) { return f.center.z < -0.02f; };
  return HeadWith(
      look, Hair(Rgb(0x39304A)) + mohawk + Headband(kHairRadii - 0.008f, -0.036f, 0.046f).Cut(isBehind).Paint(kSecond) +
                Headband(kHairRadii - 0.004f, -0.006f, 0.016f).Cut(isBehind).Paint(kNeon) +
                Torus(0.03f, 0.006f, 6, 3).Paint(kChrome).Turn({0, 0, 90}).Move({0.195f, -0.1f, 0}).MirrorX());
}

Shape BaronCinder(Color skin) {
  const Color iron = Rgb(0x4A4652);
  const FaceLook look{.skin = skin,
                      .brows = kInk,
                      .iris = kInk,
                      .mouth = Mouth::Stern,
                      .jaw = 1.2f,
                      .nose = 1.3f,
                      .eyes = false,
                      .ears = false,
                      .covered = true};
  const Shape skull = Skull(look);
  // The dark pane reaches x = 0 and meets its mirror image, while the neon slit starts at 0.035
  // and stays in two. The slit's greater lift keeps it in front.
  const Shape eye =
      OnFace(skull, {{0, 0.09f}, {0.045f, 0.09f}, {0.15f, 0.07f}, {0.15f, -0.06f}, {0.045f, -0.05f}, {0, -0.035f}},
             kInk, 0.004f) +
      OnFace(skull, {{0.035f, -0.018f}, {0.125f, 0.026f}, {0.11f, -0.02f}, {0.07f, -0.032f}}, kNeon, 0.008f);
  // Four points make three rings, and the last of them, the tip, glows.
  const Shape horn = Tube({{0.17f, 0.11f, 0}, {0.29f, 0.15f, 0.02f}, {0.34f, 0.26f, 0.04f}, {0.29f, 0.4f, 0.05f}},
                          {0.062f, 0.052f, 0.036f, 0}, 5, Ends::Open)
                         .Paint(Rgb(0xE9DCC0))
                         .PaintRings(2, 2, kSecond.Glowing(0.7f));
  return HeadWith(
      look, Dome(kHelmetRadii, {76, 74, 124, 128, 128, 128}).Paint(iron).PaintRings(3, 3, kSecond) +
                (eye + horn).MirrorX() +
                Lock(Scalp(0, 40, 0.03f), Scalp(0, 74, 0.03f), {0, -0.07f, 0.22f}, 0.03f).Paint(iron.Shaded(1.4f)) +
                (Beard(look, 0.06f) + Moustache(0.11f, 0.05f)).Paint(Rgb(0x7A2018)));
}

Shape LadyNocturne(Color skin) {
  const Color hair = Rgb(0xE2E4F5);
  const FaceLook look{.skin = skin,
                      .brows = hair,
                      .iris = Rgb(0x9A5CFF),
                      .jaw = 0.88f,
                      .nose = 0.7f,
                      .eyeHeight = 0.8f,
                      .browWeight = 0.5f,
                      .browSlant = 16,
                      .lashes = true,
                      .ears = false,
                      .covered = true};
  Shape mane = Dome(kHairRadii, {52, 66, 110, 120, 128, 132}) +
               Lock(Scalp(0, 36), Scalp(42, 60, 0.01f), Scalp(64, 92), 0.05f, 0.4f).MirrorX();
  // Each lock follows the scalp down to 112 and then hangs 0.3 straight down from about the same
  // place.
  for (const float around : {76.0f, 118.0f, 160.0f})
    mane +=
        Lock(Scalp(around, 56), Scalp(around, 112, 0.035f), Scalp(around, 112, 0.03f) - kUp * 0.3f, 0.075f).MirrorX();
  const Shape mask = OnFace(Skull(look),
                            {{0, 0.02f},
                             {0.045f, 0.036f},
                             {0.12f, 0.04f},
                             {0.165f, 0.07f},
                             {0.13f, -0.045f},
                             {0.08f, -0.066f},
                             {0.045f, -0.056f},
                             {0, -0.03f}},
                            kMain, 0.001f);
  // Five of the seven points lie off the middle line, so the whole crescent has twelve.
  const Outline crescent = Symmetric(
      {{0, 0}, {0.05f, 0.016f}, {0.078f, 0.065f}, {0.058f, 0.13f}, {0.05f, 0.075f}, {0.028f, 0.048f}, {0, 0.04f}});
  return HeadWith(look, mane.Paint(hair).Smooth().ShadeUpwards(-0.35f, 0.1f, 0.75f) + Shape(mask).MirrorX() +
                            Extrude(crescent, 0.014f).Paint(kNeon).Turn({-12, 0, 0}).Move({0, 0.145f, 0.165f}));
}

Shape KingCrag(Color skin) {
  const Color hair = Rgb(0xF6F3EC);
  const FaceLook look{.skin = skin,
                      .brows = hair,
                      .iris = Rgb(0xE0A01E),
                      .mouth = Mouth::Stern,
                      .jaw = 1.1f,
                      .nose = 1.35f,
                      .eyeHeight = 0.72f,
                      .browWeight = 1.9f,
                      .browSlant = 14,
                      .covered = true};
  Shape crown = Headband(kHairRadii + 0.014f, 0.09f, 0.145f).Paint(kMain.Glowing(0.3f)) +
                Cup({0.03f, 0.036f}, 0.02f, 4).Paint(kNeon).Move({0, 0.125f, 0.19f});
  for (int i = 0; i < 7; ++i) {
    // Shard 0, at the front, is the tallest. The others go by their distance from it either way,
    // so that left and right match: 1 and 6 get 0.16, 2 and 5 get 0.21, 3 and 4 get 0.16.
    const float height = i == 0 ? 0.27f : 0.16f + 0.05f * (std::min(i, 7 - i) % 2 == 0);
    // The shard leans forward, moves out to the front and only then turns about y to its place in
    // the circle. In this order, each one leans away from the middle.
    crown += Lathe({{0.066f, 0}, {0.04f, height * 0.6f}, {0, height}}, 4, Ends::Open)
                 .Paint(Rgb(0x858A99))
                 .PaintRings(1, 1, kMain.Glowing(0.4f))
                 .Roughen(0.008f, i)
                 .Turn({12, 0, 0})
                 .Move({0, 0.13f, 0.13f})
                 .Turn({0, i * 360.0f / 7, 0});
  }
  return HeadWith(
      look, Hair(hair) + crown +
                (Beard(look, 0.15f) + Moustache(0.13f, 0.05f) +
                 Lock(Scalp(112, 66, -0.01f), Scalp(112, 104, 0.005f), Scalp(112, 140, 0.05f), 0.075f, 0.7f).MirrorX())
                    .Paint(hair));
}

// AddPart gets the name with "_h" added, and the scheme as the head's own material. The registered
// functions refer to these rows, and BossHeads gives out a view of them, so the table has to stay
// static.
constexpr BossHead kHeads[] = {
    {"boss_01", Person::Rudoz, "Gilded", KingCrag},    {"boss_02", Person::Marie, "Midnight", LadyNocturne},
    {"boss_03", Person::Devito, "Magma", BaronCinder}, {"boss_04", Person::Marie, "Venom", VexVoltage},
    {"boss_05", Person::Devito, "Glacier", YorgFrost}, {"boss_06", Person::Rudoz, "Clay", DustySpurs},
    {"boss_07", Person::Marie, "Cherry", NanaGravel},  {"boss_08", Person::Rudoz, "Lagoon", CoralKai},
    {"boss_09", Person::Devito, "Denim", BigBarrow},   {"boss_10", Person::Marie, "Sunflower", PipSprocket},
};

}  // namespace

std::span<const BossHead> BossHeads() { return kHeads; }

}  // namespace content
