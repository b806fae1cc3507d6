/*
 * Drives the theme's widgets as a player meets them, through touches at pixels, and reads back the
 * rendered picture. The first test follows taps through a popup, the second looks for clipped
 * texts and logged errors in the samples, and the last two compare pixels of screenshots from an
 * offscreen window.
 */
#include "content/theme/theme.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/inspect.h"

namespace content::theme {
namespace {

struct Controller : Component {
  void Button_Below() { ++taps; }
  void Button_Close(Node& popup) { popup.SetActive(false); }
  int taps = 0;
};

// Both phases are pushed before the single step, so a whole tap is handled within one frame.
void Tap(Vec2 pixel) {
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
    RunWide<Input>().Push(TouchEvent{0, phase, pixel});
  Run::Current().Step();
}

TEST(Theme, PopupCoversEvenTheCornersFromItsFirstFrameUntilClosed) {
  engine::Run run({.screenSize = {2520, 1080}});
  Node& screen = AddScreen(CreateNode("Scene"), "Screen");
  Controller& controller = screen.Add<Controller>();
  const Popup popup = AddPopup(screen, "Popup", {900, 600}, "Title");
  popup.OnClose(HANDLER(controller, Button_Close, popup.root));
  AddIconButton(AddEdge(screen, edge::kTopLeft), {60, -60}, "Gold", HANDLER(controller, Button_Below));

  popup.root.SetActive(true);
  // The same tap counts 0 here and 1 once the popup is closed, which shows that it does hit the
  // button in the corner and that the popup held it back.
  Tap({60, 60});
  EXPECT_EQ(controller.taps, 0);
  run.StepSeconds(1);
  EXPECT_EQ(popup.close.GetNode().name, "Button_Close");
  Tap(CanvasToScreen(popup.close.GetNode().Position()));
  Tap({60, 60});
  EXPECT_EQ(controller.taps, 1);
}

TEST(Theme, SamplesMissNothingAndFitTheirTexts) {
  for (const char* sample : {"Theme/Menu", "Theme/Popup", "Theme/Dialog", "Theme/Scripts"}) {
    engine::Run run;
    // Capturing starts before the samples are registered and built, so errors from those steps
    // count too.
    const LogCapture log;
    RegisterSamples();
    Instantiate(sample);
    run.StepSeconds(1);
    for (const VisibleItem& item : VisibleItems()) EXPECT_FALSE(item.clipped) << item.text;
    EXPECT_EQ(log.errors, std::vector<std::string>()) << sample;
  }
}

TEST(Theme, FillsClipsAndTextReachThePicture) {
  // Declared before the run, so it is destroyed after it.
  const Window window({.offscreen = true});
  engine::Run run({.screenSize = kCanvasSize / 2.0f});
  Node& screen = AddScreen(CreateNode("Scene"), "Screen");
  AddGauge(screen, {0, 400, 800, 100}).SetValue(0.5f);
  AddRingGauge(screen, {-600, 0, 400}).SetValue(0.6f);
  AddBox(AddScrollList(screen, {600, 0, 300, 200}, {300, 900}).grid, {0, 0, 280, 900}, kLime);
  AddText(screen, {0, 0}, "[CCFF00]I[-]", kHero.Scaled(2));
  RegisterSprite("Painted", Vec2(100), [] { return Image(8, 8, kLime); });
  AddImage(screen, {0, -400}, "Painted");
  run.Step();

  const Image picture = RunWide<Renderer>().Screenshot();
  // The gauge spans x -400 to 400 and is half full, so its fill ends at 0, between the first two
  // probes. The ring runs clockwise from the top: 0.6 of it is 216 degrees, so the probe at about
  // 200 degrees is lit and the one at 270 is not. The list shows y -100 to 100 of a box 900 high,
  // so -120 must be cut off.
  const std::pair<Vec2, bool> probes[] = {{{-30, 400}, true},   {{30, 400}, false}, {{-420, 0}, true},
                                          {{-660, -168}, true}, {{-780, 0}, false}, {{600, -80}, true},
                                          {{600, -120}, false}, {{0, 0}, true},     {{0, -400}, true}};
  for (const auto& [point, lit] : probes) {
    const Vec2 pixel = CanvasToScreen(point);
    const Color seen = picture.At(pixel.x, pixel.y);
    // Lit means much green and little blue, as in CCFF00.
    EXPECT_EQ(seen.g > 0.6f && seen.b < 0.2f, lit) << point.x << ", " << point.y;
  }
}

TEST(Theme, SpritesStayRightWhileTheAtlasFillsUpAndStartsAfresh) {
  const Window window({.offscreen = true});
  engine::Run run({.screenSize = kCanvasSize / 2.0f});
  Sprite& image = AddImage(AddScreen(CreateNode("Scene"), "Screen"), {0, 0, 1200}, "");
  // Fourteen pictures of 600 by 600 come to 5,040,000 pixels. Their reds run from 0 to 208 in
  // steps of 16, so a sprite that showed another one's place in the atlas would have the wrong
  // colour.
  for (int i = 0; i < 14; ++i) {
    const Color color = Color::Bytes(i * 16, 0, 0);
    RegisterSprite(std::to_string(i), Vec2(1200), [color] { return Image(600, 600, color); });
    image.SetSprite(std::to_string(i));
    EXPECT_EQ(RunWide<Renderer>().Screenshot().At(480, 270), color) << i;
  }
}

}  // namespace
}  // namespace content::theme
