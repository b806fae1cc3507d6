/*
 * Keeps pasted pixels in memory until Bind, which makes the texture on first use and uploads what
 * is waiting in the order it was pasted, so later patches win. Binding needs a current graphics
 * context.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr int kMostMipLevels = 4;

std::uint32_t Premultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  // Adding 127 rounds to the nearest: 200 at alpha 128 gives 100, and full alpha changes nothing.
  const auto channel = [=](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
  return channel(0) | channel(8) | channel(16) | alpha << 24;
}

}  // namespace

Texture::Texture(Image source, Filter filter) : width(source.width), height(source.height), filter(filter) {
  Paste(std::move(source), 0, 0);
}

Texture::Texture(int width, int height) : width(width), height(height) {}

Texture::~Texture() {
  if (name) glDeleteTextures(1, &name);
}

void Texture::Paste(Image patch, int x, int y) { patches.push_back({std::move(patch), x, y}); }

void Texture::Bind() const {
  const bool isNew = name == 0;
  if (isNew) glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  if (isNew) {
    const bool mipmapped = filter == Filter::Mipmapped;
    // Counts the levels down to a single pixel: 256 by 64 could have 9 and gets 4, while 2 by 2
    // gets 2.
    const int possibleLevels = std::bit_width(static_cast<unsigned>(std::max(width, height)));
    glTexStorage2D(GL_TEXTURE_2D, mipmapped ? std::min(possibleLevels, kMostMipLevels) : 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  if (!patches.empty()) UploadPatches();
}

void Texture::UploadPatches() const {
  for (auto& [image, x, y] : patches) {
    for (std::uint32_t& pixel : image.pixels) pixel = Premultiplied(pixel);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  }
  patches.clear();
  // Once, after the last patch, since the smaller levels are derived from the full picture.
  if (filter == Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
