// The run's interface: it knows what is shown, and at their points of the frame routes touches, lays out and draws.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/internal/touch_router.h"

namespace engine {

class CameraPicking;
class Canvas;
class LayoutRule;
class Painter;
class Pickable;

class UiSystem : public Tracked {
 public:
  UiSystem();
  ~UiSystem();

  // In the order they were shown, so parents come before their children.
  std::vector<Canvas*> canvases;
  std::vector<LayoutRule*> layoutRules;
  std::vector<CameraPicking*> pickingCameras;
  std::vector<Pickable*> pickables;
  // Until the next picture.
  std::vector<Handle<Node>> rootsToWarmUp;

 private:
  void LayOut();
  void Paint();
  void Draw();

  TouchRouter router;
  std::unique_ptr<Painter> painter;
  bool warmsUpBehindCover = false;
};

}  // namespace engine
