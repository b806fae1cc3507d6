// Draws the blob shadows of a view, each as a soft disc draped over the ground.
#pragma once

#include "engine/render/internal/stream_batch.h"

namespace engine {

void DrawBlobShadows(const View& view, StreamBatch& batch);

}  // namespace engine
