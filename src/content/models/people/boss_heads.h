// The ten bosses' heads. Their hats take the colours of the material.
#pragma once

#include <span>

#include "content/models/people/rider_heads.h"

namespace content {

struct BossHead {
  // "boss_07"; the model is "boss_07_h".
  std::string_view name;
  Person body;
  std::string_view scheme;
  Shape (*make)(Color skin);
};

std::span<const BossHead> BossHeads();

}  // namespace content
