// The builds of the three riders, and their skeleton. All have the same joints but for the width of the shoulders and
// hips, so that one clip serves them all.
#pragma once

#include <array>
#include <string_view>

#include "engine/animation/skeleton.h"
#include "engine/core/color.h"

namespace content {

enum class Person { Rudoz, Devito, Marie };

struct Physique {
  Person person;
  std::string_view name;
  // What the names of casual parts start with.
  std::string_view code;
  std::string_view startingScheme;
  int bodyId;
  Color skin;
  // How far the joints lie from the middle.
  float shoulder, hip;
  // Half the width and depth of the trunk.
  Vec2 seat, waist, chest;
  // How far the waist and the chest stand out in front.
  float belly, bust;
  // Factors on thickness.
  float arms, legs;
};

const std::array<Physique, 3>& Physiques();
// Rudoz for an id that is no rider's.
const Physique& PhysiqueOf(int bodyId);
inline const Physique& PhysiqueOf(Person person) { return Physiques()[static_cast<std::size_t>(person)]; }

// Heads are modelled around the origin and then moved here.
inline constexpr Vec3 kHeadCenter{0, 1.565f, 0.015f};
// Heights on a head.
inline constexpr float kEyeLevel = -0.018f, kBrowLevel = 0.052f, kMouthLevel = -0.108f;
// In a right hand's own space, where the fingers point down and the palm faces -x.
inline constexpr Vec3 kKnuckles{0, -0.088f, 0}, kPalmHold{-0.042f, -0.088f, 0};
inline constexpr float kAnkleHeight = 0.1f;

Skeleton PersonSkeleton(const Physique& physique);

}  // namespace content
