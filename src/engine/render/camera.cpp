/*
 * Converts between the world and pixels, fits the view to a box and builds the matrices.
 * HalfExtent is the measure that projection, rays and framing share, which keeps them in
 * agreement. What it measures depends on orthographicSize, so its users branch on that as well.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// With a near plane any closer, a 24-bit depth buffer cannot tell distant surfaces apart.
constexpr float kLargestDepthRatio = 10000;
constexpr float kNarrowestView = 0.1f, kWidestView = 170;

float AspectOf(const Rect& rect) { return rect.IsEmpty() ? 1 : rect.Size().x / rect.Size().y; }

}  // namespace

Camera* Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : AllShown()) {
    // On equal depth the first one listed stays.
    if (!camera->target && (!main || camera->depth < main->depth)) main = camera;
  }
  return main;
}

bool Camera::Sees(const Node& node) const {
  return (layerMask >> node.layer & 1) && (!subject || node.IsWithin(*subject));
}

Rect Camera::PixelRect() const {
  const Vec2 size = target ? Vec2(target->Width(), target->Height()) : ScreenSize();
  // The viewport counts from the bottom and pixels from the top, so a viewport y of 0..0.5 on 720
  // pixels gives 360..720.
  return {Vec2(viewport.min.x, 1 - viewport.max.y) * size, Vec2(viewport.max.x, 1 - viewport.min.y) * size};
}

Vec2 Camera::HalfExtent(float aspect) const {
  const float halfAngle = Radians(std::clamp(fieldOfView, kNarrowestView, kWidestView)) / 2;
  return Vec2(aspect, 1) * (orthographicSize > 0 ? orthographicSize : std::tan(halfAngle));
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Rect rect = PixelRect();
  const Vec3 seen = Inverse(GetNode().Rotation()) * (point - GetNode().Position());
  // Taking z without its sign keeps points behind the camera from being mirrored; the floor avoids
  // dividing by zero beside it.
  const float spread = orthographicSize > 0 ? 1 : std::max(std::abs(seen.z), 1e-6f);
  const Vec2 offset = Vec2(seen.x, -seen.y) / (HalfExtent(AspectOf(rect)) * spread);
  return {rect.Center() + offset * rect.Size() * 0.5f, seen.z};
}

Ray Camera::ScreenRay(Vec2 pixel) const {
  const Rect rect = PixelRect();
  const Node& node = GetNode();
  const Vec2 offset = (pixel - rect.Center()) / (rect.Size() * 0.5f) * HalfExtent(AspectOf(rect));
  // Pixel y grows downwards, hence the minus.
  const Vec3 across = node.Right() * offset.x - node.Up() * offset.y;
  if (orthographicSize > 0) return {node.Position() + across, node.Forward()};
  return {node.Position(), Normalized(node.Forward() + across)};
}

void Camera::Frame(const Bounds& bounds, float aspect, float margin) {
  if (bounds.IsEmpty()) return;
  Node& node = GetNode();
  const Vec2 extent = HalfExtent(aspect);
  float distance = 0, mostFilled = 0;
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the sides: 5 is the corner at high x, low y and high z, relative to the
    // box's centre and in the camera's axes.
    const Vec3 corner = Inverse(node.Rotation()) * (bounds.Size() * (Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f));
    const float filled = margin * std::max(std::abs(corner.x) / extent.x, std::abs(corner.y) / extent.y);
    mostFilled = std::max(mostFilled, filled);
    // A corner fits once its depth, distance + corner.z, reaches `filled`. With margin 1 and a
    // half extent of 0.5, a corner 2 m aside needs 4 m, or a distance of 5 if it is 1 m nearer
    // than the centre.
    distance = std::max(distance, filled - corner.z);
  }
  const float diagonal = Length(bounds.Size());
  if (orthographicSize > 0) {
    // The extent already holds the old size, so a box that fills half the view halves it.
    orthographicSize *= mostFilled;
    distance = diagonal;
  }
  node.SetPosition(bounds.Center() - node.Forward() * distance);
  // The second term takes over when the camera is about a diagonal or less from the centre, where
  // the first nears zero or turns negative.
  nearClip = std::max(distance - diagonal, distance / 20);
  farClip = (distance + diagonal) * 4;
}

Mat4 Camera::ViewMatrix() const { return Inverse(Compose(GetNode().Position(), GetNode().Rotation())); }

Mat4 Camera::ProjectionMatrix(float aspect) const {
  const Vec2 half = HalfExtent(aspect);
  if (orthographicSize > 0) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  // With the default farClip of 2000 this raises near from 0.1 to 0.2.
  const float near = std::max(nearClip, farClip / kLargestDepthRatio);
  return glm::frustumLH_NO(-half.x * near, half.x * near, -half.y * near, half.y * near, near, farClip);
}

}  // namespace engine
