// Two front-end controllers that no scene places.
#pragma once

#include "game/common/base_scene.h"
#include "game/common/text_label.h"
#include "game/frontend/character_info.h"

namespace game {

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
