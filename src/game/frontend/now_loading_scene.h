// Stands between the home and a race, in both directions: a NextSceneInfo record names the race, and none means home.
#pragma once

#include <array>

#include "engine/scene/templates.h"
#include "engine/ui/bar.h"
#include "game/common/base_scene.h"

namespace game {

class NowLoadingScene : public BaseScene {
 public:
  Handle<Bar> loadingBar;
  // One of them is built below `loadingTextrue`. The last is only a background for the tip.
  std::array<Template, 3> loadingTextuers;
  Handle<Node> loadingTextrue;
  Handle<Node> tipObject;

  void OnCreate() override { loadingBar->SetValue(0); }
  void OnStart() override;
  // Only covers the screen: its load lets the next scene in by itself.
  void ChangeScene() override { Progress_FadeOutAfterShow(); }

 private:
  void Init_Picture();
  Routine Progress_LoadHome();
  // Loads `scene`, with `course` on top unless that is empty.
  Routine Progress_Load(std::string scene, std::string course);
};

}  // namespace game
