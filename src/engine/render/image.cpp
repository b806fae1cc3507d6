/*
 * Keeps pictures as packed 32-bit pixels, and clips, shrinks, writes and decodes them. Both PNG
 * directions pass the pixel array as raw bytes, which relies on red being the lowest byte and on a
 * little-endian machine. Pixel access is unchecked, so callers of At must keep x and y inside the
 * picture.
 */
#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace engine {

Image::Image(int width, int height, Color fill) : width(width), height(height), pixels(width * height, fill.Packed()) {}

Color Image::At(int x, int y) const {
  const std::uint32_t pixel = pixels[y * width + x];
  return Color::Bytes(pixel & 255, pixel >> 8 & 255, pixel >> 16 & 255, pixel >> 24);
}

void Image::Paste(const Image& other, int x, int y) {
  // A picture 4 wide pasted at x = -1 covers columns 0 to 2, and its own column 1 is the first one
  // copied.
  const int left = std::max(x, 0), right = std::min(x + other.width, width);
  for (int row = std::max(y, 0); left < right && row < std::min(y + other.height, height); ++row) {
    std::copy_n(&other.pixels[(row - y) * other.width + left - x], right - left, &pixels[row * width + left]);
  }
}

// An odd last row or column is dropped: 5 pixels become 2.
Image Image::Halved() const {
  Image half(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      Color sum = kClear;
      for (int i = 0; i < 4; ++i) {
        const Color c = At(2 * x + i % 2, 2 * y + i / 2);
        // Colours are weighted by alpha. One opaque red pixel among three clear ones gives full
        // red at alpha 0.25.
        sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
      }
      // With no alpha at all the pixel stays clear, which also avoids dividing by 0.
      if (sum.a > 0) half.Set(x, y, sum.Shaded(1 / sum.a).WithAlpha(sum.a / 4));
    }
  }
  return half;
}

bool WritePng(const Image& image, const std::string& path) {
  // Through a stream, because the library's own file writing does not notice a full disk.
  std::ofstream file(path, std::ios::binary);
  const auto write = [](void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
  };
  // A stride of 0 means tightly packed rows. If opening or any write failed, the stream stays
  // failed and the flush reports it.
  return stbi_write_png_to_func(write, &file, image.width, image.height, 4, image.pixels.data(), 0) && file.flush();
}

std::optional<Image> DecodePng(std::string_view bytes) {
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for four channels whatever the file holds, so the copy below always fits.
  stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), bytes.size(), &width,
                                           &height, &channels, 4);
  if (!decoded) return std::nullopt;
  Image image(width, height);
  std::memcpy(image.pixels.data(), decoded, image.pixels.size() * 4);
  stbi_image_free(decoded);
  return image;
}

}  // namespace engine
