/*
 * Draws one picture through OpenGL: cameras with a target first, then the world, the interface and
 * the cameras above it. Device holds the graphics objects and is made by the first call that
 * draws, which is why settings and signals work without a context. World views pass through a
 * multisampled canvas when the quality asks for it, while targets and photographs share a side
 * canvas. All painting adds to the one set of stats.
 */
#include "engine/render/renderer.h"

#include "engine/render/internal/view_painter.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kSamples = 4;
constexpr GLuint kScreen = 0;

void Clear(const Surface& surface, Color color) {
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  // A scissor test left on would limit the clear to its rectangle.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

Image ReadPixels(const Surface& surface) {
  Image image(surface.size.x, surface.size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  const auto row = [&image](int y) { return image.pixels.begin() + y * image.width; };
  // OpenGL hands over the bottom row first, so an upright surface has its rows swapped end for
  // end; with five rows the middle one stays.
  for (int y = 0; !surface.upsideDown && y < image.height / 2; ++y) {
    std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
  }
  return image;
}

void StraightenAlpha(Image& image) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Color pixel = image.At(x, y);
      // Added light is brighter than its alpha.
      const float alpha = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
      // Premultiplied (0.2, 0.1, 0) at alpha 0.5 becomes (0.4, 0.2, 0). Empty pixels are left
      // alone, which also avoids a division by zero, and opaque ones are straight already.
      if (alpha > 0 && pixel.a < 1) image.Set(x, y, pixel.Shaded(1 / alpha).WithAlpha(alpha));
    }
  }
}

}  // namespace

// The renderer's share of the graphics context, and the order in which cameras draw.
class Renderer::Device {
 public:
  explicit Device(Renderer& renderer) : renderer(renderer) {}

  Surface Draw() {
    renderer.onBeforePicture.Emit();
    // After the signal, since photographs taken by its subscribers count into the same stats.
    renderer.stats = {};
    const Surface screen{kScreen, glm::ivec2(ScreenSize()), /*upsideDown=*/false};
    SortCameras();
    painter.Prepare();
    // Both searches rely on the order from SortCameras: targets first, then rising depth.
    const auto firstOnScreen = std::partition_point(cameras.begin(), cameras.end(), [](auto* c) { return c->target; });
    const auto firstOnTop =
        std::partition_point(firstOnScreen, cameras.end(), [](auto* c) { return c->depth < Camera::kOverInterface; });

    for (const Camera* camera : std::span(cameras.begin(), firstOnScreen)) DrawIntoTarget(*camera);
    // The span is empty when the interface hides the world; the screen is then only cleared.
    DrawWorld({renderer.interfaceHidesWorld ? firstOnTop : firstOnScreen, firstOnTop}, screen);
    DrawOverlay(screen);
    for (const Camera* camera : std::span(firstOnTop, cameras.end())) Paint(*camera, screen);
    return screen;
  }

  Image Photograph(const Camera& camera, glm::ivec2 size) {
    painter.Prepare();
    // Smooth by size and not by samples: 100 by 50 is painted at 200 by 100 and then halved.
    const Surface surface = BeginCanvas(sideCanvas, size * 2, 0, /*upsideDown=*/true, kClear);
    Paint(camera, surface);
    Image image = ReadPixels(surface);
    StraightenAlpha(image);
    return image.Halved();
  }

  ViewPainter painter;

 private:
  void SortCameras() {
    const auto drawsEarlier = [](const Camera* a, const Camera* b) {
      return std::pair(!a->target, a->depth) < std::pair(!b->target, b->depth);
    };
    cameras.clear();
    for (const Camera* camera : Camera::AllShown()) {
      // Inserting behind equals keeps cameras of the same depth in the order of AllShown.
      cameras.insert(std::upper_bound(cameras.begin(), cameras.end(), camera, drawsEarlier), camera);
    }
  }

  static Surface BeginCanvas(Canvas3d& canvas, glm::ivec2 size, int samples, bool upsideDown, Color color) {
    canvas.Bind(size, samples);
    const Surface surface{canvas.Name(), size, upsideDown};
    Clear(surface, color);
    return surface;
  }

  void Paint(const Camera& camera, const Surface& surface) {
    painter.Paint(camera, surface, renderer.quality, renderer.stats);
  }

  // A model inside a screen is small and looked at closely, so it is smoothed from quality 1 on.
  void DrawIntoTarget(const Camera& camera) {
    const glm::ivec2 size(camera.target->Width(), camera.target->Height());
    Paint(camera, BeginCanvas(sideCanvas, size, renderer.quality > 0 ? kSamples : 0, /*upsideDown=*/true, kClear));
    // Bind comes first because it creates the texture on first use; until then GlName is 0.
    camera.target->Bind();
    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, camera.target->GlName(), 0);
    sideCanvas.CopyTo(targetFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  }

  void DrawWorld(std::span<const Camera* const> views, const Surface& screen) {
    if (views.empty() || renderer.quality < (isSoftware ? kBestQuality : 1)) {
      Clear(screen, kBlack);
      for (const Camera* camera : views) Paint(*camera, screen);
      return;
    }
    const Surface smooth = BeginCanvas(smoothCanvas, screen.size, kSamples, /*upsideDown=*/false, kBlack);
    for (const Camera* camera : views) Paint(*camera, smooth);
    // Samples can only be merged into the same pixel format, which the screen's may not be.
    mergedCanvas.Bind(screen.size, 0);
    smoothCanvas.CopyTo(mergedCanvas.Name());
    mergedCanvas.CopyTo(kScreen);
  }

  void DrawOverlay(const Surface& screen) {
    // So that a subscriber's vertex setup cannot change the array that was bound last.
    glBindVertexArray(0);
    glViewport(0, 0, screen.size.x, screen.size.y);
    for (const GLenum capability : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(capability);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    renderer.onOverlay.Emit();
  }

  Renderer& renderer;
  const bool isSoftware = IsSoftwareRenderer();
  std::vector<const Camera*> cameras;
  // The side canvas is reused, so its picture must be copied or read before the next one begins.
  Canvas3d smoothCanvas, mergedCanvas, sideCanvas;
  GlFramebuffer targetFramebuffer;
};

// Defined here, where Device is complete, because the unique_ptr must be able to delete it.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer::Device& Renderer::GetDevice() {
  if (!device) device = std::make_unique<Device>(*this);
  return *device;
}

void Renderer::Draw() { GetDevice().Draw(); }

Image Renderer::Screenshot() {
  Image image = ReadPixels(GetDevice().Draw());
  // Sets the alpha bits and leaves the colours, so that the screenshot is opaque.
  for (std::uint32_t& pixel : image.pixels) pixel |= kBlack.Packed();
  return image;
}

Image Renderer::Photograph(const Camera& camera, int width, int height) {
  stats = {};
  return GetDevice().Photograph(camera, {width, height});
}

void Renderer::WarmUp() {
  // Tests the pointer itself, as GetDevice would make a device.
  if (device) device->painter.WarmUp();
}

}  // namespace engine
