/*
 * Builds the garment surfaces and places things on them. Trunk, Arm and Leg turn each band into a
 * ring around the body, sized by interpolating a profile of the build; Banded lofts the rings and
 * colours the gaps, and the result is tied to bones. LimbForm holds the joints, rotation and radii
 * of one limb, so that a surface and a thing carried onto it follow the same line and the same
 * bones.
 */
#include "content/models/people/body.h"

namespace content {
namespace {

// A value that changes along the body, given at rising places.
template <class T>
T Along(const std::vector<std::pair<float, T>>& profile, float at) {
  // Needs at least two entries. Places beyond either end use the outermost pair. An arm at 0.75
  // lies between 0.057 at 0.5 and 0.048 at 1, which gives 0.0525.
  std::size_t upper = 1;
  while (upper + 1 < profile.size() && profile[upper].first < at) ++upper;
  const auto& [from, low] = profile[upper - 1];
  const auto& [to, high] = profile[upper];
  return Mix(low, high, InverseLerp(from, to, at));
}

Shape Banded(const std::vector<Path>& rings, const Bands& bands) {
  Shape shape = Loft(rings, Ends::Open);
  // Band i colours the gap between rings i and i + 1, so the last band only says where the surface
  // ends and its tint is unused.
  for (int i = 0; i + 1 < std::ssize(bands); ++i) shape.PaintRings(i, i, bands[i].tint);
  return shape.Smooth();
}

struct LimbForm {
  std::array<std::string, 3> bones;
  std::array<Vec3, 3> joints;
  Quat rotation;
  std::vector<std::pair<float, float>> radii;
  float thickness;

  LimbForm(const Physique& body, std::array<std::string, 3> names, float thickness,
           std::vector<std::pair<float, float>> radii)
      : bones(std::move(names)), radii(std::move(radii)), thickness(thickness) {
    const Skeleton skeleton = PersonSkeleton(body);
    // `names` has been moved from by now, so the member is read. The third bone only marks the end
    // of the limb; Skinned doesn't tie anything to it.
    for (int i = 0; i < 3; ++i) joints[i] = skeleton.PositionOf(bones[i]);
    rotation = skeleton.Bones()[skeleton.IndexOf(bones[0])].rotation;
  }

  Vec3 Center(float at) const { return at < 1 ? Mix(joints[0], joints[1], at) : Mix(joints[1], joints[2], at - 1); }
  // Wrists and ankles differ less between builds than the rest, so that hands and shoes fit.
  float Radius(float at) const { return Along(radii, at) * Mix(thickness, 1.0f, 0.6f * InverseLerp(1.4f, 2, at)); }

  Shape Skinned(Shape shape) const {
    const Vec3 down = rotation * -kUp;
    return shape.Skin(down, {{bones[0], Dot(Center(0.82f), down)}, {bones[1], Dot(Center(1.18f), down)}});
  }
  Shape Surface(const Bands& bands) const {
    std::vector<Path> rings;
    for (const Band& band : bands) {
      // A radius of 0 stays 0 whatever `offSkin` says. That keeps the top of an arm closed, as the
      // loft adds no cap.
      const float radius = Radius(band.at) > 0 ? Radius(band.at) + band.offSkin : 0;
      for (Vec3& point : rings.emplace_back(Ring(Vec3(0), Vec2(radius), kLimbSides)))
        point = Center(band.at) + rotation * point;
    }
    return Skinned(Banded(rings, bands));
  }
  // Pushes the thing out to the skin, turns it around the limb and only then takes it to its
  // place. The radius is that of the bare limb, without a garment's `offSkin`.
  Shape Carry(float at, float around, Shape thing) const {
    return Skinned(thing.Move({0, 0, Radius(at)}).Turn({0, around, 0}).Transform(Compose(Center(at), rotation)));
  }
};

LimbForm ArmForm(const Physique& body) {
  return {body,
          {"ArmR", "ForearmR", "HandR"},
          body.arms,
          {{kShoulderTop, 0},
           {-0.15f, 0.034f},
           {-0.03f, 0.056f},
           {0.18f, 0.064f},
           {0.5f, 0.057f},
           {1, 0.048f},
           {1.3f, 0.052f},
           {2, 0.037f}}};
}

LimbForm LegForm(const Physique& body) {
  return {body,
          {"ThighR", "ShinR", "FootR"},
          body.legs,
          {{-0.2f, 0.04f}, {0.05f, 0.086f}, {0.45f, 0.082f}, {1, 0.062f}, {1.35f, 0.066f}, {2, 0.042f}}};
}

// The hips, the waist and the chest each take over the trunk as it rises.
Shape& SkinToTrunk(Shape& shape) { return shape.Skin(kUp, {{"Hips", 0.9f}, {"Spine", 1.02f}, {"Chest", 1.17f}}); }

}  // namespace

Shape Trunk(const Physique& body, const Bands& bands) {
  // Half width, half depth, and how far forward the middle lies.
  const std::vector<std::pair<float, Vec3>> profile = {
      {0.73f, {0, 0, 0}},
      {0.77f, Vec3(body.seat * Vec2(0.9f, 0.78f), -0.012f)},
      {0.86f, Vec3(body.seat, body.belly * 0.3f - 0.006f)},
      {1.0f, Vec3(body.waist, body.belly)},
      {1.16f, Vec3(body.chest, body.bust)},
      {1.26f, {body.shoulder + 0.012f, body.chest.y * 0.84f, 0}},
      {1.315f, {body.shoulder * 0.84f, body.chest.y * 0.58f, -0.004f}},
      {kCollarHeight, {0.062f * body.arms, 0.058f * body.arms, 0}},
  };
  std::vector<Path> rings;
  for (const Band& band : bands) {
    // At 0.93, halfway from 0.86 to 1.0, this is the mean of the seat and the waist.
    const Vec3 form = Along(profile, band.at);
    rings.push_back(Ring({0, band.at, form.z}, Vec2(form) + band.offSkin, kTrunkSides, 0.12f));
  }
  Shape shape = Banded(rings, bands);
  return SkinToTrunk(shape);
}

Shape Arm(const Physique& body, const Bands& bands) { return ArmForm(body).Surface(bands); }

Shape Leg(const Physique& body, const Bands& bands) {
  // The hips take a share that grows with height between 0.76 and 0.88, so that the top of the leg
  // goes along with the trunk. OnLeg has no such pull.
  return LegForm(body).Surface(bands).Pull("Hips", [](Vec3 p) { return InverseLerp(0.76f, 0.88f, p.y); });
}

Shape OnArm(const Physique& body, float at, float around, Shape thing) {
  return ArmForm(body).Carry(at, around, std::move(thing));
}

Shape OnLeg(const Physique& body, float at, float around, Shape thing) {
  return LegForm(body).Carry(at, around, std::move(thing));
}

Shape AtBone(const Physique& body, const std::string& bone, Shape thing) {
  // This only places the thing; it doesn't tie it to the bone.
  return thing.Transform(PersonSkeleton(body).RestMatrix(bone));
}

Shape PrintOnFront(const Shape& garment, const Outline& outline, Tint tint, float lift) {
  return garment.Print(Polygon(outline).Paint(tint), lift);
}

Shape PrintOnBack(const Shape& garment, const Outline& outline, Tint tint, float lift) {
  // A copy is turned so that its back faces +z, and the result is turned back. The outline
  // therefore reads the right way round from behind.
  return PrintOnFront(Shape(garment).Turn({0, 180, 0}), outline, tint, lift).Turn({0, 180, 0});
}

Outline Symmetric(Outline half) {
  // `i` counts down from the old size, so added points aren't visited again. Points on the middle
  // line aren't doubled: {0, 0}, {1, 1}, {0, 2} gains only {-1, 1}.
  for (std::size_t i = half.size(); i-- > 0;) {
    if (half[i].x != 0) half.push_back(half[i] * Vec2(-1, 1));
  }
  return half;
}

Shape Cup(Vec2 radii, float height, int sides) {
  // Scaling comes after the turn, so that `height` acts along z. With a height of 0.02 the rim
  // lies at -0.012, behind the origin, and the top at 0.02.
  return Lathe({{1, -0.6f}, {0.74f, 0.72f}, {0, 1}}, sides, Ends::Open).Turn({90, 0, 0}).Scale(Vec3(radii, height));
}

}  // namespace content
