// Heads and faces, and the pieces that hair and hats are made of. All lie around the middle of the head, looking along
// +z, until OnNeck puts them on a body.
#pragma once

#include "content/models/people/body.h"

namespace content {

enum class Mouth { None, Smirk, Grin, Smile, Stern };

struct FaceLook {
  Color skin;
  Color brows;
  Color iris;
  Mouth mouth = Mouth::Smile;
  // Factors on an ordinary face.
  float jaw = 1, nose = 1, eyeHeight = 1, browWeight = 1;
  // Degrees; above zero looks determined, below it friendly.
  float browSlant = 0;
  bool lashes = false;
  bool blush = false;
  bool eyes = true;
  bool ears = true;
  // Leaves out the top and back, for a head under a helmet.
  bool covered = false;
};

inline constexpr Vec3 kSkullRadii{0.18f, 0.192f, 0.178f};
inline constexpr Vec3 kHairRadii = kSkullRadii + 0.018f;
inline constexpr Vec3 kHelmetRadii{0.218f, 0.238f, 0.228f};
inline constexpr int kHeadSides = 12;

Shape Skull(const FaceLook& look);
// The skull with all its features.
Shape Head(const FaceLook& look);
// A flat mark on the face: freckles, a mask.
Shape OnFace(const Shape& skull, const Outline& outline, Tint tint, float lift = 0.004f);
Shape OnNeck(const Physique& body, Color skin, Shape head);

// A point on an ellipsoid: `around` degrees from the front to the right, `down` degrees from the top.
Vec3 OnDome(Vec3 radii, float around, float down);
// The same on the hair, `out` further from the head: where locks and tufts take root.
inline Vec3 Scalp(float around, float down, float out = 0) { return OnDome(kHairRadii + out, around, down); }
// How many degrees down from the top a dome reaches, from the front to the back.
using DomeEdge = std::array<float, kHeadSides / 2>;
// Rings count from the top. Ring `bands` is a narrow border and the last one turns in towards the head.
Shape Dome(Vec3 radii, const DomeEdge& edge, int bands = 4, float border = 7);
// A flat stripe over the top of a dome, between two angles from the top; behind it they are negative.
Shape Stripe(Vec3 radii, float left, float right, float front, float back, int steps = 10);
// A tuft that swells from `root` to `bend` and ends in a point, lying flat against the head.
Shape Lock(Vec3 root, Vec3 bend, Vec3 tip, float width, float thickness = 0.5f);
// A band around the jaw, from ear to ear, that hangs `length` below the chin.
Shape Beard(const FaceLook& look, float length);
Shape Moustache(float width, float droop);
// A rim around both eyes, with a lens if it has a tint.
Shape Goggles(Tint rim, std::optional<Tint> lens);
// A level band around a dome.
Shape Headband(Vec3 radii, float low, float high);

}  // namespace content
