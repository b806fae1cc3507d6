#include "engine/ui/internal/ui_system.h"

#include "engine/render/renderer.h"
#include "engine/ui/internal/painter.h"
#include "engine/ui/layout.h"

namespace engine {

UiSystem::UiSystem() : painter(std::make_unique<Painter>()) {
  Run::Current().On(Phase::Input).Connect(*this, [this] { router.Route(RunWide<Input>()); });
  Run::Current().On(Phase::Layout).Connect(*this, &UiSystem::LayOut);
  RunWide<Renderer>().onBeforePicture.Connect(*this, &UiSystem::Paint);
  RunWide<Renderer>().onOverlay.Connect(*this, &UiSystem::Draw);
}

UiSystem::~UiSystem() = default;

void UiSystem::LayOut() {
  for (Canvas* canvas : canvases) canvas->size = VisibleCanvasSize();
  for (LayoutRule* rule : layoutRules) rule->Arrange();
}

void UiSystem::Paint() {
  painter->PaintAll(rootsToWarmUp);
  rootsToWarmUp.clear();
  RunWide<Renderer>().interfaceHidesWorld = painter->HidesWholeScreen();
}

void UiSystem::Draw() {
  painter->batch.Draw(ScreenSize());
  auto& stats = RunWide<Renderer>().stats;
  stats.draws += painter->batch.DrawCount();
  stats.triangles += painter->batch.TriangleCount();
}

}  // namespace engine
