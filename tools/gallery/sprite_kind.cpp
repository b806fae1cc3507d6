// Sprites, as the interface draws them.
#include "engine/render/renderer.h"
#include "engine/ui/sprite.h"
#include "gallery/kind.h"

namespace gallery {
namespace {

using namespace engine;

void DrawSprite(const std::string& name, const Options& options, Sheet& sheet) {
  // The run takes the cell's size for its screen while the canvas is laid out and shot; the old
  // size is kept here and put back once the screenshot is taken.
  const Vec2 screen = std::exchange(Run::Current().screenSize, Vec2(options.cell));
  Node& canvas = CreateNode("Canvas");
  canvas.Add<Canvas>();
  canvas.Add<Sprite>("White", VisibleCanvasSize()).color = options.background;
  canvas.Add<Sprite>(name, VisibleCanvasSize() * 0.9f).keepAspect = true;
  sheet.Add(name, RunWide<Renderer>().Screenshot());
  // Left active, this canvas would still be there for the next sprite's screenshot.
  canvas.SetActive(false);
  Run::Current().screenSize = screen;
}

const KindEntry kSprite({"sprite", "a sprite of the atlas, baked or registered", SpriteNames, DrawSprite});

}  // namespace
}  // namespace gallery
