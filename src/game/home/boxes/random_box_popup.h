// The opening of a box: it drops, rattles and bursts, and its contents are dealt as cards and turned over, the best
// last. They are the rider's, and saved, from the moment of the burst; all that follows is show.
#pragma once

#include <memory>

#include "engine/scene/templates.h"
#include "engine/ui/layout.h"
#include "game/common/tap_guard.h"
#include "game/common/text_label.h"
#include "game/home/boxes/box_model.h"

namespace engine {
class Animator;
}

namespace game {

class RandomRewardItem;
struct RandomBox;

class RandomBoxPopup : public Component {
 public:
  void Init_RandBox(std::shared_ptr<RandomBox> boxInfo, const BoxSkin& boxMaterial);
  // At the event "ShowContents" of the opening animation.
  void Progress_ShowRewardPopup();
  void Progress_InitItem(int type, int itemKey, int itemAmount);
  // A tap anywhere: speeds up the wait for the burst, and after it shows all cards at once.
  void Button_Hurry();
  void Button_ClosePopup();

  void OnCreate() override;

  // Has the state "Open".
  Handle<Animator> myAnimator;
  BoxModel meshRender;
  // The 3D part, which is not below the popup.
  Handle<Node> stage;
  Handle<TextLabel> boxName;
  // The caption before the burst, and the cards' window after it.
  Handle<Node> textObj, rewardPopup;
  Handle<Grid> rewardGrid;
  // Carries a RandomRewardItem.
  Template rewardItemPrefab;
  // Where the cards fly from.
  Handle<Node> dealPosition;
  // Comes once every card lies open.
  Handle<Node> collectButton;
  Handle<Node> tutorialOKArrow;
  Handle<TapGuard> tapGuard;

  // For the show around it.
  Signal<const BoxSkin&> onOpened;
  Signal<const RandomRewardItem&> onCardTurned;
  Signal<> onClosedInTutorial;

 private:
  Routine Progress_Reveal();
  void To_FinishReveal();

  std::shared_ptr<RandomBox> selectRandBox;
  std::vector<Handle<RandomRewardItem>> objs;
  Handle<Task> reveal;
};

}  // namespace game
