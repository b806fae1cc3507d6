// Draws the current run. RunWide<Renderer>() may be used without a window for its settings and signals; whatever draws
// needs a Window that outlives the run.
#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/render/image.h"

namespace engine {

class Camera;

struct DrawStats {
  int triangles = 0;
  int draws = 0;
};

class Renderer {
 public:
  static constexpr int kBestQuality = 2;

  Renderer();
  ~Renderer();

  // 0 is the fastest. 1 sees further and, on a graphics card, smooths edges. 2 sees further still, always smooths, and
  // has real shadows.
  int quality = 1;
  // Set by the interface before each picture: the cameras below it need not draw when nothing of them would show.
  bool interfaceHidesWorld = false;
  // Of the last picture.
  DrawStats stats;
  // Raised before anything of a picture is drawn, so a subscriber may still take photographs.
  Signal<> onBeforePicture;
  // The interface draws here, and adds to `stats`: onto the whole screen, with no depth test or culling, blending
  // premultiplied colours. It may leave any other state behind.
  Signal<> onOverlay;

  // One picture of ScreenSize(): cameras with targets, the other cameras, the interface, the cameras over it.
  void Draw();
  // Draws a picture and reads it back.
  Image Screenshot();
  // What one camera sees, shown or not, with smooth edges and straight alpha.
  Image Photograph(const Camera& camera, int width, int height);
  // Uploads all shown meshes now, so that none causes a hitch when it comes into view. Does nothing in a run that
  // has never drawn.
  void WarmUp();

 private:
  class Device;

  Device& GetDevice();

  std::unique_ptr<Device> device;
};

}  // namespace engine
