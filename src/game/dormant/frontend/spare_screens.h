// Front-end controllers that no scene places, and the ladder's names in plain English.
#pragma once

#include "game/common/base_scene.h"
#include "game/common/text_label.h"
#include "game/frontend/character_info.h"
#include "game/frontend/intro_scene.h"

namespace game {

// The league "1" to "10" by name, and a boss's place in it.
std::string Get_LeagueText(std::string_view league);
std::string Get_LeagueRankText(int bossId);

// An intro that explains the storage permission in a popup and waits for one of its buttons.
class OlderIntroScene : public IntroScene {
 public:
  Handle<Node> logoSplash, PermissionPopup;

  void OnStart() override { PermissionPopup->SetActive(true); }

  void OKBtnClick() { PermissionChkOK(); }
  void DoNextProcess();
  void CallPermission();
  void OnGrantButtonPress() { StartRoutine(PlayCallPermission()); }
  // Nothing is left to check at this point of the start-up.
  void CallBonusChk() {}

 private:
  void PermissionChkOK();
  Routine PlayCallPermission();

  bool isLoadStart = false;
  int permissionCount = 0;
};

// Loads a play scene on top of its own and makes it the active one behind a fade.
class LoadingScene : public BaseScene {
 public:
  void OnCreate() override;
  void ChangeScene() override;

 private:
  Routine AsyncNextScene();
  void LoadNextScene();

  std::string s_NextSceneName;
};

namespace Vorlane {

// A notice that a new rider may be taken, after which only such riders can be picked.
class SelectOtherCharacter : public Component {
 public:
  std::vector<Handle<CharacterInfo>> characterInfos;
  Handle<Node> tutoObj, skipObj;
  Handle<TextLabel> newCharacterLevel;
  Handle<Button> buttonCollider;

  void Init_SelectNewCharacter();
  void Button_SelectNewCharacter();

 private:
  Routine Progress_AllowSkip();
};

}  // namespace Vorlane
}  // namespace game
