// Shorts, trousers and leggings, and the pads that go over the knees.
#include "content/models/people/clothes.h"

namespace content {
namespace {

// Below the knee trousers stay within this of the skin, and pads and boots go outside it.
constexpr float kTrouserRoom = 0.016f;
// The side of a right leg that faces outwards.
constexpr int kOuterSide = 1;

// The seat, and a right leg that starts with the top of the thigh and goes on with the bands.
Shape Pants(const Physique& body, Tint tint, float offSkin, Bands bands, std::optional<Tint> stripe = {},
            const Shape& trim = {}) {
  // These two bands become rings 0 and 1, so a caller's first band is ring 2. The stripe covers
  // rings 0 to 2 on the outer side and so runs down to the caller's second band: to 0.8 on Shorts,
  // 0.7 on MotoPants and 0.82 on Leggings. Putting more or fewer bands in front would move that
  // end.
  bands.insert(bands.begin(), {{-0.2f, 0.012f, tint}, {0.02f, offSkin, tint}});
  Shape leg = Leg(body, bands);
  if (stripe) leg.Paint(*stripe, [](const Facet& f) { return f.side == kOuterSide && f.ring <= 2; });
  // The trim joins after the stripe is painted, so it keeps its own colours, and before the
  // mirroring, so it shows on both legs.
  return Trunk(body, {{0.73f, 0, tint}, {0.77f, 0}}) +
         Trunk(body, {{0.77f, 0, tint}, {0.86f, 0.004f, tint}, {0.91f, 0.006f, kRubber}, {0.945f, 0}}) +
         (leg + trim).MirrorX();
}

// Makes the right leg's strap and leaves the mirroring to the pads that add it. Its bands lie
// 0.024, 0.028 and 0.02 off the skin, outside kTrouserRoom, so that cloth does not come through.
// It starts at 0.84, below the cuff of Shorts at 0.8.
Shape KneeStrap(const Physique& body, Tint tint) {
  return Leg(body,
             {{0.84f, kTrouserRoom + 0.008f, tint}, {1, kTrouserRoom + 0.012f, tint}, {1.24f, kTrouserRoom + 0.004f}});
}

}  // namespace

Shape Shorts(const Physique& body, const Colors& c) {
  const Tint skin = body.skin;
  // The cuff flares to 0.028 at 0.8, and the next band goes back up to 0.78 at the skin, which
  // draws the opening of the leg in darkened skin. Below it the leg is bare down to a cotton sock
  // at 1.66.
  return Pants(body, c.second, 0.012f,
               {{0.66f, 0.022f, c.main},
                {0.8f, 0.028f, skin.Shaded(0.6f)},
                {0.78f, 0, skin},
                {1, 0, skin},
                {1.35f, 0, skin},
                {1.66f, 0.004f, kCotton},
                {2, 0.004f}},
               c.main);
}

Shape CargoPants(const Physique& body, const Colors& c) {
  const Shape pocket = Box({0.085f, 0.11f, 0.04f}).Paint(c.main).Move({0, 0, 0.016f});
  // Slightly wider than the pocket, 0.092 against 0.085, and at 0.04 it lies in front of the
  // pocket's face at 0.016 + 0.02 = 0.036.
  const Shape flap = Polygon({{-0.046f, 0.057f}, {0.046f, 0.057f}, {0.046f, 0.025f}, {0, 0.008f}, {-0.046f, 0.025f}})
                         .Paint(c.accent)
                         .Move({0, 0, 0.04f});
  return Pants(body, c.second, 0.014f,
               {{0.5f, 0.02f, c.second},
                {0.82f, kTrouserRoom, c.second},
                {1, kTrouserRoom, c.second},
                {1.3f, 0.013f, c.second},
                {1.72f, kTrouserRoom, c.main},
                {1.98f, 0.004f}},
               {}, OnLeg(body, 0.48f, 85, pocket + flap));
}

Shape MotoPants(const Physique& body, const Colors& c) {
  const Shape flash = Polygon(
      {{0.03f, 0.12f}, {-0.035f, -0.01f}, {-0.004f, -0.005f}, {-0.03f, -0.12f}, {0.038f, 0.025f}, {0.008f, 0.02f}});
  return Pants(body, c.main, 0.01f,
               {{0.5f, 0.012f, c.main},
                {0.7f, 0.014f, c.accent.Glowing(0.9f)},
                {0.8f, 0.014f, c.second},
                {1, 0.014f, c.second},
                {1.3f, 0.01f, c.second},
                {1.98f, 0.006f}},
               c.second, OnLeg(body, 0.34f, 45, Shape(flash).Paint(c.accent.Glowing(0.9f)).Move({0, 0, 0.012f})));
}

Shape Trousers(const Physique& body, const Colors& c) {
  return Pants(body, c.main, 0.01f,
               {{0.5f, 0.012f, c.main},
                {0.82f, 0.014f, c.main},
                {1, 0.014f, c.main},
                {1.3f, 0.011f, c.main},
                {1.76f, 0.024f, c.second},
                {1.88f, 0.034f, c.second},
                {1.98f, 0}});
}

Shape Leggings(const Physique& body, const Colors& c) {
  const Tint skin = body.skin;
  return Pants(body, c.main, 0.004f,
               {{0.5f, 0.003f, c.main},
                {0.82f, 0.003f, c.main},
                {1, 0.003f, c.main},
                {1.35f, 0.003f, c.accent},
                {1.48f, 0.002f, skin},
                {2.04f, 0}},
               c.accent);
}

Shape SoftPads(const Physique& body, const Colors& c) {
  return (KneeStrap(body, kRubber) +
          OnLeg(body, 1.02f, 0, Cup({0.06f, 0.072f}, 0.026f, 8).Paint(c.main).Smooth().Move({0, 0, 0.03f})))
      .MirrorX();
}

Shape ShellPads(const Physique& body, const Colors& c) {
  const auto shell = [&c](Vec2 radii) { return Cup(radii, 0.034f, 8).Paint(c.main).PaintRings(1, 1, c.accent); };
  return (KneeStrap(body, kRubber) + OnLeg(body, 1.03f, 0, shell({0.07f, 0.088f}).Move({0, 0, 0.028f})) +
          OnArm(body, 1.02f, 160, shell({0.054f, 0.07f}).Move({0, 0, 0.008f})))
      .MirrorX();
}

Shape PlatedPads(const Physique& body, const Colors& c) {
  const Tint neon = c.accent.Glowing(0.9f);
  // A cup with four sides is a diamond. Dividing by the radii makes it regular, so the turn by 45
  // degrees gives an upright square without skewing it, and the last scaling stretches that to a
  // rectangle. With radii 0.088 and 0.11 the corners land near 0.062 and 0.078.
  const auto plate = [](Vec2 radii, Tint edge, Tint face) {
    return Cup(radii, 0.03f, 4)
        .Scale({1 / radii.x, 1 / radii.y, 1})
        .Turn({0, 0, 45})
        .Scale(Vec3(radii, 1))
        .Paint(edge)
        .PaintRings(1, 1, face);
  };
  return (OnLeg(body, 0.98f, 0, plate({0.088f, 0.11f}, neon, c.main).Move({0, 0, 0.03f})) +
          OnLeg(body, 1.24f, 0, plate({0.075f, 0.1f}, c.second, c.main).Move({0, 0, 0.018f})) +
          OnArm(body, 1.05f, 150, plate({0.064f, 0.085f}, neon, c.main).Move({0, 0, 0.012f})) +
          OnArm(body, 1.4f, 130, plate({0.054f, 0.08f}, c.second, c.main).Move({0, 0, 0.006f})))
      .MirrorX();
}

}  // namespace content
