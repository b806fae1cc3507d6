// The skinned surfaces that all clothes are cut from. A garment lists bands along the body; each band says where it
// starts, how far it stands off the skin there and what colour runs from there to the next. Limbs are the right ones.
#pragma once

#include "content/models/color_schemes.h"
#include "content/models/kit/solids.h"
#include "content/models/people/physique.h"

namespace content {

struct Band {
  float at;
  float offSkin;
  Tint tint = kWhite;
};
using Bands = std::vector<Band>;

inline constexpr int kTrunkSides = 10, kLimbSides = 8;

inline constexpr float kCollarHeight = 1.345f;
// Where an arm starts, above the shoulder joint.
inline constexpr float kShoulderTop = -0.2f;

// `at` is the height.
Shape Trunk(const Physique& body, const Bands& bands);
// `at` runs from 0 at the shoulder or hip over 1 at the elbow or knee to 2 at the wrist or ankle.
Shape Arm(const Physique& body, const Bands& bands);
Shape Leg(const Physique& body, const Bands& bands);

// Takes a thing that is modelled around the origin onto the skin of a limb, at `at` and `around` degrees from the
// front towards the outside, with its +z pointing away from the limb.
Shape OnArm(const Physique& body, float at, float around, Shape thing);
Shape OnLeg(const Physique& body, float at, float around, Shape thing);

// Takes a thing from a bone's own space to the model's.
Shape AtBone(const Physique& body, const std::string& bone, Shape thing);

// A flat print on the front or back of a garment.
Shape PrintOnFront(const Shape& garment, const Outline& outline, Tint tint, float lift = 0.004f);
Shape PrintOnBack(const Shape& garment, const Outline& outline, Tint tint, float lift = 0.004f);
// Completes the right half of an outline that starts and ends on the middle line.
Outline Symmetric(Outline half);

// A low dome that faces +z: a pad, a plate, a patch.
Shape Cup(Vec2 radii, float height, int sides = 6);

}  // namespace content
