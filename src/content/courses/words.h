// Small readers shared by the parts of a course file.
#pragma once

#include <initializer_list>

#include "engine/core/data_file.h"

namespace content {

inline Vec2 ReadPair(DataLine& line) { return Vec2{line.Number(), line.Number()}; }

inline float ReadWithin(DataLine& line, float least, float most) {
  const float value = line.Number();
  if (!(value >= least && value <= most)) line.Fail(fmt::format("{} is not within {} to {}", value, least, most));
  return value;
}

// The member of an enum whose names are listed in order.
template <class Enum>
Enum ReadChoice(DataLine& line, std::initializer_list<std::string_view> names) {
  const std::string word = line.Word();
  const auto found = std::find(names.begin(), names.end(), word);
  if (found == names.end()) line.Fail(fmt::format("unknown kind \"{}\"", word));
  return static_cast<Enum>(found - names.begin());
}

}  // namespace content
