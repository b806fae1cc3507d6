// What is on the screen and what a touch would reach, as a player sees it. Positions are screen pixels.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace engine {

// What takes a touch at that pixel: the topmost area of the interface, else the nearest Pickable, else null.
TouchArea* TouchTarget(Vec2 pixel);

// One node that shows or takes something. Members that do not apply are empty.
struct VisibleItem {
  Node* node = nullptr;
  // The part that is not clipped away.
  Rect rect;
  // Without markup.
  std::string text;
  std::string sprite;
  std::string handler;
  // Set for controls, covers, scroll views and pickables.
  TouchArea* area = nullptr;
  // It is an interactable button, and a touch at the middle of `rect` reaches it.
  bool tappable = false;
  // Its text does not fit even at the smallest size allowed.
  bool clipped = false;
  // It lies wholly under an opaque widget that is drawn after it.
  bool hidden = false;
};

// Pickables first, then the interface from the bottom to the top. Left out is whatever is inactive, faded out, off the
// screen or scrolled out of view; what is merely covered is listed.
std::vector<VisibleItem> VisibleItems();

// The boxes around the texts that VisibleItems would list and not call hidden, in canvas units.
std::vector<Rect> VisibleTextBoxes();

}  // namespace engine
