// The shown canvases flattened into drawing order, each node with what it inherits from those above it. Drawing, hit
// testing and inspection all read this one list, so they cannot disagree.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/widget.h"

namespace engine {

// Widgets fainter than this are neither drawn nor touched.
inline constexpr float kFaintestAlpha = 0.004f;

struct Inherited {
  int order = 0;
  float alpha = 1;
  // In canvas units.
  Rect clip;
  // The looks of a pressed or disabled button above: a shrinking about a point, a darkening, a loss of colour.
  float pressScale = 1;
  Vec2 pressCenter{0};
  float brightness = 1;
  bool grey = false;
};

// One of `widget` and `area` is set.
struct Placement {
  Node* node;
  const Widget* widget;
  TouchArea* area;
  Inherited inherited;
};

// From the bottom to the top.
std::vector<Placement> CollectPlacements();
// The same into a list that is kept from picture to picture.
void CollectPlacements(std::vector<Placement>& placements);
// The topmost area at a canvas point.
TouchArea* AreaAt(const std::vector<Placement>& placements, Vec2 point);

}  // namespace engine
