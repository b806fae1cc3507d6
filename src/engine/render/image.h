// A picture in memory, and its way to and from PNG files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct Image {
  Image() = default;
  Image(int width, int height, Color fill = kClear);

  int width = 0;
  int height = 0;
  // Rows from the top, each pixel as Color::Packed gives it.
  std::vector<std::uint32_t> pixels;

  Color At(int x, int y) const;
  void Set(int x, int y, Color color) { pixels[y * width + x] = color.Packed(); }
  // Replaces the pixels under `other`, whose top left corner goes to x, y. What sticks out is dropped.
  void Paste(const Image& other, int x, int y);
  // Half as wide and high. Clear pixels do not darken their neighbours.
  Image Halved() const;
};

[[nodiscard]] bool WritePng(const Image& image, const std::string& path);
std::optional<Image> DecodePng(std::string_view bytes);

}  // namespace engine
