// The maker's logo and the title.
#include "content/screens/frontend/downhill_shot.h"
#include "content/screens/frontend/screens.h"
#include "content/screens/services.h"
#include "game/frontend/intro_scene.h"
#include "game/frontend/title_scene.h"

namespace content {

using namespace theme;

// Nothing here needs the tables, so the first picture comes at once.
void BuildIntroScene(Node& root) {
  Node& screen = AddScreen(root, "Screen");
  AddCover(screen, kInk);
  AddImage(screen, {0, 60, 1300}, "Glow", kSky.WithAlpha(0.2f));
  Sprite& mark = AddImage(screen, {0, 110}, "VorlaneMark");
  // The mark grows from 80% to full size in 0.7 s, and OutBack carries it a little past full size
  // before it settles.
  mark.GetNode().Add<ScaleTween>(Vec3(0.8f), Vec3(1), 0.7f).Easing(Ease::OutBack).PlayOnEveryShow();
  Sprite& name = AddImage(screen, {0, -150}, "VorlaneName");
  // Zeroed before the tween is set up, because the tween waits 0.15 s and the whole name would
  // otherwise be visible during that wait. The tween then uncovers it in 0.5 s.
  name.fillAmount = 0;
  StartTween(name, 0.5f, [&name](float shown) { name.fillAmount = shown; }).Easing(Ease::OutCubic).After(0.15f);

  IntroScene& intro = root.AddChild("IntroScene").Add<IntroScene>();
  // Added after the images, so that the fade covers them too. The scene works the cover through
  // fadeTex.
  intro.fadeTex = AddFadeCover(screen);
  intro.fadeOutDuration = 0.25f;
}

void BuildTitleScene(Node& root) {
  // The scene component comes first, since the handlers below bind to it and the widgets are
  // stored in its fields.
  TitleScene& title = root.AddChild("TitleScene").Add<TitleScene>();
  AddServices(root);
  PlayTitleMusic();
  AddTitleShot(root.AddChild("Vista"));

  Node& screen = AddScreen(root, "Screen");
  AddEdgeShade(screen, edge::kBottom, 300, 0.75f);
  Node& logo = AddImage(screen, {-490, 335, 860}, "CragfallLogo").GetNode();
  logo.Add<ScaleTween>(Vec3(1.5f), Vec3(1), 0.5f).Easing(Ease::OutBack).PlayOnEveryShow();

  Node& bottom = AddEdge(screen, edge::kBottom);
  title.loadingLabel = AddText(bottom, {0, 134, 1300}, "", kTitle.Scaled(1.25f).In(kLime).Outlined());
  // The pulse between full and 80% opacity is set up here but switched off, so the empty label
  // rests until the tween is enabled.
  title.loadingLabel->GetNode().Add<AlphaTween>(1, 0.8f, 0.7f).Loop(Looping::PingPong).SetEnabled(false);
  title.loadingBar = AddGauge(bottom, {0, 62, 560, 12});
  title.loadingBar->SetValue(0);
  AddImage(AddEdge(screen, edge::kBottomRight), {-140, 56, 190}, "VorlaneName", kWhite.WithAlpha(0.7f));

  // At 8000 units each way the area reaches far past the canvas, so a tap anywhere counts as
  // start. The quit dialog is added later, which puts its buttons above this area.
  title.startArea = AddTapArea(screen, {0, 0, 8000, 8000}, HANDLER(title, Button_LoadNextScene));
  title.exitObj = AddQuitDialog(screen, HANDLER(title, Button_GameExit), HANDLER(title, Button_GameExitCancle));
  title.fadeTex = AddFadeCover(screen);
}

}  // namespace content
