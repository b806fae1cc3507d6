// A picture that can be drawn with, or drawn into by a camera. It touches the graphics card only when first used there,
// so it can be made and changed without one.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/image.h"

namespace engine {

class Texture {
 public:
  enum class Filter { Linear, Mipmapped };

  // From an image with straight alpha.
  explicit Texture(Image image, Filter filter = Filter::Linear);
  // For a camera to draw into, or to be pasted into. What neither has filled is undefined.
  Texture(int width, int height);
  Texture(const Texture&) = delete;
  ~Texture();

  int Width() const { return width; }
  int Height() const { return height; }
  // Replaces part of it. The patch has straight alpha and must lie inside.
  void Paste(Image patch, int x, int y);

  // Binds it to the active texture unit. There its colours are multiplied by their alpha, and v runs down from the top.
  void Bind() const;
  unsigned GlName() const { return name; }

 private:
  struct Patch {
    Image image;
    int x, y;
  };

  void UploadPatches() const;

  int width, height;
  Filter filter = Filter::Linear;
  // Only what the graphics card does not have yet.
  mutable std::vector<Patch> patches;
  mutable unsigned name = 0;
};

}  // namespace engine
