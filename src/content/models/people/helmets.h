// Helmets and hoods, around the middle of the head.
#pragma once

#include <span>

#include "content/models/people/rider_heads.h"

namespace content {

struct HelmetShape {
  std::string_view name;
  Cover cover;
  // Whether rivals wear it too; the others belong to outfits.
  bool isOrdinary;
  Shape (*make)();
};

std::span<const HelmetShape> HelmetShapes();

}  // namespace content
