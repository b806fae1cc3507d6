// Vectors, rotations and small numeric helpers. Space is left-handed with y up and z forward; angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/namespaces.h"

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Blends from `a` to `b`; `t` is not clamped.
template <class T>
constexpr T Mix(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}
// Blends from `a` to `b`; `t` is clamped to 0..1.
constexpr float Lerp(float a, float b, float t) { return Mix(a, b, Clamp01(t)); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return Mix(a, b, Clamp01(t)); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Mix(a, b, Clamp01(t)); }
// Where `value` lies between `a` and `b`, clamped to 0..1.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }
constexpr float SmoothStep(float from, float to, float value) {
  const float t = InverseLerp(from, to, value);
  return t * t * (3 - 2 * t);
}
constexpr float MoveTowards(float from, float to, float maxStep) {
  return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// Wraps `value` into 0..length, `length` excluded.
float Repeat(float value, float length);
// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
// The unit vector along `v`, or `fallback` when `v` has no direction.
Vec3 Normalized(Vec3 v, Vec3 fallback = Vec3(0));
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 unitNormal) { return v - unitNormal * Dot(v, unitNormal); }
float AngleBetween(Vec3 a, Vec3 b);
bool IsFinite(Vec3 v);
bool IsFinite(Quat q);
// The point at `t` between `b` and `c` on the smooth curve through all four points.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t);

Quat AngleAxis(float degrees, Vec3 axis);
// Rolls about z, then pitches about x (positive lowers the nose), then yaws about y (positive turns right).
Quat FromEuler(Vec3 degrees);
// The inverse of FromEuler, each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
// Turns the shortest way; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
inline Quat Inverse(Quat unit) { return {unit.w, -unit.x, -unit.y, -unit.z}; }
Quat Normalized(Quat q);

// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3(1));
Mat4 Inverse(const Mat4& matrix);
inline Vec3 TransformPoint(const Mat4& m, Vec3 p) { return Vec3(m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3]); }
inline Vec3 TransformVector(const Mat4& m, Vec3 v) { return Vec3(m[0] * v.x + m[1] * v.y + m[2] * v.z); }

}  // namespace engine
