// The four frames, each with its handlebar, from the plain hardtail to the blade.
#include "content/models/bike/bike.h"

namespace content {
namespace {

Vec3 OnSeatTube(float share) { return Mix(kCrankAxle, kSaddleTop, share); }

// `depth` stretches the tube in the bike's plane.
Shape Pipe(const Path& path, const std::vector<float>& radii, Tint tint, float depth = 1) {
  return Tube(path, radii, 6, Ends::Open, {1, depth}).Paint(tint).Smooth();
}

// The pair of tubes from a point of the frame to the rear axle.
Shape Stays(Vec3 from, float radius, Tint tint, float depth = 1) {
  // The stays end 0.075 to each side of the middle and are nearly that far apart after 0.3 of
  // their length, which leaves room for a tyre about 0.052 wide to each side.
  const Vec3 axle = kRearAxle + kRight * 0.075f;
  return Tube({from + kRight * 0.025f, Mix(from, kRearAxle, 0.3f) + kRight * 0.072f, axle}, {radius, radius * 0.8f}, 4,
              Ends::Open, {1, depth})
      .Paint(tint)
      .MirrorX();
}

Shape Shock(Vec3 from, Vec3 to, float radius, int coils) {
  Path path;
  std::vector<float> radii;
  // Points alternate between thin and full radius, starting and ending thin. Two coils take five
  // points: with a radius of 0.03 they are 0.0135, 0.03, 0.0135, 0.03, 0.0135.
  for (int i = 0; i <= 2 * coils; ++i) {
    path.push_back(Mix(from, to, static_cast<float>(i) / (2 * coils)));
    radii.push_back(i % 2 ? radius : radius * 0.45f);
  }
  return Tube(path, radii, 5, Ends::Open).Paint(kAccent);
}

Shape Handlebar(Tint bar, Tint grips) {
  // `grip` is half a grip's length. The bar stops at x = 0.235, where the grip begins, and the
  // grip runs on to 0.4. The hands' bones are placed from kGripCenter too, so both move with that
  // constant.
  const Vec3 clamp(0, kGripCenter.y - 0.04f, kGripCenter.z + 0.035f), grip = kRight * 0.075f;
  Shape half =
      Tube({clamp, clamp + kRight * 0.08f, kGripCenter - kRight * 0.14f, kGripCenter - grip}, {0.018f}, 4, Ends::Open)
          .Paint(bar)
          .Smooth();
  half += Rod(kGripCenter - grip, kGripCenter + grip * 1.2f, 0.024f, 5).Paint(grips);
  // The stem lies in the middle, so it is added after the mirroring. It starts at 0.6, just inside
  // the top of the head tube.
  return (half.MirrorX() + Rod(OnSteerer(0.6f), clamp + kUp * 0.024f, 0.028f, 5).Paint(kGunmetal)).Bone("Steer");
}

Shape NumberBoard(Tint edge) {
  Shape board =
      Extrude({{-0.1f, 0.07f}, {0.1f, 0.07f}, {0.085f, -0.05f}, {0, -0.085f}, {-0.085f, -0.05f}}, 0.01f).Paint(edge);
  board += Polygon({{-0.062f, -0.03f}, {-0.018f, 0.048f}, {0.01f, 0.002f}, {0.028f, 0.026f}, {0.062f, -0.03f}})
               .Paint(kSecond)
               .Move({0, 0, 0.009f});
  // Leans with the steering axis and sits 0.06 in front of it, turning with the bar.
  return board.Turn({-kRake, 0, 0}).Move(OnSteerer(0.63f) + kForward * 0.06f).Bone("Steer");
}

// Adds the tubes that every frame has.
Shape Complete(Shape tubes, float radius, Tint tint) {
  tubes += Rod(OnSteerer(0.46f), OnSteerer(0.61f), radius + 0.014f).Paint(tint).Smooth();
  // Binds everything passed in to "Frame". The handlebar and number board belong to "Steer", so
  // callers add them to the result, not to `tubes`.
  return (tubes + Pipe({kCrankAxle, OnSeatTube(0.7f)}, {radius}, tint)).Bone("Frame");
}

}  // namespace

// The upper tubes, which the rider is seen against, keep clear of the main colour that the clothes have.
Shape HardtailFrame() {
  // The two points in between lie on the straight line from head to cranks. They only split the
  // tube into three rings, so that PaintRings can colour the middle one, from 0.3 to 0.55 of its
  // length.
  const Vec3 head = OnSteerer(0.5f);
  Shape tubes = Pipe({head, Mix(head, kCrankAxle, 0.3f), Mix(head, kCrankAxle, 0.55f), kCrankAxle}, {0.036f}, kMain)
                    .PaintRings(1, 1, kSecond);
  tubes += Pipe({OnSteerer(0.57f), OnSeatTube(0.62f)}, {0.028f}, kAccent) + Stays(OnSeatTube(0.62f), 0.02f, kAccent) +
           Stays(kCrankAxle, 0.022f, kSecond);
  return Complete(tubes, 0.028f, kAccent) + Handlebar(kGunmetal, kSecond);
}

Shape EnduroFrame() {
  Shape tubes = Pipe({OnSteerer(0.5f), {0, 0.66f, 0.26f}, {0, 0.38f, 0.02f}, kCrankAxle}, {0.036f}, kMain, 1.3f)
                    .PaintRings(2, 2, kSecond);
  tubes += Pipe({OnSteerer(0.57f), {0, 0.74f, 0.16f}, {0, 0.61f, -0.08f}, OnSeatTube(0.5f)}, {0.03f}, kAccent, 1.2f);
  tubes += Stays(OnSeatTube(0.5f), 0.022f, kAccent) + Stays(kCrankAxle, 0.024f, kSecond, 1.3f) +
           Shock(OnSeatTube(0.25f), {0, 0.62f, 0}, 0.03f, 2);
  return Complete(tubes, 0.03f, kAccent) + Handlebar(kSecond, kMain);
}

Shape DownhillFrame() {
  Shape tubes = Pipe({OnSteerer(0.5f), {0, 0.62f, 0.25f}, {0, 0.35f, 0.05f}, kCrankAxle}, {0.044f}, kMain, 1.45f)
                    .PaintRings(1, 1, kSecond);
  // Meets the seat tube at 0.6, above the stays, which join it at 0.5.
  tubes += Pipe({OnSteerer(0.56f), {0, 0.7f, 0.08f}, OnSeatTube(0.6f)}, {0.04f, 0.034f}, kAccent, 1.35f);
  tubes += Stays(OnSeatTube(0.5f), 0.026f, kAccent) + Stays(kCrankAxle, 0.028f, kSecond, 1.6f) +
           Shock(OnSeatTube(0.25f), {0, 0.61f, 0.13f}, 0.045f, 3);
  return Complete(tubes, 0.034f, kMain) + Handlebar(kAccent, kRubber) + NumberBoard(kMain);
}

Shape BladeFrame() {
  // Outlines are drawn from the side, as z and y.
  const auto plate = [](const Outline& outline, float thickness, Tint side, Tint edge) {
    // The quarter turn sends the outline's x to the bike's z, and the thickness then lies across
    // the bike.
    return Extrude(outline, thickness).Paint(side).PaintRings(0, 0, edge).Turn({0, -90, 0});
  };
  Shape tubes = plate({{0.4f, 0.93f},
                       {0.45f, 0.78f},
                       {0.16f, 0.57f},
                       {-0.03f, 0.29f},
                       {-0.17f, 0.3f},
                       {-0.09f, 0.52f},
                       {-0.3f, 0.64f},
                       {0.06f, 0.72f}},
                      0.07f, kMain, kSecond);
  // This inlay is 0.01 thicker than the main plate, so it stands out of the plate's sides instead
  // of sharing their faces.
  tubes += plate({{0.38f, 0.85f}, {0.09f, 0.61f}, {-0.06f, 0.38f}, {0.01f, 0.61f}, {-0.12f, 0.63f}, {0.08f, 0.675f}},
                 0.08f, kNeon, kNeon);
  tubes += Stays(OnSeatTube(0.15f), 0.026f, kMain, 2.6f);
  // The plates take the place of the upper and lower tubes, while Complete still adds the head and
  // seat tubes.
  return Complete(tubes, 0.03f, kSecond) + Handlebar(kSecond, kNeon) + NumberBoard(kNeon);
}

}  // namespace content
