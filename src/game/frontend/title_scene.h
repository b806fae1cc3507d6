// Where the game really starts: reads the tables and the save files, starts the services and decides where to go.
#pragma once

#include <optional>

#include "engine/ui/bar.h"
#include "engine/ui/widget_tween.h"
#include "game/common/base_scene.h"
#include "game/common/held_load.h"
#include "game/common/text_label.h"

namespace game {

class TitleScene : public BaseScene {
 public:
  Handle<Bar> loadingBar;
  // Later the invitation to tap, which its AlphaTween blinks.
  Handle<TextLabel> loadingLabel;
  // Takes touches once a tap would start the game.
  Handle<Button> startArea;
  Handle<Node> exitObj;

  void OnStart() override;

  void Button_LoadNextScene();
  void Progress_ShowExitGame();
  void Button_GameExitCancle();
  void Button_GameExit() { Run::Current().Quit(); }

  // Loads that scene in the background, as the start-up does with its own choice.
  void Progress_PreLoadScene(KEY_SCENE_LIST scene) { StartRoutine(Progress_LoadScene(scene)); }
  // Only covers the screen: the title goes on by its own load.
  void ChangeScene() override { Progress_FadeOutAfterShow(); }

 private:
  void Progress_LoadNextScene();
  Routine PlayLoadScene();
  void Init_MobileSetting();
  void Init_ESCKey();
  Routine Progress_LoadScene(KEY_SCENE_LIST scene);
  void Init_MobileSceneLoad();

  bool Check_WaitsForTap() const { return loadScene == KEY_SCENE_LIST::KEY_HOME_SCENE; }

  KEY_SCENE_LIST loadScene = KEY_SCENE_LIST::KEY_TUTORIAL_SCENE;
  std::optional<HeldLoad> async;
};

}  // namespace game
