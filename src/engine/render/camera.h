// A view of the scene from a node, looking along its forward axis: onto the screen, or into a texture.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/shapes.h"
#include "engine/render/atmosphere.h"
#include "engine/render/listed.h"

namespace engine {

class Texture;

// What is behind everything: the atmosphere's sky, `backColor`, or what earlier cameras drew.
enum class Backdrop { Sky, Color, Keep };

inline constexpr std::uint32_t kEveryLayer = ~0u;

class Camera : public Listed<Camera> {
 public:
  // Cameras of this depth or more draw over the interface.
  static constexpr int kOverInterface = 100;

  // The shown camera of least depth that draws onto the screen, or null.
  static Camera* Main();

  // From bottom to top, in degrees.
  float fieldOfView = 45;
  // Above 0 the view is orthographic, and this is half its height in metres.
  float orthographicSize = 0;
  float nearClip = 0.1f;
  float farClip = 2000;
  // Bit n set: nodes on layer n are seen.
  std::uint32_t layerMask = kEveryLayer;
  // When set, only this node and what is below it is seen.
  Handle<Node> subject;
  // In 0..1 of the screen or texture, from the bottom left.
  Rect viewport{{0, 0}, {1, 1}};
  // Lower ones draw first; those with a target before all others.
  int depth = 0;
  Backdrop backdrop = Backdrop::Sky;
  Color backColor = kClear;
  // Takes the place of the scene's atmosphere.
  std::optional<Lighting> lighting;
  // Drawn into in place of the screen, anew for every picture while the camera is shown.
  std::shared_ptr<Texture> target;

  bool Sees(const Node& node) const;
  // In pixels of the screen or texture, from its top left like touches.
  Rect PixelRect() const;
  // x and y in those pixels; z is the distance ahead of the camera, negative behind it.
  Vec3 WorldToScreen(Vec3 point) const;
  Ray ScreenRay(Vec2 pixel) const;

  // Keeps its rotation and moves (or, if orthographic, zooms) so that the box just fits a view of that shape.
  void Frame(const Bounds& bounds, float aspect, float margin = 1.05f);

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;

 private:
  // Half the view's width and height: in metres if orthographic, else one metre ahead.
  Vec2 HalfExtent(float aspect) const;
};

}  // namespace engine
