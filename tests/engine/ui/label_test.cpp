/*
 * Checks how a label breaks, shrinks and clips text, which brackets count as markup, and what is
 * logged for text or sprites that cannot be shown. Nothing is drawn; the label's own measurements
 * and the captured log are enough.
 */
#include "engine/ui/label.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

TEST(Label, WrapsWhereEachScriptAllowsAndShrinksBeforeItClips) {
  struct Case {
    const char* text;
    Vec2 box;
    int lines;
    bool shrunk, clipped;
  };
  // A box side of 0 sets no limit, so such rows test line breaking without shrinking. The Thai and
  // Japanese rows must break although they contain no spaces.
  const Case cases[] = {
      {"Race", {200, 50}, 1, false, false},
      {"Ride down the hill", {160, 100}, 2, false, false},
      {"one\n\nthree", {0, 0}, 3, false, false},
      {"Geschwindigkeit", {200, 200}, 1, true, false},
      {"Höchstgeschwindigkeitsrekord", {150, 200}, 2, true, false},
      {"Far too many words for such a box", {100, 40}, 1, true, true},
      {"山を駆け下りろ。", {160, 0}, 2, false, false},
      {"ขี่จักรยานลงเขาให้เร็วที่สุด", {260, 0}, 2, false, false},
      {"[CCFF00FF]Race[-]", {80, 50}, 1, false, false},
  };
  const engine::Run run;
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.text);
    const Label label(expected.text, expected.box);
    EXPECT_EQ(label.LineCount(), expected.lines);
    EXPECT_EQ(label.FittedFontSize() < label.format.fontSize, expected.shrunk);
    EXPECT_EQ(label.IsClipped(), expected.clipped);
  }
}

TEST(Label, OnlyColourTagsAreMarkup) {
  // Six or eight hex digits or a dash make a tag, even when a dash closes nothing. Other brackets
  // stay as text.
  EXPECT_EQ(StripMarkup("[FF0000]a[00ff0080]b[-][-][-] [Rookie] [1] ["), "ab [Rookie] [1] [");
}

TEST(Label, MissingGlyphsAndSpritesAreLoggedWithoutDrawing) {
  const engine::Run run;
  const LogCapture log;
  Label label("Đường Гонка แข่ง 경주 レース 比赛 比賽 ★ × €");
  Sprite sprite("icon:close");
  sprite.SetSprite("");
  EXPECT_TRUE(log.errors.empty());
  label.SetText("مرحبا");
  label.SetText("cut \xE6\xAF");
  sprite.SetSprite("NoSuchSprite");
  // Arabic text, a character cut after two of its three bytes, and an unknown sprite log one error
  // each.
  EXPECT_EQ(log.errors.size(), 3u);
}

}  // namespace
}  // namespace engine
