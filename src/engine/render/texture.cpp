#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr int kMostMipLevels = 4;

std::uint32_t Premultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  const auto channel = [=](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
  return channel(0) | channel(8) | channel(16) | alpha << 24;
}

}  // namespace

Texture::Texture(Image source, Filter filter)
    : width(source.width), height(source.height), filter(filter), image(std::move(source)), endChangedRow(height) {}

Texture::Texture(int width, int height) : Texture(Image(width, height)) {}

Texture::~Texture() {
  if (name) glDeleteTextures(1, &name);
}

void Texture::Paste(const Image& patch, int x, int y) {
  image.Paste(patch, x, y);
  firstChangedRow = std::clamp(y, 0, firstChangedRow);
  endChangedRow = std::clamp(y + patch.height, endChangedRow, height);
}

void Texture::Bind() const {
  const bool isNew = name == 0;
  if (isNew) glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  if (isNew) {
    const bool mipmapped = filter == Filter::Mipmapped;
    const int possibleLevels = std::bit_width(static_cast<unsigned>(std::max(width, height)));
    glTexStorage2D(GL_TEXTURE_2D, mipmapped ? std::min(possibleLevels, kMostMipLevels) : 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  if (firstChangedRow < endChangedRow) UploadChangedRows();
}

void Texture::UploadChangedRows() const {
  std::vector<std::uint32_t> rows(image.pixels.begin() + firstChangedRow * width,
                                  image.pixels.begin() + endChangedRow * width);
  for (std::uint32_t& pixel : rows) pixel = Premultiplied(pixel);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstChangedRow, width, endChangedRow - firstChangedRow, GL_RGBA,
                  GL_UNSIGNED_BYTE, rows.data());
  if (filter == Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  firstChangedRow = height;
  endChangedRow = 0;
}

}  // namespace engine
