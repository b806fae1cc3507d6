// The loading scene between the front end and a race: a still of the descent, a tip, and the bar.
#include "content/screens/frontend/downhill_shot.h"
#include "content/screens/frontend/screens.h"
#include "game/frontend/now_loading_scene.h"

namespace content {
namespace {

using namespace theme;

constexpr int kTextLoading = 60001018, kTextTip = 60012010;

struct Tip {
  int text;
  const char* picture;
};
// Each text id stays with its own picture, so a new tip needs only one more entry here: Pick draws
// from the whole array.
constexpr Tip kTips[] = {{60012011, "icon:bike"},     {60012012, "TrickPoint"},  {60012013, "icon:fire"},
                         {60012014, "icon:dumbbell"}, {60012015, "ActionPoint"}, {60012016, "Star"}};

// Picks one tip and builds its panel. The generator is a temporary one seeded with the run's frame
// number, so the same frame number gives the same tip.
Node& AddTip(Node& screen) {
  // Not the game's generator: a decoration must not change the race that follows.
  const Tip& tip = Random(Run::Current().Frame()).Pick(kTips);
  Node& panel = Named("Tip", AddPanel(screen, {0, -170, 1400, 300}));
  AddShine(panel, {-530, 0, 320}, kSky);
  AddImage(panel, {-530, 0, 160}, tip.picture);
  AddHeading(panel, {-360, 82, 1000}, kTextTip, kTitle.In(kLime));
  AddText(panel, {-360, 26, 1010, 150}, tip.text, kBody.Scaled(1.35f).Left().Top());
  return panel;
}

}  // namespace

void BuildLoadingScene(Node& root) {
  NowLoadingScene& loading = root.AddChild("NowLoadingScene").Add<NowLoadingScene>();
  // The three functions are stored, not called, so no picture is built here. The scene also gets
  // the empty Picture node through loadingTextrue.
  loading.loadingTextuers = {AddBigAirShot, AddDuelShot, AddEmptyTrailShot};
  loading.loadingTextrue = root.AddChild("Picture");
  loading.fadeInDuration = 0.15f;

  Node& screen = AddScreen(root, "Screen");
  AddImage(AddEdge(screen, edge::kTopLeft), {290, -130, 480}, "CragfallLogo");
  loading.tipObject = AddTip(screen);
  AddEdgeShade(screen, edge::kBottom, 260, 0.8f);
  Node& bottom = AddEdge(screen, edge::kBottom);
  Node& wheel = AddImage(bottom, {-660, 112, 64}, "LoadingWheel").GetNode();
  // One turn takes 0.9 s. Linear easing and a restart at -360 degrees, which looks the same as 0,
  // keep the wheel turning without a jerk.
  wheel.Add<RotationTween>(0, -360, 0.9f).Easing(Ease::Linear).Loop(Looping::Restart);
  AddText(bottom, {-610, 112, 800}, kTextLoading, kHeading.Left().Outlined());
  loading.loadingBar = AddGauge(bottom, {0, 56, 1400, 22});
  // Get looks up the sprite on the gauge's own node, so AddGauge has to put one there. At a
  // quarter of full opacity the picture shows through the track.
  loading.loadingBar->GetNode().Get<Sprite>()->color = kWhite.WithAlpha(0.25f);
  loading.fadeTex = AddFadeCover(screen);
}

}  // namespace content
