/*
 * Builds a head as a face plus the hair that its headgear leaves visible. For a rider, LookOf
 * gives the face, Under strips what the cover hides, and the hair function of that person adds
 * locks according to the same cover. Rivals start from the same looks but swap eyes and mouth for
 * goggles and take plain caps of hair. The code compares covers with <=, so the order of Cover,
 * from least to most hidden, must stay as it is.
 */
#include "content/models/people/rider_heads.h"

namespace content {
namespace {

constexpr Color kRudozHair = Rgb(0x7D4022), kDevitoHair = Rgb(0x33252B), kMarieHair = Rgb(0xFFBE45);
constexpr Color kMarieRibbon = Rgb(0xE8447A);

// All of the hair's cap, or only what shows below a helmet.
Shape HairCap(Cover cover, const DomeEdge& edge = kHairline) {
  // Under Cover::Top the cut drops the first two rings and whatever lies further forward than 0.1,
  // which leaves the sides and the nape. The fuller covers get an empty shape, so callers can add
  // to the result in every case.
  if (cover == Cover::Nothing) return Dome(kHairRadii, edge, 4);
  if (cover != Cover::Top) return {};
  return Dome(kHairRadii, edge, 3).Cut([](const Facet& f) { return f.ring < 2 || f.center.z > 0.1f; });
}

// Flattens the hair above the ears, so that none pokes through a helmet.
Shape& Tucked(Shape& hair, Cover cover) {
  if (cover == Cover::Nothing) return hair;
  // The length tells how far out a point lies on an ellipsoid just larger than the hair: up to 1
  // is inside and stays, while 1.25 is divided by 1.25 and lands on the surface. Without the max,
  // points inside would be pushed outwards. Below 0.02 hair may stick out.
  return hair.Warp([](Vec3 p) { return p.y < 0.02f ? p : p / std::max(1.0f, Length(p / (kHairRadii + 0.004f))); });
}

// Swept-up spikes.
Shape RudozHair(Cover cover) {
  Shape hair = HairCap(cover);
  if (cover == Cover::Nothing) {
    hair += Lock(Scalp(-8, 58, -0.02f), Scalp(0, 44, 0.055f), {0.06f, 0.3f, 0.2f}, 0.068f, 0.7f);
    hair += Lock(Scalp(-40, 60, -0.02f), Scalp(-32, 42, 0.04f), {-0.05f, 0.3f, 0.13f}, 0.06f, 0.7f);
    hair += Lock(Scalp(28, 60, -0.02f), Scalp(36, 48, 0.04f), {0.17f, 0.25f, 0.15f}, 0.056f, 0.7f);
    hair += Lock(Scalp(0, 25, -0.02f), Scalp(0, 4, 0.04f), {0.02f, 0.3f, -0.08f}, 0.075f, 0.7f);
    hair += Lock(Scalp(180, 10, -0.02f), Scalp(180, 38, 0.03f), {0, 0.2f, -0.25f}, 0.075f, 0.7f);
    hair += (Lock(Scalp(60, 40, -0.02f), Scalp(100, 42, 0.025f), {0.19f, 0.22f, -0.11f}, 0.064f, 0.7f) +
             Lock(Scalp(100, 62, -0.02f), Scalp(130, 68, 0.015f), {0.17f, 0.1f, -0.22f}, 0.06f))
                .MirrorX();
  } else if (cover != Cover::Jaw) {
    // A low fringe for helmets that leave the forehead open. The lock for -34 starts at -42, 48
    // degrees down from the crown, and sweeps to -20 at 72 degrees.
    for (const float around : {-34.0f, -6.0f, 24.0f})
      hair += Lock(Scalp(around - 8, 48), Scalp(around, 62, 0.006f), Scalp(around + 14, 72, 0.004f), 0.04f);
  }
  if (cover <= Cover::Top) {
    hair += (Lock(Scalp(70, 70, -0.006f), Scalp(73, 92, -0.008f), Scalp(69, 113, -0.008f), 0.024f) +
             Lock(Scalp(160, 98, -0.01f), Scalp(158, 120, 0.006f), {0.09f, -0.14f, -0.2f}, 0.055f))
                .MirrorX();
  }
  return Tucked(hair, cover).Paint(kRudozHair).Bone("Head").ShadeUpwards(0, 0.28f, 0.8f);
}

// Tight curls and a full beard.
Shape DevitoHair(const FaceLook& look, Cover cover) {
  // Each number is 4 to 6 less than in kHairline, so this hair ends higher all the way round.
  Shape hair = HairCap(cover, {52, 56, 88, 104, 120, 126});
  if (cover == Cover::Nothing) {
    const Shape curl = Ball(0.068f, 7, 4).Smooth();
    hair += Shape(curl).Move(Scalp(0, 46, -0.012f)).Around(8) + Shape(curl).Move(Scalp(30, 18, 0.002f)).Around(3);
  }
  if (cover != Cover::Jaw) hair += Beard(look, 0.012f) + Moustache(0.085f, 0.012f);
  return hair.Paint(kDevitoHair).Bone("Head");
}

// A side-swept fringe, two strands that frame the face, and a ponytail.
Shape MarieHair(Cover cover) {
  const bool isBare = cover == Cover::Nothing;
  Shape hair = isBare ? Dome(kHairRadii + 0.012f, {50, 62, 98, 116, 128, 134}, 4) : HairCap(cover);
  const float root = isBare ? 30 : 46, puff = isBare ? 0.02f : 0;
  if (cover != Cover::Jaw) {
    hair += Lock(Scalp(26, root, puff / 2), Scalp(6, 56, puff), Scalp(-14, 76), 0.05f, 0.3f);
    hair += Lock(Scalp(4, root, puff / 2), Scalp(-24, 55, puff), Scalp(-48, 80), 0.054f, 0.3f);
    hair += Lock(Scalp(34, root, puff / 2), Scalp(42, 58, puff), Scalp(52, 82), 0.046f, 0.3f);
  }
  if (cover <= Cover::Top) {
    hair += Lock(Scalp(62, 56), Scalp(66, 96, puff), {0.15f, -0.19f, 0.085f}, 0.038f, 0.6f).MirrorX();
  }
  // Works on `hair` itself, since Tucked and the calls after it change the shape in place. It has
  // to come before the ponytail is added: Bone would tie the tail to the head and Paint would
  // cover its band.
  Tucked(hair, cover).Paint(Tint(kMarieHair).Glowing(0.25f)).Smooth().Bone("Head").ShadeUpwards(-0.15f, 0.15f, 0.85f);
  if (!isBare) return hair + Ponytail(Scalp(180, 112), kMarieHair, kMarieRibbon);

  // Worn high, and tied with a bow that shows from the front.
  const Shape bow =
      Tube({{0, 0, 0}, {0.07f, 0.025f, 0}, {0.115f, 0.04f, 0}}, {0.016f, 0.055f, 0.034f}, 6, Ends::Closed, {1, 0.5f});
  // The tail is made at the origin so that the scaling and the turn act about its root, and is
  // then moved up to the back of the crown.
  return hair + Ponytail(Vec3(0), kMarieHair, kMarieRibbon).Scale(1.2f).Turn({30, 0, 0}).Move(Scalp(180, 42)) +
         Shape(bow).Paint(kMarieRibbon).Smooth().MirrorX().Move(Scalp(180, 24, 0.04f)).Bone("Head");
}

FaceLook LookOf(const Physique& body) {
  switch (body.person) {
    case Person::Rudoz:
      return {.skin = body.skin,
              .brows = kRudozHair.Shaded(0.7f),
              .iris = Rgb(0x2F8FD8),
              .mouth = Mouth::Smirk,
              .browWeight = 1.15f,
              .browSlant = 6};
    case Person::Devito:
      return {.skin = body.skin,
              .brows = kDevitoHair,
              .iris = Rgb(0x6B3A1A),
              .mouth = Mouth::Grin,
              .jaw = 1.16f,
              .nose = 1.45f,
              .eyeHeight = 0.86f,
              .browWeight = 1.5f,
              .browSlant = -5};
    // Leaves the switch for the return below, so the function ends in a value whatever the enum
    // holds.
    case Person::Marie: break;
  }
  return {.skin = body.skin,
          .brows = Rgb(0xA8641E),
          .iris = Rgb(0x2FAE74),
          .jaw = 0.92f,
          .nose = 0.68f,
          .eyeHeight = 1.14f,
          .browWeight = 0.6f,
          .browSlant = -5,
          .lashes = true,
          .blush = true};
}

FaceLook Under(Cover cover, FaceLook look) {
  look.covered = cover != Cover::Nothing;
  look.ears = cover <= Cover::Top;
  if (cover == Cover::Jaw) {
    look.mouth = Mouth::None;
    look.blush = false;
  }
  return look;
}

}  // namespace

Shape Ponytail(Vec3 root, Color hair, Tint band) {
  const Path path{
      {0, 0, 0.02f},          {0, 0.014f, -0.03f},       {0, 0.022f, -0.055f},     {0, 0.018f, -0.105f},
      {0, -0.035f, -0.155f},  {0.008f, -0.12f, -0.168f}, {0.006f, -0.21f, -0.15f}, {-0.006f, -0.275f, -0.158f},
      {-0.02f, -0.32f, -0.2f}};
  // One radius for each of the nine points of the path. The equal 0.036 at the second and third
  // makes the narrow ring that takes the band, and the final 0 closes the tip.
  Shape tail = Tube(path, {0.05f, 0.036f, 0.036f, 0.06f, 0.072f, 0.066f, 0.046f, 0.026f, 0}, 6, Ends::Open)
                   .Paint(Tint(hair).Glowing(0.25f));
  tail.Paint(Tint(hair.Shaded(0.9f)).Glowing(0.25f), [](const Facet& f) { return f.side % 2; })
      .PaintRings(1, 1, band)
      .Smooth()
      .ShadeUpwards(-0.3f, 0, 0.88f);
  // Skinned before the move, so that distances count from the root: hair up to 0.06 behind it
  // stays with the head, hair beyond 0.13 swings with the tail, and the stretch between follows
  // both.
  return tail.Skin(-kForward, {{"Head", 0.06f}, {"Tail", 0.13f}}).Move(root);
}

Shape RiderHead(const Physique& body, Cover cover) {
  const FaceLook look = Under(cover, LookOf(body));
  return Head(look) + (body.person == Person::Rudoz   ? RudozHair(cover)
                       : body.person == Person::Marie ? MarieHair(cover)
                                                      : DevitoHair(look, cover));
}

Shape RivalHead(const Physique& body, Cover cover, int variant) {
  constexpr std::uint32_t kHair[] = {0x30242A, 0xC8552A, 0xE8D9A8, 0x5A3A26},
                          kLens[] = {0x4FD8FF, 0xFFB53A, 0xC77DFF, 0x7DF07A};
  // Adding the person gives different builds different colours for one variant: variant 2 on Marie
  // makes 4, which wraps to entry 0. Hair and lens share the index and so come in four fixed
  // pairs. `variant` must not be negative, as % would keep the sign.
  const int pick = variant + static_cast<int>(body.person);
  const Color hair = Rgb(kHair[pick % 4]);
  FaceLook look = Under(cover, LookOf(body));
  look.eyes = look.blush = false;
  look.mouth = Mouth::None;
  Shape head = Head(look) + Goggles(kRubber, Rgb(kLens[pick % 4])) + HairCap(cover).Paint(hair);
  if (cover == Cover::Top) {
    // The scarf widens with the root of the jaw: 1.16 for Devito gives 1.077, and a top ring of
    // 0.211 instead of 0.196. It reaches up to -0.075, above the level of the mouth at -0.108.
    const float wide = std::sqrt(look.jaw);
    head += Loft({Ring({0, -0.27f, 0.09f}, {0, 0}), Ring({0, -0.19f, 0.03f}, {0.14f * wide, 0.15f}),
                  Ring({0, -0.075f, 0.02f}, {0.196f * wide, 0.2f})},
                 Ends::Open)
                .Paint(kSecond)
                .Smooth()
                .Bone("Head");
  }
  if (body.person == Person::Marie) head += Ponytail(Scalp(180, 112), hair, kAccent);
  return head;
}

}  // namespace content
