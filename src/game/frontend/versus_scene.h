// The face-off before a boss race: three seconds of the two riders, and then the boss's course.
#pragma once

#include <functional>

#include "game/common/base_scene.h"
#include "game/common/text_label.h"

namespace engine {
class Animator;
}

namespace game {

// Makes its node one of the two figures.
class LoadingAssembly : public Component {
 public:
  // Gives a node the skeleton of that body and its animator.
  std::function<Animator&(Node&, int bodyId)> addFigure;

  void PlayerAssemBle();
  void AIAssemBle(int bossId);
  // One more part on the figure, with its own materials or with that one.
  void Progress_CharacterHeadAssemBly(std::string_view modelPath);
  void Progress_CharacterAssemBly(std::string_view modelPath, std::string_view materialPath);
};

class WorldGrandPrixVSScene : public BaseScene {
 public:
  Handle<TextLabel> bossLabel, playerLabel, leagueLabel;
  Handle<LoadingAssembly> aiModel, playerModel;

  // Without a NextSceneInfo record it does nothing.
  void OnStart() override;
  // Only covers the screen: its load lets the race in by itself.
  void ChangeScene() override { Progress_FadeOutAfterShow(); }
  // Lets in the first boss's course alone, once it has loaded in the background.
  Routine LoadNewScene();

 private:
  Routine Progress_LoadDivodovor(std::string course);
};

}  // namespace game
