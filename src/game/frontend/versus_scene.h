// The face-off before a boss race: three seconds of the two riders, and then the boss's course.
#pragma once

#include <functional>
#include <vector>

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
  // The boss to dress as, when `type` is not 0; 0 dresses as the rider.
  int tKey = 0;
  int type = 0;
  // Framings by body, in the order of Get_AniControllerIndex; a stage that frames both figures at once has none.
  std::vector<Handle<Node>> cameras;

  void Init_Character();
  void Set_BossKey(int bossId) { tKey = bossId; }
  void PlayerAssemBle();
  void AIAssemBle(int bossId);
  // Shows only the framing of that index.
  void Init_Camera(int index);
  // 0 Rudoz, 1 Marie, 2 Devito, 3 the old champion and any other body.
  static int Get_AniControllerIndex(int id);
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
