/*
 * Registers the builders of the scenes before the home and the race under their keys, and holds
 * what those screens share: the quit dialog, the shade at an edge and the music that plays on from
 * one scene to the next.
 */
#include "content/screens/frontend/frontend.h"

#include "content/screens/frontend/screens.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "game/tables/scene_keys.h"

namespace content {
namespace {

using namespace theme;
using enum KEY_SCENE_LIST;

constexpr int kTextCancel = 60001001, kTextQuit = 60001021, kTextQuitQuestion = 60001022;

// Ends itself: it listens for loaded scenes and destroys its node at the first that is neither
// title nor select.
class TitleMusic : public AudioSource {
 public:
  TitleMusic() {
    clip = "musicTitle";
    loop = playOnShow = true;
    RunWide<Scenes>().onLoaded.Connect(*this, [this](const std::string& scene) {
      if (scene != KeyEnum::GetKeyValue(KEY_TITLE_SCENE) && scene != KeyEnum::GetKeyValue(KEY_SELECT_SCENE)) {
        GetNode().Destroy();
      }
    });
  }
};

}  // namespace

Node& AddQuitDialog(Node& screen, Handler onQuit, Handler onCancel) {
  const Dialog dialog = AddDialog(screen, "ExitPopup", "Cragfall", kTextQuitQuestion, kTextQuit, kTextCancel);
  dialog.confirm.OnClick(std::move(onQuit));
  dialog.cancel.OnClick(std::move(onCancel));
  return dialog.root;
}

void AddEdgeShade(Node& screen, Vec2 edge, float height, float strength) {
  Sprite& shade = AddEdge(screen, edge).AddChild("Shade").Add<Sprite>("White", Vec2(1, height));
  shade.GetNode().Add<Stretch>(Stretch::kWidth);
  // The shade is dark at its pivot and fades out downwards. A negative edge.y mirrors it for the
  // lower edge; with 0 it would have no height.
  shade.GetNode().SetLocalScale({1, edge.y, 1});
  shade.pivot.y = 1;
  shade.color = kInk.WithAlpha(strength);
  shade.bottomShade = kWhite.WithAlpha(0);
}

// Calling it again while the music lives does nothing. The node hangs under the kept root, so that
// loading a scene doesn't cut the music off.
void PlayTitleMusic() {
  if (InstanceSlot<TitleMusic>()) return;
  Node& node = RunWide<Scenes>().KeptRoot().AddChild("TitleMusic");
  InstanceSlot<TitleMusic>() = node.Add<TitleMusic>();
}

void RegisterFrontEnd() {
  RegisterScene(KeyEnum::GetKeyValue(KEY_INTRO_SCENE), BuildIntroScene);
  RegisterScene(KeyEnum::GetKeyValue(KEY_TITLE_SCENE), BuildTitleScene);
  RegisterScene(KeyEnum::GetKeyValue(KEY_SELECT_SCENE), BuildSelectScene);
  RegisterScene(KeyEnum::GetKeyValue(KEY_LOADING_SCENE), BuildLoadingScene);
  RegisterScene(KeyEnum::GetKeyValue(KEY_WORLD_GRAND_PRIX_VSSCENE), BuildVersusScene);
}

}  // namespace content
