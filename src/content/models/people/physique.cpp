/*
 * Keeps one fixed table of the riders' builds and turns a build into bones. The table is made on
 * first use and handed out by reference, and the lookups by id and by Person both end in it. The
 * skeleton takes just the shoulder and hip widths from a build; the sizes of trunk and limbs do
 * not move its joints.
 */
#include "content/models/people/physique.h"

namespace content {

// The entries must stay in the order of Person, because PhysiqueOf(Person) uses the enum value as
// an index. Values are given by position, so a field added to the middle of Physique shifts those
// after it here.
const std::array<Physique, 3>& Physiques() {
  static const std::array<Physique, 3> physiques{{
      {Person::Rudoz,
       "Rudoz",
       "st",
       "Ember",
       21010001,
       Rgb(0xF6BE94),
       0.2f,
       0.088f,
       {0.165f, 0.115f},
       {0.15f, 0.108f},
       {0.185f, 0.128f},
       0,
       0.008f,
       1.04f,
       1},
      {Person::Devito,
       "Devito",
       "de",
       "Moss",
       21010002,
       Rgb(0xB4764C),
       0.255f,
       0.11f,
       {0.215f, 0.15f},
       {0.235f, 0.185f},
       {0.235f, 0.17f},
       0.035f,
       0.02f,
       1.32f,
       1.2f},
      {Person::Marie,
       "Marie",
       "ma",
       "Blossom",
       21020001,
       Rgb(0xFFD3B5),
       0.165f,
       0.086f,
       {0.162f, 0.112f},
       {0.112f, 0.086f},
       {0.145f, 0.116f},
       0,
       0.022f,
       0.84f,
       0.92f},
  }};
  return physiques;
}

const Physique& PhysiqueOf(int bodyId) {
  for (const Physique& physique : Physiques()) {
    if (physique.bodyId == bodyId) return physique;
  }
  return Physiques()[0];
}

Skeleton PersonSkeleton(const Physique& physique) {
  Skeleton bones;
  bones.Add("Root", "", {0, 0, 0});
  bones.Add("Spin", "Root", {0, 0.86f, 0});
  bones.Add("Hips", "Spin", {0, 0.86f, 0});
  bones.Add("Spine", "Hips", {0, 0.96f, 0});
  bones.Add("Chest", "Spine", {0, 1.11f, 0});
  bones.Add("Neck", "Chest", {0, 1.32f, 0});
  bones.Add("Head", "Neck", {0, 1.41f, 0});
  bones.Add("Eyes", "Head", kHeadCenter + Vec3(0, kEyeLevel, 0.16f));
  bones.Add("Brows", "Head", kHeadCenter + Vec3(0, kBrowLevel, 0.16f));
  bones.Add("Mouth", "Head", kHeadCenter + Vec3(0, kMouthLevel, 0.16f));
  bones.Add("Tail", "Head", kHeadCenter + Vec3(0, 0, -0.2f));

  const Vec3 shoulder(physique.shoulder, 1.255f, 0), spread(0, 0, 14);
  // Joints are placed in the model's space, so offsets along a straight hanging arm are first
  // turned by the 14 degrees of spread. Rudoz's wrist, 0.49 down from a shoulder at x = 0.2, lands
  // near x = 0.2 + 0.119 = 0.319 and y = 1.255 - 0.475 = 0.78.
  const auto alongArm = [&](Vec3 offset) { return shoulder + FromEuler(spread) * offset; };
  const Vec3 wrist(0, -0.49f, 0);
  bones.AddPair("ArmR", "Chest", shoulder, spread);
  bones.AddPair("ForearmR", "ArmR", alongArm({0, -0.255f, -0.012f}), spread);
  bones.AddPair("HandR", "ForearmR", alongArm(wrist), spread, true);
  bones.AddPair("FingersR", "HandR", alongArm(wrist + kKnuckles), spread);
  bones.AddPair("HoldR", "HandR", alongArm(wrist + kPalmHold), spread);

  bones.AddPair("ThighR", "Hips", {physique.hip, 0.82f, 0});
  bones.AddPair("ShinR", "ThighR", {physique.hip + 0.015f, 0.46f, 0.015f});
  bones.AddPair("FootR", "ShinR", {physique.hip + 0.03f, kAnkleHeight, 0}, Vec3(0), true);
  return bones;
}

}  // namespace content
