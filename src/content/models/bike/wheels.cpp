// The three wheels: tyre, rim, hub and spokes, modelled lying flat and stood up on the axle.
#include "content/models/bike/bike.h"

namespace content {
namespace {

constexpr int kSegments = 16;
// Radii: where the tyre meets the rim, and its crown below the knobs.
constexpr float kBead = 0.272f, kCrown = kWheelRadius - 0.012f;

// Wheels are modelled lying flat and then stood up.
Shape Tyre(Tint wall) {
  Shape tyre = Lathe({{kBead, -0.028f}, {0.318f, -0.052f}, {kCrown + 0.004f, 0}, {0.318f, 0.052f}, {kBead, 0.028f}},
                     kSegments, Ends::Open);
  tyre.Paint(wall).PaintRings(1, 2, kRubber).Smooth();
  // A knob is a ramp on each shoulder in turn.
  const Shape knob =
      Loft({{{-0.034f, 0.05f, 0.312f}, {-0.034f, -0.012f, 0.335f}, {0.034f, -0.012f, 0.335f}, {0.034f, 0.05f, 0.312f}},
            {{-0.024f, 0.056f, 0.345f},
             {-0.024f, -0.002f, 0.364f},
             {0.024f, -0.002f, 0.364f},
             {0.024f, 0.056f, 0.345f}}})
          .Cut([](const Facet& f) { return f.ring < 0; })
          .Paint(kRubber.Shaded(1.3f));
  return tyre + (Shape(knob).Scale({1, -1, 1}).Turn({0, 360.0f / kSegments, 0}) + knob).Around(kSegments / 2);
}

Shape Rim(float depth, Tint tint) {
  return Lathe({{kBead, 0.028f}, {kBead - depth, 0}, {kBead, -0.028f}}, kSegments, Ends::Open)
      .Flip()
      .Paint(tint)
      .Smooth();
}

Shape Hub(Tint tint) { return Lathe({{0, -0.085f}, {0.058f, -0.03f}, {0.058f, 0.03f}, {0, 0.085f}}, 5).Paint(tint); }

Shape Spokes(int count, float radius, Tint tint) {
  return Rod({0.03f, 0, 0}, {0, 0, kBead - 0.02f}, radius, 3, Ends::Open).Paint(tint).Around(count);
}

Shape StoodUp(Shape wheel) { return wheel.Turn({0, 0, 90}); }

}  // namespace

Shape KnobbyWheel() {
  return StoodUp(Tyre(kRubber.Shaded(1.15f)) + Rim(0.036f, kMain) + Hub(kGunmetal) + Spokes(8, 0.006f, kChrome));
}

Shape DeepRimWheel() {
  Shape rim = Rim(0.09f, kMain).Paint(kAccent, [](const Facet& f) { return f.side % (kSegments / 2) < 2; });
  return StoodUp(Tyre(kRubber.Shaded(1.15f)) + rim + Hub(kAccent) + Spokes(6, 0.01f, kSecond));
}

Shape TriSpokeWheel() {
  Shape blade =
      Tube({{0, 0, 0.02f}, {0.03f, 0, 0.15f}, {0, 0, kBead - 0.02f}}, {0.06f, 0.04f, 0.075f}, 4, Ends::Open, {1, 0.3f});
  return StoodUp(Tyre(kSecond) + Rim(0.04f, kNeon) + Hub(kNeon) + blade.Paint(kMain).Around(3));
}

}  // namespace content
