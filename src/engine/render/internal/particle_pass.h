// Draws all the particles of a view in one call.
#pragma once

#include <optional>

#include "engine/render/internal/stream_batch.h"
#include "engine/render/texture.h"

namespace engine {

class ParticleSystem;

class ParticlePass {
 public:
  void WarmUp() { Atlas().Bind(); }
  void Draw(const View& view, StreamBatch& batch);

 private:
  struct Entry {
    float distance;
    std::size_t order;
    const ParticleSystem* system;
  };

  const Texture& Atlas();

  std::optional<Texture> atlas;
  std::vector<Entry> farToNear;
};

}  // namespace engine
