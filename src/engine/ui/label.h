// A widget that shows text in any of the game's scripts. "[RRGGBB]" or "[RRGGBBAA]" starts a colour and "[-]" ends it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/widget.h"

namespace engine {

struct TextLayout;

enum class Font { Body, Bold, Display };
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
// Chinese characters are drawn differently from country to country.
enum class HanForms { Simplified, Traditional, Japanese, Korean };

void SetHanForms(HanForms forms);
std::string StripMarkup(std::string_view text);

// All that decides where a label's glyphs go.
struct TextFormat {
  Font font = Font::Bold;
  float fontSize = 36;
  // The text shrinks to fit its box, down to this part of `fontSize`.
  float minScale = 0.55f;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  // Breaks lines at the box's width, as far as its height has room for them.
  bool wraps = true;
  float lineSpacing = 1.2f;
  // Empty follows SetHanForms.
  std::optional<HanForms> hanForms;

  bool operator==(const TextFormat&) const = default;
};

// A width or height of zero does not limit the text in that direction.
class Label : public Widget {
 public:
  explicit Label(std::string_view text = "", Vec2 size = Vec2(0));
  ~Label() override;

  // A character that no font has is logged.
  void SetText(std::string_view value);
  const std::string& Text() const { return text; }

  TextFormat format;
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  Vec2 shadowOffset{0};
  Color shadowColor = kClear;

  // The box around the laid-out text, in the node's space.
  Rect TextRect() const;
  int LineCount() const;
  float FittedFontSize() const;
  // The text does not fit even at its smallest.
  bool IsClipped() const;

  void Paint(Painter& painter) const override;

 private:
  const TextLayout& Layout() const;

  std::string text;
  mutable std::unique_ptr<TextLayout> layout;
};

}  // namespace engine
