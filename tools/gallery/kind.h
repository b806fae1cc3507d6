// The kinds of thing the gallery can show. To add one, put a file in this folder that defines a KindEntry.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gallery/options.h"
#include "gallery/sheet.h"

namespace gallery {

struct Kind {
  std::string name;
  std::string help;
  // All there are of this kind.
  std::function<std::vector<std::string>()> list;
  // Adds the cells of one of them. Content is registered, and the scene is empty.
  std::function<void(const std::string& name, const Options&, Sheet&)> draw;
};

inline std::vector<Kind>& Kinds() {
  static std::vector<Kind> kinds;
  return kinds;
}

struct KindEntry {
  explicit KindEntry(Kind kind) { Kinds().push_back(std::move(kind)); }
};

}  // namespace gallery
