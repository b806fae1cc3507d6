// Forks, drive trains and saddles.
#include "content/models/bike/bike.h"

namespace content {
namespace {

constexpr float kLegSpacing = 0.082f;
// How far right of the middle the chainring sits. The chain and the rear cog are placed a little
// inside it.
constexpr float kChainLine = 0.085f;

// The right leg of a fork between two distances from the axle.
Shape ForkTube(float from, float to, float radius, Tint tint, Ends ends = Ends::Closed) {
  return Rod(OnSteerer(from, kLegSpacing), OnSteerer(to, kLegSpacing), radius, 6, ends).Paint(tint);
}

Shape ForkCrown(float at, Tint tint) {
  // Turned by the rake to sit square on the steering axis. Half its width, 0.115, just covers a
  // leg of radius 0.028 at 0.082.
  return Box({0.23f, 0.04f, 0.075f}).Paint(tint).Turn({-kRake, 0, 0}).Move(OnSteerer(at));
}

// The lower legs slide over the upper ones.
Shape Fork(Shape lower, Shape upper, const Shape& crowns) {
  // Only the right legs come in, and MirrorX makes the pair; the crowns already span both sides
  // and join afterwards. "Fork" hangs under "Steer", so the lower legs can slide and still turn
  // with the bar.
  return lower.MirrorX().Bone("Fork") + (upper.MirrorX() + crowns).Bone("Steer");
}

// Flat and `x` to the right of the bike's middle.
Shape Disc(const Outline& outline, Tint tint, float x) {
  return Polygon(outline).Paint(tint).TwoSided().Turn({0, 90, 0}).Move(kRight * x);
}

// A toothed ring.
Outline Sprocket(float radius) { return Star(radius, radius * 0.86f, 14); }

// `radius` is where the chain lies and should match the valleys between the teeth: RingGear passes
// 0.095 for 0.11 * 0.86 = 0.0946.
Shape Drive(Shape chainring, float radius, Tint cranks, Tint pedals) {
  Shape drive = chainring.Move(kCrankAxle) +
                Rod(kCrankAxle - kRight * 0.1f, kCrankAxle + kRight * 0.1f, 0.026f, 6, Ends::Open).Paint(kGunmetal);
  // A side of -1 flips all three coordinates, so the left crank points backwards while the right
  // one points forwards, in line with the pedals at plus and minus kPedalOffset.
  for (const float side : {1.0f, -1.0f}) {
    drive += BoxBetween(Vec3(0.092f, -0.015f, -0.02f) * side, Vec3(0.11f, 0.015f, kPedalOffset.z + 0.015f) * side)
                 .Paint(cranks)
                 .Move(kCrankAxle);
  }
  // Must come before the pedals are added, since they have bones of their own to turn against the
  // cranks.
  drive.Bone("Crank");
  const Shape pedal = Box({0.1f, 0.024f, 0.085f}).Paint(pedals).PaintRings(1, 1, kGunmetal);
  drive += Shape(pedal).Move(kCrankAxle + kPedalOffset).Bone("PedalR") +
           Shape(pedal).Move(kCrankAxle - kPedalOffset).Bone("PedalL");

  Shape chain = Disc(Oval(Vec2(0.06f), 6), kChrome, kChainLine - 0.02f).Move(kRearAxle);
  for (const float side : {1.0f, -1.0f}) {
    chain += Rod(kCrankAxle + Vec3(kChainLine - 0.008f, side * radius * 0.9f, 0),
                 kRearAxle + Vec3(kChainLine - 0.02f, side * 0.052f, 0), 0.01f, 3, Ends::Open)
                 .Paint(kGunmetal);
  }
  // The chain is bound to the frame, so it stays in place while the cranks turn.
  return drive + chain.Bone("Frame");
}

// One cross-section, listed from the back of the saddle to its nose. `rise` is the height of its
// top above kSaddleTop, and `thickness` goes down from there.
struct SaddleSection {
  float z, halfWidth, rise, thickness;
};

// Side 2 is the strip along the top.
Shape Saddle(const std::vector<SaddleSection>& sections, Tint cover, Tint strip, const Shape& trim = {}) {
  std::vector<Path> rings;
  for (const auto& [z, w, rise, thickness] : sections) {
    rings.push_back({{0, rise - thickness, z},
                     {w, rise - thickness * 0.6f, z},
                     {w * 0.45f, rise, z},
                     {-w * 0.45f, rise, z},
                     {-w, rise - thickness * 0.6f, z}});
  }
  Shape saddle = Loft(rings).Paint(cover).Paint(strip, [](const Facet& f) { return f.side == 2; }) + trim;
  // The post starts at 0.65 of the way up from the cranks, inside the frame's seat tube, which
  // ends at 0.7. No gap shows between them.
  return (saddle.Move(kSaddleTop) +
          Rod(Mix(kCrankAxle, kSaddleTop, 0.65f), kSaddleTop - kUp * 0.02f, 0.018f, 6, Ends::Open).Paint(kChrome))
      .Bone("Frame");
}

}  // namespace

Shape CoilFork() {
  Path boot;
  // Five points from 0.24 to 0.44, one for each radius below. Thick and thin in turn make the
  // folds of the boot, which ends at the crown.
  for (int i = 0; i < 5; ++i) boot.push_back(OnSteerer(0.24f + 0.05f * i, kLegSpacing));
  return Fork(ForkTube(-0.03f, 0.26f, 0.028f, kSecond) + ForkTube(0.08f, 0.21f, 0.032f, kMain, Ends::Open),
              Tube(boot, {0.02f, 0.038f, 0.022f, 0.038f, 0.02f}, 5, Ends::Open).Paint(kRubber),
              ForkCrown(0.44f, kSecond));
}

Shape AirFork() {
  // Points relative to the front axle, 0.39 to 0.42 away from it, so the guard clears the wheel's
  // radius of 0.36. On the "Fork" bone it keeps that distance as the legs slide.
  Shape guard = Tube({{0, 0.33f, -0.21f}, {0, 0.39f, -0.06f}, {0, 0.385f, 0.1f}, {0, 0.34f, 0.24f}},
                     {0.04f, 0.065f, 0.065f, 0.03f}, 3, Ends::Open, {1, 0.2f});
  // The legs overlap from 0.2 to 0.27, which hides the joint until they are drawn apart by more
  // than 0.07.
  return Fork(ForkTube(-0.03f, 0.27f, 0.034f, kMain), ForkTube(0.2f, 0.44f, 0.024f, Rgb(0xF2C14E), Ends::Open),
              ForkCrown(0.44f, kSecond)) +
         guard.Paint(kAccent).Move(kFrontAxle).Bone("Fork");
}

Shape DualCrownFork() {
  // The crowns at 0.44 and 0.61 hold the frame's head tube, from 0.46 to 0.61, between them.
  return Fork(ForkTube(-0.04f, 0.24f, 0.04f, kMain) + ForkTube(0.17f, 0.22f, 0.044f, kNeon, Ends::Open),
              ForkTube(0.2f, 0.62f, 0.028f, kChrome, Ends::Open),
              ForkCrown(0.44f, kSecond) + ForkCrown(0.61f, kSecond));
}

Shape RingGear() {
  return Drive(Disc(Sprocket(0.11f), kMain, kChainLine) + Disc(Oval(Vec2(0.07f), 10), kSecond, kChainLine + 0.004f),
               0.095f, kChrome, kMain);
}

Shape SpiderGear() {
  return Drive(Disc(Sprocket(0.122f), kSecond, kChainLine) + Disc(Star(0.102f, 0.035f), kMain, kChainLine + 0.004f),
               0.11f, kAccent, kMain);
}

Shape SawbladeGear() {
  return Drive(
      Disc(Star(0.145f, 0.11f, 9), kNeon, kChainLine) + Disc(Oval(Vec2(0.095f), 6), kMain, kChainLine + 0.004f), 0.11f,
      kChrome, kSecond);
}

Shape ComfySaddle() {
  return Saddle({{-0.13f, 0.075f, 0, 0.04f},
                 {-0.07f, 0.115f, 0.012f, 0.075f},
                 {0.04f, 0.055f, 0, 0.06f},
                 {0.15f, 0.03f, 0, 0.04f}},
                kSecond, kMain);
}

Shape SportSaddle() {
  return Saddle({{-0.14f, 0.06f, 0.02f, 0.02f},
                 {-0.07f, 0.085f, 0.004f, 0.045f},
                 {0.04f, 0.04f, 0, 0.04f},
                 {0.17f, 0.022f, -0.004f, 0.025f}},
                kMain, kAccent);
}

Shape ArrowSaddle() {
  // Drawn as z and y behind the saddle's middle, relative to kSaddleTop, because Saddle moves the
  // trim along with the seat.
  const Shape fin = Polygon({{-0.1f, 0}, {-0.3f, 0.1f}, {-0.22f, 0.01f}}).Paint(kNeon).TwoSided().Turn({0, -90, 0});
  return Saddle({{-0.26f, 0.015f, 0.045f, 0.012f},
                 {-0.08f, 0.095f, 0.004f, 0.05f},
                 {0.03f, 0.045f, 0, 0.045f},
                 {0.21f, 0.004f, -0.004f, 0.008f}},
                kMain, kNeon, fin);
}

}  // namespace content
