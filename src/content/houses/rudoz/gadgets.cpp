/*
 * Builds the gadgets out of simple solids, each function returning a new Shape about its own
 * origin and leaving the placing to the caller. Several model one side, arm or wheel away from the
 * centre and then mirror or repeat it, so parts that belong to the copied piece must be added
 * before that step and single parts after it. Colours are painted piece by piece before joining,
 * because painting a joined shape would cover them all.
 */
#include "content/houses/rudoz/gadgets.h"

#include "content/houses/kit/furniture.h"

namespace content::rudoz {
namespace {

constexpr Color kLime = Rgb(0xCCFF00), kCherry = Rgb(0xE8413C);

}  // namespace

Shape Gamepad() {
  Shape pad = Ellipsoid({0.045f, 0.035f, 0.085f}, 6, 4).Turn({0, -15, 0}).Move({0.1f, 0, -0.02f}).MirrorX();
  pad += Box({0.22f, 0.05f, 0.11f}, 0.02f).Move({0, 0, 0.02f});
  // MirrorX applies to the stick alone. It stands at 0.025, the top of a body 0.05 high and
  // centred on the origin.
  return pad + Post(0.022f, 0.02f, {0.06f, 0.025f, 0.02f}, kSlate, 5).MirrorX() +
         Block({0.1f, 0.025f, 0.01f}, {0, -0.01f, 0.078f}, Glow(kCobalt));
}

Shape RemoteControl() {
  return Box({0.07f, 0.035f, 0.24f}, 0.012f).Paint(kSlate) + Post(0.018f, 0.01f, {0, 0.018f, 0.08f}, Glow(kCherry), 5) +
         Block({0.04f, 0.008f, 0.016f}, {0, 0.018f, -0.05f}, kCream).Row(3, {0, 0, 0.034f});
}

Shape Popcorn(float spread) {
  Shape corn;
  for (int i = 0; i < 10; ++i) {
    // The square root spreads the kernels evenly over the area, and 137.5 degrees between
    // neighbours keeps them out of rows. With a spread of 0.1, kernel 0 sits in the middle at
    // height 0.06, and kernel 5 at 0.071 out and 0.018 high.
    const float out = std::sqrt(i / 10.0f) * spread;
    corn += Ball(0.042f, 4, 3).Move({out, (spread - out) * 0.6f, 0}).Turn({0, i * 137.5f, 0});
  }
  return corn.Paint(Rgb(0xFFF0B8)).Mottle(0.08f);
}

Shape PopcornTub() {
  // Twelve sides, with the odd ones painted; an even count keeps the stripes alternating where the
  // ring closes.
  Shape tub =
      Lathe({{0.085f, 0}, {0.125f, 0.22f}}, 12).Paint(kCherry, [](const Facet& facet) { return facet.side % 2; });
  return tub + Popcorn(0.1f).Move({0, 0.23f, 0});
}

// Upright, about the middle of a head.
Shape Headphones() {
  // The band ends at x = 0, so its mirror image meets it at the crown.
  Shape half = Tube({{0.225f, 0, 0}, {0.22f, 0.14f, 0.02f}, {0.13f, 0.245f, 0.04f}, {0, 0.275f, 0.05f}}, {0.026f}, 4);
  half.Paint(kCream) += Roller(0.1f, 0.05f, kSlate).Move({0.2f, -0.02f, 0});
  return (half + Roller(0.085f, 0.06f, kLime).Move({0.25f, -0.02f, 0})).MirrorX();
}

Shape Goggles() {
  // The strap's ring is centred 0.17 behind the box with a radius of 0.205, so its front runs
  // inside the box. It is open and thus needs both sides drawn.
  return Box({0.32f, 0.14f, 0.13f}, 0.035f) + Box({0.24f, 0.06f, 0.02f}).Move({0, 0, 0.062f}).Paint(Glow(kTeal)) +
         Lathe({{0.205f, -0.025f}, {0.205f, 0.025f}}, 10, Ends::Open).TwoSided().Move({0, 0, -0.17f}).Paint(kSlate);
}

Shape RadioControl() {
  Shape radio =
      Box({0.25f, 0.07f, 0.17f}, 0.025f).Paint(kSunny) + Post(0.02f, 0.05f, {0.065f, 0.03f, 0}, kSlate, 5).MirrorX();
  return radio + Rod({0, 0, 0.08f}, {0, 0.2f, 0.4f}, 0.009f, 3).Paint(kSteel) +
         Ball(0.025f, 5, 3).Move({0, 0.2f, 0.4f}).Paint(kCherry);
}

Shape Quadcopter() {
  // The post reaches 0.09 below the centre and serves as a leg. The home room rests the drone 0.11
  // above the floor, which sets its feet on the pad's top at 0.02.
  Shape arm = Rod({}, {0, 0.02f, 0.24f}, 0.02f, 4).Paint(kSlate) + Post(0.03f, 0.16f, {0, -0.09f, 0.24f}, kSlate, 5);
  arm += Torus(0.115f, 0.014f, 8, 3).Move({0, 0.06f, 0.24f}).Paint(Glow(kLime));
  arm += Box({0.19f, 0.008f, 0.03f}).Turn({0, 30, 0}).Move({0, 0.075f, 0.24f}).Paint(kCream);
  // Four arms along the axes, turned by 45 degrees into an X before the body is added.
  return arm.Around(4).Turn({0, 45, 0}) + Ellipsoid({0.1f, 0.06f, 0.14f}) +
         Ball(0.04f, 6, 4).Move({0, -0.02f, 0.13f}).Paint(Glow(kCobalt));
}

Shape Buggy() {
  Shape wheel = Roller(0.085f, 0.08f, kSlate, 8) + Roller(0.04f, 0.09f, kSunny, 5);
  // The axle's height equals the wheel's radius, 0.085, so the tyres touch y = 0. Two mirrorings
  // make four wheels of one.
  Shape buggy = wheel.Move({0.15f, 0.085f, 0.15f}).MirrorX().MirrorZ();
  buggy += Block({0.22f, 0.1f, 0.46f}, {0, 0.09f, 0}, kCherry, 0.035f);
  buggy += Block({0.17f, 0.1f, 0.2f}, {0, 0.17f, -0.01f}, kDaylight, 0.035f);
  buggy +=
      Block({0.3f, 0.02f, 0.09f}, {0, 0.29f, -0.22f}, kSunny) + Block({0.12f, 0.11f, 0.02f}, {0, 0.18f, -0.2f}, kSlate);
  return buggy + Rod({0.07f, 0.18f, -0.14f}, {0.07f, 0.5f, -0.2f}, 0.006f, 3).Paint(kSlate);
}

}  // namespace content::rudoz
