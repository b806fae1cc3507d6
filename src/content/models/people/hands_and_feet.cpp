// Hands and gloves, and bare feet and shoes.
#include "content/models/people/clothes.h"

namespace content {
namespace {

constexpr int kShoeSides = 10;

// A cartoon's three fingers and a thumb, a little curled. `trim` is in the hand's own space.
Shape Hands(const Physique& body, Tint palm, Tint fingers, Tint tips, Shape trim = {}) {
  // Palm and thumb are smoothed before `trim` joins, so the trim keeps its own shading. "HandR" is
  // set before the fingers are added, so that they keep "FingersR".
  Shape hand = Loft({Ring({0, 0.02f, 0}, {0.034f, 0.038f}, 6), Ring({0, -0.04f, 0.002f}, {0.036f, 0.06f}, 6, 0.3f),
                     Ring(kKnuckles - Vec3(0, 0.008f, 0), {0.027f, 0.062f}, 6, 0.5f)})
                   .Paint(palm);
  // Later paint wins: the whole thumb takes `tips`, then ring 0, next to the palm, goes back to
  // `fingers`.
  hand += Tube({{-0.012f, -0.025f, 0.035f}, {-0.034f, -0.055f, 0.074f}, {-0.056f, -0.092f, 0.078f}},
               {0.028f, 0.024f, 0.016f}, 4)
              .Paint(tips)
              .PaintRings(0, 0, fingers);
  hand.Smooth() += trim;
  hand.Bone("HandR");
  const Shape finger =
      Tube({{0.002f, -0.078f, 0}, {-0.004f, -0.136f, 0}, {-0.046f, -0.155f, 0}}, {0.029f, 0.029f, 0.022f}, 4);
  // The first copy goes to z -0.037 and the row steps by 0.037, which gives -0.037, 0 and 0.037,
  // centred on the palm.
  hand += Shape(finger)
              .Cut([](const Facet& f) { return f.ring < 0; })
              .Paint(tips)
              .PaintRings(0, 0, fingers)
              .Smooth()
              .Move({0, 0, -0.037f})
              .Row(3, {0, 0, 0.037f})
              .Bone("FingersR");
  // Hands follow the build of the arms by 45%: with `arms` at 1.2 the scale is 1.04 * 0.55 + 1.2 *
  // 0.45 = 1.112. Just the right hand is built; the mirror adds the left.
  return AtBone(body, "HandR", hand.Scale(Mix(1.04f, body.arms, 0.45f))).MirrorX();
}

Shape Cuff(float flare, float length, Tint tint) {
  // The last point turns in at the height of the rim, so the open end shows a thick edge.
  return Lathe({{0.044f, -0.012f}, {0.052f + flare, length}, {0.03f, length}}, 6, Ends::Open).Paint(tint);
}

// On the back of the hand.
Shape Knuckles(Tint tint) {
  return Cup({0.052f, 0.028f}, 0.016f, 4).Paint(tint).Turn({0, 90, 0}).Move({0.032f, -0.066f, 0});
}

struct ShoeLevel {
  // `heel` and `toe` are positions along z, not lengths; a heel behind the ankle is negative.
  float height, halfWidth, heel, toe;
  Tint tint = kWhite;
};

// Levels from the ground up, around an ankle above the origin.
Shape Last(const std::vector<ShoeLevel>& levels) {
  std::vector<Path> rings;
  for (const ShoeLevel& level : levels) {
    rings.push_back(Ring({0, level.height, (level.heel + level.toe) / 2},
                         {level.halfWidth, (level.toe - level.heel) / 2}, kShoeSides, 0.3f));
  }
  // The darkened tint of the lowest level stays on any facet that no level's ring index reaches.
  // The list must not be empty, since levels[0] is read.
  Shape shoe = Loft(rings).Smooth().Paint(levels[0].tint.Shaded(0.6f));
  for (int i = 0; i < std::ssize(levels); ++i) shoe.PaintRings(i, i, levels[i].tint);
  return shoe;
}

Shape Pair(const Physique& body, Shape shoe, const Shape& shaft = {}) {
  const float size = Mix(1.0f, body.arms, 0.35f);
  // Height is left out of the scale, so the sole stays on the ground for any build. The shaft is
  // already in the body's space, so it joins after the shoe has been moved to the foot.
  return (AtBone(body, "FootR", shoe.Scale({size, 1, size}).Move({0, -kAnkleHeight, 0}).Bone("FootR")) + shaft)
      .MirrorX();
}

Shape Trainer(Tint sole, Tint upper, Tint toeCap, Tint laces) {
  Shape shoe = Last({{0, 0.074f, -0.088f, 0.215f, sole},
                     {0.036f, 0.078f, -0.092f, 0.222f, upper},
                     {0.088f, 0.068f, -0.084f, 0.19f, upper},
                     {0.118f, 0.06f, -0.074f, 0.095f, upper},
                     {0.148f, 0.056f, -0.066f, 0.062f, kRubber}});
  shoe.Paint(toeCap, [](const Facet& f) { return f.ring == 1 && f.center.z > 0.17f; });
  // The shoe's copy is turned until its top faces +z, the side that is printed on. The toe then
  // points down, so laces at y -0.157, -0.125 and -0.093 land as far ahead of the ankle once the
  // turn is undone.
  const Shape lace =
      Grid({0.064f, 0.016f}, 1).Turn({90, 0, 0}).Paint(laces).Move({0, -0.157f, 0}).Row(3, {0, 0.032f, 0});
  return shoe + Shape(shoe).Turn({90, 0, 0}).Print(lace).Turn({-90, 0, 0});
}

}  // namespace

Shape BareHands(const Physique& body, const Colors&) { return Hands(body, body.skin, body.skin, body.skin); }

Shape FingerlessGloves(const Physique& body, const Colors& c) {
  return Hands(body, c.main, body.skin, body.skin, Cuff(0, 0.026f, c.second));
}

Shape GripGloves(const Physique& body, const Colors& c) {
  return Hands(body, c.main, c.second, c.second, Cuff(0.004f, 0.036f, c.accent) + Knuckles(c.accent));
}

Shape Gauntlets(const Physique& body, const Colors& c) {
  return Hands(body, c.second, c.main, c.main, Cuff(0.028f, 0.075f, c.main) + Knuckles(c.accent.Glowing(0.9f)));
}

Shape BareFeet(const Physique& body, const Colors& c) {
  const Tint skin = body.skin;
  Shape foot = Last({{0, 0.05f, -0.06f, 0.15f, skin},
                     {0.036f, 0.055f, -0.066f, 0.15f, skin},
                     {0.08f, 0.044f, -0.052f, 0.06f, skin},
                     {0.13f, 0.04f, -0.042f, 0.042f, skin}});
  const Shape toe = Ellipsoid({0.015f, 0.018f, 0.028f}, 5, 3).Paint(skin).Smooth() +
                    Cup({0.009f, 0.011f}, 0.004f, 4).Paint(c.accent).Turn({-70, 0, 0}).Move({0, 0.013f, 0.012f});
  // The toes step back by 0.007 each, from z 0.158 to 0.137, to follow the rounded front of the
  // foot.
  return Pair(body, foot + Shape(toe).Move({-0.032f, 0.018f, 0.158f}).Row(4, {0.023f, 0, -0.007f}));
}

Shape Slippers(const Physique& body, const Colors& c) {
  // The two upper levels take the skin, so one loft shows both the slipper and the bare instep.
  const Shape slipper = Last({{0, 0.07f, -0.08f, 0.2f, c.second},
                              {0.025f, 0.076f, -0.084f, 0.21f, c.main},
                              {0.075f, 0.066f, -0.07f, 0.18f, c.main},
                              {0.095f, 0.046f, -0.05f, 0.07f, body.skin},
                              {0.13f, 0.042f, -0.044f, 0.044f, body.skin}});
  return Pair(body, slipper + Ball(0.034f, 6, 4).Paint(c.accent).Smooth().Move({0, 0.1f, 0.13f}));
}

Shape Sneakers(const Physique& body, const Colors& c) {
  return Pair(body, Trainer(c.accent, c.main, c.second, c.accent));
}

Shape HighTops(const Physique& body, const Colors& c) {
  return Pair(body, Trainer(kCotton, c.main, c.accent, c.second),
              Leg(body, {{1.7f, 0, c.second}, {1.7f, 0.026f, c.accent}, {1.82f, 0.026f, c.main}, {1.98f, 0.018f}}));
}

Shape Boots(const Physique& body, const Colors& c) {
  const Tint neon = c.accent.Glowing(0.9f);
  return Pair(body, Trainer(c.second, c.main, neon, c.second),
              Leg(body, {{1.46f, 0.028f, c.main}, {1.62f, 0.026f, neon}, {1.7f, 0.025f, c.main}, {1.98f, 0.02f}}));
}

}  // namespace content
