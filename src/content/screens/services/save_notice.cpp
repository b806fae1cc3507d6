// The banner that tells that a save failed, was repaired, was lost or could not be read; it fades by itself.
#include <utility>

#include "content/screens/services/overlays.h"
#include "engine/scene/scenes.h"

namespace content {
namespace {

using namespace theme;

constexpr float kShownSeconds = 9;
constexpr float kFadeSeconds = 0.4f;
constexpr float kRowPitch = 150;

// It takes no touches, because a save may fail in the middle of a race.
struct SaveNoticeBanner : Component {
  void OnStart() override {
    if (!going) StartRoutine(Progress_Go(kShownSeconds));
  }
  void Progress_GoNow() {
    if (std::exchange(going, true)) return;
    StopAllRoutines();
    StartRoutine(Progress_Go(0));
  }

  Routine Progress_Go(float after) {
    co_yield RealSeconds(after);
    going = true;
    FadeTo(*screen, 0, kFadeSeconds);
    co_yield RealSeconds(kFadeSeconds);
    GetNode().Destroy();
  }

  Handle<Widget> screen;
  bool going = false;
};

}  // namespace

void BuildSaveNotice(Node& node, const Words& words, Color color, Signal<>* goesWhen) {
  const float row = static_cast<float>(FindComponents<SaveNoticeBanner>().size());
  Node& screen = AddScreen(node, "Screen", kServiceOrder + 2);
  SaveNoticeBanner& notice = node.Add<SaveNoticeBanner>();
  notice.screen = screen.Get<Widget>();
  if (goesWhen) goesWhen->Connect(notice, &SaveNoticeBanner::Progress_GoNow);

  Node& banner = AddGroup(AddEdge(screen, edge::kTop), "SaveNotice", {0, -200 - row * kRowPitch});
  AddShadow(banner, {0, 0, 1300, 132});
  AddBox(banner, {0, 0, 1300, 132}, color, 26);
  AddBox(banner, {62, 0, 1164, 120}, kWell);
  AddImage(banner, {-586, 0, 84}, "icon:alert", kInk);
  AddText(banner, {-486, 0, 1100, 108}, words, kStrong.Left());
  SlideIn(banner, {0, 120});
}

}  // namespace content
