/*
 * Builds a head from a lofted skull with flat features projected onto it, and the parts that hair
 * and headgear are assembled from. Head keeps the bare skull aside as the surface for the painted
 * features, so nose and ears do not disturb them, and adds mouth, eyes and brows with bones of
 * their own. OnDome is the geometry that domes and stripes share, which lets pieces with the same
 * radii fit each other. OnNeck comes last, as everything before it is laid out around the middle
 * of the head.
 */
#include "content/models/people/head.h"

namespace content {
namespace {

constexpr float kEyeSpacing = 0.076f;
constexpr Color kMouthInside = Rgb(0x6E2230);
// Each layer of a painted feature lies this far above the last.
constexpr float kLayer = 0.0016f;

Shape Flat(const Outline& outline, Tint tint, int layer) {
  return Polygon(outline).Paint(tint).Move({0, 0, layer * kLayer});
}

Shape Eyes(const FaceLook& look, const Shape& skull) {
  const Vec2 size(0.037f, 0.04f * look.eyeHeight);
  const Vec2 gaze(-0.005f, 0.003f);
  // The ink oval is as tall as the white one but sits 0.008 higher, so it shows as a lid line
  // above the eye and not below.
  Shape eye = Flat(Oval(size + Vec2(0.003f, 0), 10, {0.002f, 0.008f}), kInk, 0) +
              Flat(Oval(size, 10), Tint(kWhite).Glowing(0.6f), 1) +
              Flat(Oval(size * Vec2(0.72f, 0.88f), 10, gaze), Tint(look.iris).Glowing(0.5f), 2) +
              Flat(Oval(size * Vec2(0.44f, 0.56f), 8, gaze), kInk, 3);
  if (look.lashes) eye += Flat({{0.018f, size.y}, {0.056f, size.y * 0.95f}, {0.034f, size.y * 0.3f}}, kInk, 0);
  // The gaze mirrors too, so both pupils lean towards the nose, at x 0.071 and -0.071. The glints
  // must come after the mirror; they land at 0.080 and -0.062, each 0.009 to the same side of its
  // pupil.
  eye.Move({kEyeSpacing, kEyeLevel, 0}).MirrorX();
  // Both glints lie on the same side, as under one light.
  eye += Flat(Oval(Vec2(0.009f), 5), Tint(kWhite).Glowing(), 4)
             .Move({0.009f - kEyeSpacing - gaze.x, kEyeLevel + size.y * 0.36f, 0})
             .Row(2, {2 * (kEyeSpacing + gaze.x), 0, 0});
  return eye.ProjectOnto(skull, -kForward, 0.004f).Bone("Eyes");
}

Shape Brows(const FaceLook& look, const Shape& skull) {
  const float weight = 0.018f * look.browWeight;
  Shape brow = Flat(
      {{-0.04f, -0.004f}, {-0.038f, weight - 0.003f}, {0.012f, weight + 0.003f}, {0.044f, -0.002f}, {0.01f, 0.003f}},
      look.brows, 0);
  // The slant comes before the move, so the brow pivots in place. Taller eyes push it up: an
  // `eyeHeight` of 1.3 adds 0.006, while 1 takes off 0.003.
  brow.Turn({0, 0, look.browSlant}).Move({kEyeSpacing, kBrowLevel + 0.03f * (look.eyeHeight - 1.1f), 0});
  return brow.MirrorX().ProjectOnto(skull, -kForward, 0.008f).Bone("Brows");
}

Shape Lips(const FaceLook& look, const Shape& skull) {
  Shape mouth;
  const Tint teeth = Tint(kWhite).Glowing(0.5f);
  switch (look.mouth) {
    case Mouth::None: break;
    case Mouth::Smirk:
      // Written out in full because the corners differ, 0.02 high on one side and 0.006 on the
      // other. The other mouths give Symmetric one half.
      mouth = Flat({{-0.042f, 0.006f},
                    {0, 0.004f},
                    {0.054f, 0.02f},
                    {0.036f, -0.012f},
                    {0.004f, -0.023f},
                    {-0.026f, -0.015f}},
                   kMouthInside, 0) +
              Flat({{-0.035f, 0.003f},
                    {0, 0.001f},
                    {0.047f, 0.015f},
                    {0.034f, -0.004f},
                    {0.002f, -0.012f},
                    {-0.026f, -0.008f}},
                   teeth, 1);
      break;
    case Mouth::Grin:
      mouth = Flat(Symmetric({{0, 0.006f}, {0.056f, 0.014f}, {0.042f, -0.018f}, {0.018f, -0.033f}}), kMouthInside, 0) +
              Flat(Symmetric({{0, 0.003f}, {0.049f, 0.01f}, {0.04f, -0.008f}, {0, -0.014f}}), teeth, 1);
      break;
    case Mouth::Smile:
      mouth = Flat(Symmetric({{0, 0.004f}, {0.037f, 0.012f}, {0.026f, -0.012f}, {0.01f, -0.022f}}), Rgb(0xB8364F), 0) +
              Flat(Symmetric({{0, 0.001f}, {0.03f, 0.008f}, {0.024f, -0.003f}, {0, -0.008f}}), teeth, 1);
      break;
    case Mouth::Stern:
      mouth = Flat(Symmetric({{0, 0.004f}, {0.022f, 0.002f}, {0.04f, -0.01f}, {0.02f, -0.007f}}), kMouthInside, 0);
      break;
  }
  return mouth.Move({0, kMouthLevel, 0}).ProjectOnto(skull, -kForward, 0.005f).Bone("Mouth");
}

// Red is multiplied by 1 and green and blue by less, so the flush is relative to the skin's own
// colour. An `amount` of 0 changes nothing.
Color Flushed(Color skin, float amount) { return Lerp(skin, skin * Rgb(0xFF7A80), amount); }

std::vector<Path> SkullRings(float jaw) {
  const auto ring = [](float y, float x, float z, float forward, float squareness) {
    return Ring({0, y, forward}, {x, z}, kHeadSides, squareness);
  };
  // The jaw factor fades upwards: squared near the chin, then plain, then its root, then gone, so
  // the upper skull keeps its width for any jaw. With `jaw` at 1.21 the factors are 1.46, 1.21 and
  // 1.1. The first and last rings shrink to points and close the shape.
  return {ring(-0.192f, 0, 0, 0.06f, 0),
          ring(-0.178f, 0.072f * jaw * jaw, 0.078f, 0.052f, 0.1f),
          ring(-0.135f, 0.132f * jaw, 0.132f, 0.026f, 0.12f),
          ring(-0.07f, 0.168f * std::sqrt(jaw), 0.164f, 0.008f, 0.14f),
          ring(0.03f, 0.174f, 0.172f, 0, 0.14f),
          ring(0.105f, 0.15f, 0.15f, 0, 0.08f),
          ring(0.165f, 0.09f, 0.09f, 0, 0),
          ring(kSkullRadii.y, 0, 0, 0, 0)};
}

}  // namespace

Shape Skull(const FaceLook& look) {
  // A face takes some light of its own, so that it stays friendly in the shade.
  Shape skull = Loft(SkullRings(look.jaw)).Paint(Tint(look.skin).Glowing(0.3f)).Smooth().Bone("Head");
  // Rings count from the chin: 5 and up lies above y 0.105 and goes entirely, while from ring 3,
  // at y -0.07, just the back goes.
  if (look.covered) skull.Cut([](const Facet& f) { return f.ring >= 5 || (f.ring >= 3 && f.center.z < -0.09f); });
  return skull;
}

Shape OnFace(const Shape& skull, const Outline& outline, Tint tint, float lift) {
  return PrintOnFront(skull, outline, tint, lift);
}

Shape Head(const FaceLook& look) {
  const Shape skull = Skull(look);
  Shape head = skull;
  head += Ellipsoid(Vec3(0.024f, 0.021f, 0.028f) * look.nose, 6, 4)
              .Paint(Tint(Flushed(look.skin, 0.22f)).Glowing(0.1f))
              .Smooth()
              .Move({0, -0.06f, 0.172f});
  if (look.ears)
    head += Ellipsoid({0.03f, 0.016f, 0.042f}, 7, 2)
                .Paint(Tint(Flushed(look.skin, 0.12f)).Glowing(0.2f))
                .Smooth()
                .Turn({90, 50, 0})
                .Move({0.186f, -0.04f, 0})
                .MirrorX();
  if (look.blush)
    head += OnFace(skull, Oval({0.026f, 0.014f}, 6, {0.102f, -0.082f}), Tint(Flushed(look.skin, 0.45f)).Glowing(0.3f),
                   0.0015f)
                .MirrorX();
  // Binds skull, nose, ears and blush in one go. Mouth, eyes and brows have to be added after it
  // to keep their own bones.
  head.Bone("Head") += Lips(look, skull);
  if (look.eyes) head += Eyes(look, skull) + Brows(look, skull);
  return head;
}

Shape OnNeck(const Physique& body, Color skin, Shape head) {
  Shape neck =
      Rod({0, 1.32f, 0}, {0, 1.45f, 0.005f}, 0.057f * body.arms, 7, Ends::Open).Paint(skin.Shaded(0.85f)).Smooth();
  // The blend from chest to head runs between the rod's two ends, 1.32 and 1.45; change the
  // heights in both places.
  return head.Move(kHeadCenter) + neck.Skin(kUp, {{"Chest", 1.32f}, {"Head", 1.45f}});
}

// The direction is turned on a unit sphere and then stretched. A `down` of 90 at `around` 0 gives
// (0, 0, radii.z), and a negative `down` tips over to the back.
Vec3 OnDome(Vec3 radii, float around, float down) { return radii * (FromEuler({down, around, 0}) * kUp); }

Shape Dome(Vec3 radii, const DomeEdge& edge, int bands, float border) {
  std::vector<Path> rings(bands + 3);
  for (int side = 0; side < kHeadSides; ++side) {
    // Columns stand at 15, 45 and so on up to 345 degrees. Sides 0 and 11 read the same edge
    // value, as do 5 and 6, which makes the dome symmetric.
    const float around = 360 * (side + 0.5f) / kHeadSides, end = edge[std::min(side, kHeadSides - 1 - side)];
    // With an edge of 63, a border of 7 and 4 bands, the rings lie at 0, 14, 28, 42 and 56
    // degrees. `bands` must be above zero.
    for (int ring = 0; ring <= bands; ++ring)
      rings[ring].push_back(OnDome(radii, around, (end - border) * ring / bands));
    rings[bands + 1].push_back(OnDome(radii, around, end));
    rings[bands + 2].push_back(OnDome(radii * 0.7f, around, end));
  }
  return Loft(rings, Ends::Open).Smooth().Bone("Head");
}

Shape Stripe(Vec3 radii, float left, float right, float front, float back, int steps) {
  Shape stripe;
  for (int i = 0; i <= steps; ++i) {
    int last = 0;
    for (const float x : {left, right}) {
      // A slice through the ellipsoid at a fixed x is a smaller ellipse: at x 0.05 on a radius of
      // 0.218 the factor is 0.973. An x beyond the radius would give the root of a negative
      // number.
      const float shrink = std::sqrt(1 - x * x / (radii.x * radii.x));
      last = stripe.AddPoint(OnDome(radii * shrink + 0.005f, 0, Mix(back, front, static_cast<float>(i) / steps)) +
                             kRight * x);
    }
    // Joins this pair of points to the previous pair. The order of corners sets which way the face
    // looks, so `left` must be the smaller x.
    if (i > 0) stripe.AddFace(last - 3, last - 1, last, last - 2, i - 1);
  }
  return stripe.Smooth();
}

Shape Lock(Vec3 root, Vec3 bend, Vec3 tip, float width, float thickness) {
  const auto section = [thickness](Vec3 at, Vec3 along, Vec3 outwards, float half) -> Path {
    // If the lock grows straight out from the head, the cross product is zero and kRight stands
    // in.
    const Vec3 across = Normalized(Cross(along, outwards), kRight), out = Normalized(Cross(across, along));
    return {at + across * half, at + out * (half * thickness), at - across * half, at - out * (half * thickness)};
  };
  const Vec3 outwards = Normalized(root);
  // The tip is repeated four times to match the four points of each section. `width` is measured
  // from the middle, so the bend is twice as wide.
  return Loft(
      {section(root, tip - root, outwards, width * 0.75f), section(bend, tip - root, outwards, width), Path(4, tip)},
      Ends::Open);
}

Shape Beard(const FaceLook& look, float length) {
  std::vector<Path> rings;
  const float wide = std::sqrt(look.jaw);
  // From the right ear to the chin: the upper edge on the face, and the outermost point below it.
  const std::pair<Vec3, Vec3> half[] = {
      {{0.176f, 0.02f, 0.03f}, {0.182f, -0.02f, 0.012f}},
      {{0.158f * wide, -0.075f, 0.085f}, {0.182f * wide, -0.125f - length * 0.2f, 0.06f}},
      {{0.1f * wide, -0.115f, 0.142f}, {0.124f * wide, -0.175f - length * 0.6f, 0.142f}},
      {{0.04f, -0.148f, 0.15f}, {0.044f, -0.195f - length, 0.178f}}};
  for (int i = 0; i < 8; ++i) {
    // Columns 4 to 7 reuse 3 to 0 with x turned over. `length` counts fully at the chin, by 0.6
    // and 0.2 further out, and not at all by the ear.
    const auto& [edge, bulge] = half[std::min(i, 7 - i)];
    const Vec3 side(i < 4 ? 1 : -1, 1, 1), under(bulge.x * 0.62f, bulge.y - 0.03f, bulge.z * 0.4f - 0.02f);
    rings.push_back({edge * side, bulge * side, under * side, edge * side * 0.6f});
  }
  return Loft(rings, Ends::Open).Cut([](const Facet& f) { return f.side >= 2; }).Smooth().Bone("Head");
}

Shape Moustache(float width, float droop) {
  return Lock({0, -0.086f, 0.182f}, {width * 0.5f, -0.09f, 0.178f}, {width, -0.09f - droop, 0.15f}, 0.02f, 0.8f)
      .Smooth()
      .MirrorX()
      .Bone("Head");
}

Shape Goggles(Tint rim, std::optional<Tint> lens) {
  const Outline outline =
      Symmetric({{0, 0.064f}, {0.08f, 0.066f}, {0.146f, 0.044f}, {0.146f, -0.045f}, {0.08f, -0.076f}, {0, -0.044f}});
  // Bends the flat goggles around the face, 0.066 back at x 0.146. It is applied last, so that
  // rim, glass and glare bend together.
  const auto wrap = [](Vec3 p) { return Vec3(p.x, p.y, p.z + 0.196f - 3.1f * p.x * p.x); };
  std::vector<Path> rings(3);
  for (const Vec2& point : outline) {
    rings[0].emplace_back(point * Vec2(1.13f, 1.2f), -0.045f);
    rings[1].emplace_back(point * Vec2(1.08f, 1.16f), 0.004f);
    rings[2].emplace_back(point * Vec2(0.96f, 0.92f), 0.002f);
  }
  Shape goggles = Loft(rings, Ends::Open).Paint(rim);
  if (lens) {
    // Each half has two panels because the warp moves points: the extra ones at x 0.08 let the
    // glass follow the curve.
    Shape glass = Polygon({outline[0], outline[1], outline[4], outline[5]}) +
                  Polygon({outline[1], outline[2], outline[3], outline[4]});
    goggles += glass.Paint(lens->Glowing(0.6f)).MirrorX().ShadeUpwards(-0.07f, 0.06f, 0.45f);
    goggles += Flat({{0.012f, -0.03f}, {0.03f, -0.04f}, {0.076f, 0.056f}, {0.052f, 0.056f}}, Tint(kWhite).Glowing(), 2);
  }
  return goggles.Warp(wrap).Bone("Head");
}

Shape Headband(Vec3 radii, float low, float high) {
  const auto ring = [&radii](float y) {
    return Ring({0, y, 0}, Vec2(radii.x, radii.z) * std::sqrt(1 - y * y / (radii.y * radii.y)) + 0.006f, kHeadSides);
  };
  return Loft({ring(low), ring(high)}, Ends::Open).Smooth().Bone("Head");
}

}  // namespace content
