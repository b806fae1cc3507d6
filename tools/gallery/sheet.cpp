/*
 * Lays pictures out in a grid on dark paper, each above a strip with its caption. Compose gives
 * every cell the size of the largest picture, chooses the columns if none are asked for, and
 * pastes cells row by row. Captions are drawn by filling the rectangles that stb_easy_font makes
 * of the text.
 */
#include "gallery/sheet.h"

#include <stb_easy_font.h>

#include <algorithm>
#include <cmath>

namespace gallery {
namespace {

using engine::Color;
using engine::Image;

constexpr int kGap = 4, kCaptionHeight = 22;
constexpr float kWantedAspect = 1.5f;
constexpr Color kPaper = engine::Rgb(0x1B212B), kInk = engine::Rgb(0xE8ECF2);

Image Caption(std::string text, int width) {
  // The font covers printable ASCII only; a letter of several bytes becomes several question
  // marks.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
  const int scale = 2 * stb_easy_font_width(text.data()) <= width ? 2 : 1;
  // The end of a path says most.
  while (!text.empty() && stb_easy_font_width(text.data()) > width) text.erase(0, 1);

  // The layout stb_easy_font writes, 16 bytes a corner, so the fields must keep their order and
  // types.
  struct Corner {
    float x, y, z;
    unsigned char color[4];
  };
  std::vector<Corner> corners(text.size() * 64 + 4);
  const int quads = stb_easy_font_print(0, 0, text.data(), nullptr, corners.data(), corners.size() * sizeof(Corner));
  Image strip(width, kCaptionHeight, kPaper);
  for (int i = 0; i < quads; ++i) {
    // Corners 0 and 2 of a quad lie opposite each other and give the whole rectangle.
    const Corner &from = corners[4 * i], &to = corners[4 * i + 2];
    strip.Paste(Image((to.x - from.x) * scale, (to.y - from.y) * scale, kInk), from.x * scale, from.y * scale + 3);
  }
  return strip;
}

Image Flattened(Image picture, Color background) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Color pixel = picture.At(x, y);
      picture.Set(x, y, engine::Lerp(background, pixel, pixel.a).WithAlpha(1));
    }
  }
  return picture;
}

}  // namespace

Image Sheet::Compose(int columns, int together, Color background) const {
  int width = 1, height = 1;
  for (const Cell& cell : cells) {
    width = std::max(width, cell.picture.width);
    height = std::max(height, cell.picture.height);
  }
  const int stepX = width + kGap, stepY = height + kCaptionHeight + kGap;
  if (columns <= 0) {
    // Twelve cells of 320x320 give the root of 1.5 * 12 * 346 / 324, about 4.4; with 4 together
    // that rounds to one group, so 4 columns.
    const float fitting = std::sqrt(kWantedAspect * CellCount() * stepY / stepX);
    columns = together * std::max<int>(1, std::lround(fitting / together));
  }
  columns = std::clamp(columns, 1, std::max(CellCount(), 1));

  // Rows round up: 10 cells in 4 columns take 3.
  Image sheet(kGap + columns * stepX, kGap + (CellCount() + columns - 1) / columns * stepY, kPaper);
  for (int i = 0; i < CellCount(); ++i) {
    const int x = kGap + i % columns * stepX, y = kGap + i / columns * stepY;
    sheet.Paste(Flattened(cells[i].picture, background), x, y);
    sheet.Paste(Caption(cells[i].caption, width), x, y + height);
  }
  return sheet;
}

}  // namespace gallery
