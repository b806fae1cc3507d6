// Widgets that show an image: a baked sprite, or any texture.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/widget.h"

namespace engine {

class Texture;
struct Image;
struct SpriteSource;

// A sprite is named after its file in assets/sprites/ ("Gold"), or is a glyph of the icon font ("icon:close").
bool HasSprite(std::string_view name);
// Adds a sprite for this run that is painted when it is first drawn, such as the photograph of a model. `paint` may use
// the renderer; a run that draws nothing never calls it.
void RegisterSprite(std::string name, Vec2 size, std::function<Image()> paint);
// Sorted; without the icon glyphs.
std::vector<std::string> SpriteNames();

enum class Fill { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

class Sprite : public Widget {
 public:
  // A size of zero takes the sprite's own.
  explicit Sprite(std::string_view name = "", Vec2 size = Vec2(0));

  // The empty name shows nothing. An unknown one is logged and shows nothing.
  void SetSprite(std::string_view name);
  const std::string& SpriteName() const { return spriteName; }
  Vec2 NativeSize() const;
  void UseNativeSize() { size = NativeSize(); }

  bool mirrorX = false, mirrorY = false;
  // Fits the image into the box instead of stretching it. Nine-slice sprites always stretch.
  bool keepAspect = false;
  // Scales the corners of a nine-slice sprite.
  float borderScale = 1;
  // Leaves out the middle of a nine-slice sprite, which saves drawing the inside of a frame.
  bool hollow = false;
  // Leans the box: how far right a point moves for each unit up.
  float slant = 0;
  // Multiplied with `color` towards the bottom and towards the right edge, for gradients.
  Color bottomShade = kWhite, rightShade = kWhite;
  // Adds its light to what lies below.
  bool additive = false;
  // Shows only a part, 0..1. The round fills start at twelve o'clock.
  float fillAmount = 1;
  Fill fill = Fill::LeftToRight;

  void Paint(Painter& painter) const override;

 private:
  std::string spriteName;
  const SpriteSource* source = nullptr;
};

// Shows a texture, such as the one a camera renders into. Without one it shows nothing.
class Picture : public Widget {
 public:
  using Widget::Widget;

  std::shared_ptr<const Texture> texture;
  // The part to show, with (0, 0) at the picture's top left.
  Rect crop{Vec2(0), Vec2(1)};

  void Paint(Painter& painter) const override;
};

}  // namespace engine
