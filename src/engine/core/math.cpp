/*
 * Vector, angle and rotation helpers on top of glm. Angles are degrees on the outside and become
 * radians only for the calls beneath. Directions too short to normalise fall back on a given axis
 * instead of dividing by zero.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace engine {

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  // With a step of 2 over a distance of 8, Mix goes a quarter of the way. The test for 0 prevents
  // a division by zero when maxStep is negative.
  return distance <= maxStep || distance == 0 ? to : Mix(from, to, maxStep / distance);
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Repeat(-30, 360) gives 330. Rounding can lift a tiny negative value to `length` itself, which
  // becomes 0 here to keep the result below `length`.
  return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  // Takes the shorter way round: 350 to 10 gives 20, and 10 to 350 gives -20.
  return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

Vec3 Normalized(Vec3 v, Vec3 fallback) {
  const float length = Length(v);
  return length > 1e-9f ? v / length : fallback;
}

// atan2 needs no unit vectors and stays accurate near 0 and 180 degrees, where an arc cosine loses
// precision.
float AngleBetween(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b))); }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsFinite(Quat q) { return IsFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w); }

Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  // Runs from b at t = 0 to c at t = 1; a and d only shape the bend.
  return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(Radians(degrees), Normalized(axis, kUp)); }

Quat FromEuler(Vec3 degrees) {
  // The rightmost factor acts first: roll, then pitch, then yaw. ToEuler relies on this order.
  return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
         glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  const float pitch = std::atan2(-axes[2].y, level);
  // Looking straight up or down, yaw and roll turn about the same axis: call all of it yaw.
  const bool vertical = level < 1e-4f;
  const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
  const float roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
  return {Repeat(Degrees(pitch), 360), Repeat(Degrees(yaw), 360), Repeat(Degrees(roll), 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward, kForward);
  // If `up` runs along z the cross product vanishes, so kUp is tried next and then kRight.
  const Vec3 x = Normalized(Cross(up, z), Normalized(Cross(kUp, z), kRight));
  return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from, kForward);
  const Vec3 b = Normalized(to, a);
  const float cosine = Dot(a, b);
  // For opposite directions the quaternion below shrinks towards zero, so any perpendicular axis
  // serves for a half turn.
  if (cosine < -0.99999f) return AngleAxis(180, Normalized(Cross(a, kRight), kUp));
  return Normalized(Quat(1 + cosine, Cross(a, b)));
}

Quat Slerp(Quat from, Quat to, float t) { return Normalized(glm::slerp(from, to, Clamp01(t))); }

Quat Normalized(Quat q) { return glm::normalize(q); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling the columns makes scale act first, then rotation, then translation.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Mat4 Inverse(const Mat4& matrix) { return glm::inverse(matrix); }

}  // namespace engine
