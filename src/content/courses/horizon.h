// What lies beyond the land: rings of far ridges, clouds, stars and a low sun or moon.
#pragma once

#include "content/courses/look.h"
#include "engine/scene/component.h"

namespace content {

// Keeps its node at the main camera, so that what it shows never comes nearer.
class Horizon : public Component {
 public:
  void OnLateUpdate() override;
};

Horizon& AddHorizon(Node& parent, const Look& look, int seed);

}  // namespace content
