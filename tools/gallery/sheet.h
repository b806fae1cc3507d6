// A contact sheet: pictures in a grid, each with a caption.
#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"

namespace gallery {

class Sheet {
 public:
  // Where the picture is clear, the sheet's background shows.
  void Add(std::string caption, engine::Image picture) { cells.push_back({std::move(caption), std::move(picture)}); }
  int CellCount() const { return static_cast<int>(cells.size()); }

  // With 0 columns the sheet comes out a little wider than high, and keeps each run of `together` cells in one row.
  engine::Image Compose(int columns, int together, engine::Color background) const;

 private:
  struct Cell {
    std::string caption;
    engine::Image picture;
  };

  std::vector<Cell> cells;
};

}  // namespace gallery
