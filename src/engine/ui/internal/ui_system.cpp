/*
 * Connects the interface to the run: touches are routed in the input phase, layout follows in its
 * own phase, and the renderer's signals trigger painting and then drawing. Paint fills the
 * painter's batch, which Draw submits and counts in the renderer's statistics.
 */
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
  // Rules run in the order they were shown, so a parent has its new size before its children
  // measure against it.
  for (LayoutRule* rule : layoutRules) rule->Arrange();
}

void UiSystem::Paint() {
  painter->PaintAll(rootsToWarmUp);
  const bool covered = painter->HidesWholeScreen();
  // A scene that warms up behind a cover wants its world drawn there too, for the sake of the shaders.
  warmsUpBehindCover = covered && (warmsUpBehindCover || !rootsToWarmUp.empty());
  // Once set, the warm-up flag holds until the cover goes, even though the roots are cleared each
  // picture.
  RunWide<Renderer>().interfaceHidesWorld = covered && !warmsUpBehindCover;
  rootsToWarmUp.clear();
}

void UiSystem::Draw() {
  painter->batch.Draw(ScreenSize());
  auto& stats = RunWide<Renderer>().stats;
  stats.draws += painter->batch.DrawCount();
  stats.triangles += painter->batch.TriangleCount();
}

}  // namespace engine
