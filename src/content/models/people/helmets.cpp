/*
 * Builds ten helmets out of shared parts and lists them in one table, which HelmetShapes hands
 * out. Each builder starts from a shell, directly or through Hood, whose edge decides how much of
 * the head is covered, then adds stripes, a peak, a chin bar or an animal's features. Many parts
 * are placed through OnShell or built on kHelmetRadii, so they follow that shell's size; Astro
 * passes radii of its own.
 */
#include "content/models/people/helmets.h"

namespace content {
namespace {

constexpr DomeEdge kOpenEdge{63, 68, 86, 94, 106, 110};
// Between the second column, 45 degrees from the front, and the third, at 75, the edge drops from
// 70 to 132. That step frames the face.
constexpr DomeEdge kClosedEdge{64, 70, 132, 140, 140, 138};

// A negative `out` sinks a point below the surface, so that a part rooted there shows no gap.
Vec3 OnShell(float around, float down, float out = 0) { return OnDome(kHelmetRadii + out, around, down); }

Shape Shell(const DomeEdge& edge, int bands, Tint tint, Tint border, Vec3 radii = kHelmetRadii) {
  return Dome(radii, edge, bands)
      .Paint(tint)
      .PaintRings(bands, bands, border)
      .PaintRings(bands + 1, bands + 1, kRubber);
}

Shape ChinStrap() {
  return Tube({{0.182f, 0.02f, 0.04f}, {0.166f, -0.072f, 0.045f}, {0.132f, -0.138f, 0.048f}, {0.06f, -0.186f, 0.05f}},
              {0.011f}, 3, Ends::Open)
      .Paint(kRubber)
      .MirrorX();
}

// The sun shield over the brow.
Shape Peak(float length, float tilt, Tint top, Tint edge) {
  Shape peak = Extrude(
      Symmetric({{0, 0.1f}, {0.16f, 0.03f}, {0.155f, 0.15f}, {0.1f, 0.18f + length}, {0.04f, 0.195f + length}}), 0.02f);
  // The top is found by its normal, so the plate must already lie flat but not yet be bent or
  // tilted.
  peak.Paint(edge).Turn({90, 0, 0}).Paint(top, [](const Facet& f) { return f.normal.y > 0.9f; });
  // The sides droop with the square of x, by 0.033 at x 0.16. A steeper tilt also lowers the root:
  // 14 degrees puts it at 0.111, 8 degrees at 0.128.
  return peak.Warp([](Vec3 p) { return p - kUp * (p.x * p.x * 1.3f); })
      .Turn({-tilt, 0, 0})
      .Move({0, 0.15f - tilt * 0.0028f, 0});
}

Shape ChinBar(float jut, Tint tint, Tint vent) {
  std::vector<Path> rings;
  // From the right cheek to the middle: the upper edge, the ridge and the lower edge.
  const Path half[] = {{{0.2f, 0.01f, 0.05f}, {0.216f, -0.09f, 0.02f}, {0.16f, -0.175f, 0}},
                       {{0.158f, -0.075f, 0.15f}, {0.18f, -0.135f, 0.16f}, {0.135f, -0.205f, 0.125f}},
                       {{0.045f, -0.088f, 0.215f}, {0.055f, -0.15f, 0.235f + jut}, {0.045f, -0.222f, 0.2f + jut}}};
  for (int i = 0; i < 6; ++i) {
    Path ring = half[std::min(i, 5 - i)];
    // The ridge pulled in to 0.7 gives the bar an inner side. It is added before the flip below,
    // so that it changes sides with the other points.
    ring.push_back(ring[1] * 0.7f);
    for (Vec3& point : ring) point.x *= i < 3 ? 1 : -1;
    rings.push_back(ring);
  }
  // Side 0 runs from the upper edge to the ridge and side 1 on to the lower edge; the inner sides
  // stay rubber. Ring 2 joins the third and fourth columns across the middle, which is where the
  // vent goes.
  return Loft(rings, Ends::Open)
      .Paint(kRubber)
      .Paint(tint, [](const Facet& f) { return f.side == 0; })
      .Paint(kSecond, [](const Facet& f) { return f.side == 1; })
      .Paint(vent, [](const Facet& f) { return f.side == 0 && f.ring == 2; });
}

Shape GoggleStrap(Tint tint) {
  // The front is cut away because the goggles' rim takes over there.
  return Headband(kHelmetRadii, -0.03f, 0.03f).Cut([](const Facet& f) { return f.center.z > 0.08f; }).Paint(tint);
}

// A pointed ear, standing on the origin and open to the front.
Shape Ear(Vec2 size, Tint outside, Tint inside) {
  // Built two units wide and one high, so `size` holds half the width and the full height.
  const Shape ear = Loft(
      {{{-1, 0, 0}, {1, 0, 0}, {0, 0, -0.9f}}, {{-1, 0.45f, 0}, {1, 0.45f, 0}, {0, 0.4f, -0.7f}}, Path(3, {0, 1, 0})},
      Ends::Open);
  return (Shape(ear).Paint(outside) +
          Polygon({{-0.55f, 0.1f}, {0.55f, 0.1f}, {0.55f, 0.45f}, {0, 0.8f}, {-0.55f, 0.45f}})
              .Paint(inside)
              .Move({0, 0, 0.06f}))
      .Scale({size.x, size.y, size.x});
}

// An animal's face on the forehead of a hood.
Shape Hood(Tint fur, Tint trim, Tint eyes) {
  // The turn has to suit the place: 44 degrees down from the top is 46 up from the front, close to
  // the 42 used here. Move one and the other must follow.
  Shape eye = Cup({0.028f, 0.032f}, 0.012f, 8)
                  .Paint(eyes)
                  .PaintRings(1, 1, kInk)
                  .Turn({-42, 26, 0})
                  .Move(OnShell(30, 44, 0.002f));
  return Shell(kClosedEdge, 5, fur, trim) + eye.MirrorX();
}

Shape Bowl() {
  // The stripe ends at 56 and -102 because the shell's border begins at 63 - 7 = 56 in front and
  // 110 - 7 = 103 behind.
  return Shell(kOpenEdge, 4, kMain, kSecond) + Stripe(kHelmetRadii, 0.014f, 0.05f, 56, -102).Paint(kAccent).MirrorX() +
         ChinStrap();
}

Shape Visor() {
  Shape vents = Stripe(kHelmetRadii, 0.045f, 0.08f, 38, 2, 3) + Stripe(kHelmetRadii, 0.045f, 0.08f, -14, -70, 4) +
                Stripe(kHelmetRadii, 0.125f, 0.15f, 26, -50, 5);
  return Shell({63, 68, 84, 96, 112, 116}, 4, kMain, kAccent) + vents.Paint(kSecond).MirrorX() +
         Peak(0.1f, 8, kSecond, kSecond) + ChinStrap() +
         Lock(OnShell(180, 5, -0.012f), OnShell(180, 50), {0, 0.1f, -0.29f}, 0.04f, 0.7f).Paint(kAccent);
}

Shape FullFace() {
  // An empty lens leaves just the rim, so the face stays visible through it.
  return Shell(kClosedEdge, 5, kMain, kSecond) + Stripe(kHelmetRadii, -0.04f, 0.04f, 56, -80).Paint(kSecond) +
         ChinBar(0.02f, kMain, kRubber) + Peak(0.13f, 14, kMain, kSecond) + Goggles(kAccent, {}) + GoggleStrap(kAccent);
}

Shape Raptor() {
  Shape fins = Lock(OnShell(62, 62, -0.012f), OnShell(104, 58, 0.022f), {0.24f, 0.25f, -0.26f}, 0.05f)
                   .Paint(kSecond)
                   .PaintRings(1, 1, kNeon)
                   .MirrorX();
  // A thickness of 2.6 makes the crest deeper than it is wide: 0.024 to either side, but 0.062
  // along the other axis.
  fins += Lock(OnShell(0, 34, -0.015f), OnShell(180, 10, 0.012f), {0, 0.3f, -0.3f}, 0.024f, 2.6f)
              .Paint(kSecond)
              .PaintRings(1, 1, kNeon);
  return Shell(kClosedEdge, 5, kMain, kSecond) + fins + ChinBar(0.055f, kMain, kNeon) + Peak(0.15f, 8, kSecond, kNeon) +
         Goggles(kNeon, {}) + GoggleStrap(kNeon);
}

Shape Gorilla() {
  return Hood(kMain, kSecond, kAccent) +
         Ellipsoid({0.095f, 0.048f, 0.06f}, 6, 3).Paint(kSecond).Smooth().Move(OnShell(0, 59)) +
         Cup({0.014f, 0.011f}, 0.008f, 4).Paint(kInk).Move(OnShell(0, 59) + Vec3(0.022f, 0.012f, 0.046f)).MirrorX() +
         Tube({OnShell(-62, 40), OnShell(-25, 33, 0.012f), OnShell(0, 36, 0.012f), OnShell(25, 33, 0.012f),
               OnShell(62, 40)},
              {0.012f, 0.028f, 0.022f, 0.028f, 0.012f}, 4, Ends::Open)
             .Paint(kMain.Shaded(0.7f)) +
         Cup({0.055f, 0.06f}, 0.025f, 8)
             .Paint(kMain)
             .PaintRings(1, 1, kSecond)
             .TwoSided()
             .Turn({0, 25, 0})
             .Move(OnShell(90, 78, 0.03f))
             .MirrorX() +
         Stripe(kHelmetRadii, -0.06f, 0.06f, 22, -128).Paint(kSecond);
}

Shape Fox() {
  // The muzzle is an open tube, so its root starts 0.02 below the shell and the ball is set on its
  // front end.
  const Vec3 brow = OnShell(0, 56, -0.02f), nose = brow + Vec3(0, 0, 0.14f);
  return Hood(kMain, kAccent, kWhite) +
         Tube({brow, nose}, {0.075f, 0.022f}, 5, Ends::Open, {1.2f, 0.75f})
             .Paint(kAccent)
             .Paint(kMain, [](const Facet& f) { return f.normal.y > 0.3f; }) +
         Ball(0.024f, 5, 3).Paint(kInk).Move(nose) +
         Ear({0.065f, 0.2f}, kMain, kSecond).Turn({0, 12, -20}).Move(OnShell(85, 34, -0.025f)).MirrorX() +
         Cone(0.05f, 0.11f, 4)
             .Paint(kAccent)
             .Turn({0, 0, -112})
             .Move(OnShell(82, 98, -0.02f))
             .Row(2, {-0.022f, -0.062f, 0})
             .MirrorX();
}

Shape Bat() {
  return Hood(kMain, kSecond, kNeon) +
         Ellipsoid({0.055f, 0.036f, 0.05f}, 6, 3).Paint(kSecond).Smooth().Move(OnShell(0, 57)) +
         Cone(0.014f, 0.045f, 3).Paint(kCotton).Turn({180, 0, 0}).Move(OnShell(13, 64)).MirrorX() +
         Ear({0.1f, 0.28f}, kMain, kNeon).Turn({0, 15, -36}).Move(OnShell(88, 42, -0.045f)).MirrorX() +
         Lock(OnShell(100, 122, -0.02f), OnShell(100, 128, 0.02f), {0.25f, -0.21f, -0.04f}, 0.06f)
             .Paint(kSecond)
             .MirrorX();
}

Shape Teardrop() {
  Shape helmet = Shell({64, 70, 104, 108, 104, 100}, 5, kMain, kAccent) +
                 Stripe(kHelmetRadii, -0.045f, 0.045f, 56, -92).Paint(kSecond) +
                 Stripe(kHelmetRadii, 0.12f, 0.145f, 40, -90).Paint(kSecond).MirrorX();
  // Shell and stripes are stretched together; the strap joins afterwards and keeps its shape. The
  // cube saves most of the stretch for the very back: 0.0375 at z -0.114, but 0.3 at z -0.228.
  return helmet.Warp([](Vec3 p) {
    return p - kForward * (0.3f * std::pow(InverseLerp(0, -kHelmetRadii.z, p.z), 3.0f));
  }) + ChinStrap();
}

Shape Astro() {
  const Vec3 radii(0.25f, 0.26f, 0.25f);
  Shape pod = Lathe({{0.075f, 0}, {0.062f, 0.04f}, {0, 0.046f}}, 6, Ends::Open)
                  .Paint(kSecond)
                  .PaintRings(1, 1, kAccent)
                  .Turn({0, 0, -90})
                  .Move({0.228f, -0.01f, -0.01f});
  // Shell and stripe need the same radii, or the stripe would sink in or float.
  return Shell({58, 66, 134, 140, 140, 140}, 5, kMain, kSecond, radii) + pod.MirrorX() +
         Stripe(radii, -0.035f, 0.035f, 50, -100).Paint(kSecond) +
         Lathe({{0.17f, -0.225f}, {0.2f, -0.195f}, {0.16f, -0.18f}}, 8, Ends::Open)
             .Paint(kAccent)
             .Move({0, 0, 0.015f}) +
         Rod({0.255f, 0.02f, -0.01f}, {0.29f, 0.29f, -0.05f}, 0.008f, 3, Ends::Open).Paint(kChrome) +
         Ball(0.026f, 5, 3).Paint(Tint(Rgb(0xFF4A3A)).Glowing()).Move({0.29f, 0.3f, -0.05f});
}

Shape Crown() {
  Shape point = Polygon({{-0.07f, 0}, {0.07f, 0}, {0.078f, 0.06f}, {0, 0.17f}, {-0.078f, 0.06f}})
                    .Paint(kMain.Glowing(0.3f))
                    .TwoSided();
  point += Lathe({{0.026f, 0}, {0, 0.018f}}, 4, Ends::Open)
               .Paint(kNeon)
               .Turn({0, 45, 0})
               .Turn({90, 0, 0})
               .Move({0, 0.062f, 0});
  // One point is leant outwards by 12 degrees, moved to the front and repeated every 45 degrees.
  // Its foot, at y 0.135 and z 0.178, lies behind the band, which spans 0.105 to 0.148 and is
  // about 0.2 from the middle there.
  return Shell(kOpenEdge, 4, kAccent, kSecond) + point.Turn({12, 0, 0}).Move({0, 0.135f, 0.178f}).Around(8) +
         Headband(kHelmetRadii + 0.012f, 0.105f, 0.148f).Paint(kSecond) + ChinStrap();
}

// The cover has to agree with the shell's edge: `Top` goes with edges that end at 116 degrees or
// less, `Sides` with those that reach 138 or more, and `Jaw` with such an edge plus a ChinBar.
constexpr HelmetShape kShapes[] = {
    {"Bowl", Cover::Top, true, Bowl},          {"Visor", Cover::Top, true, Visor},
    {"FullFace", Cover::Jaw, true, FullFace},  {"Raptor", Cover::Jaw, true, Raptor},
    {"Gorilla", Cover::Sides, false, Gorilla}, {"Fox", Cover::Sides, false, Fox},
    {"Teardrop", Cover::Top, false, Teardrop}, {"Bat", Cover::Sides, false, Bat},
    {"Astro", Cover::Sides, false, Astro},     {"Crown", Cover::Top, false, Crown},
};

}  // namespace

// The table lasts as long as the program, so the span never dangles.
std::span<const HelmetShape> HelmetShapes() { return kShapes; }

}  // namespace content
