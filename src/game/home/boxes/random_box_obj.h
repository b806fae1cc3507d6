// One place of the shelf in the street: the box that stands there, and the marks that tell its state.
#pragma once

#include <array>

#include "engine/ui/label.h"
#include "game/home/boxes/box_model.h"
#include "game/player/random_box.h"
#include "game/race/race_clock.h"

namespace engine {
class Animator;
}

namespace game {

class RandomBoxObj : public Component {
 public:
  // Null empties the place.
  void Refresh_RandomBox(std::shared_ptr<RandomBox> box);
  void Refresh_RandomBox();
  void Click_BoxEvent();
  void SetArrowActive(bool active) { canUnlockArrow->SetActive(active); }
  void Progress_TutorialArrow(bool active) { SetArrowActive(active); }

  // Locked, counting down, and ready. An empty place is none of them.
  bool Check_LockActive() const { return myRandomBox && myRandomBox->Check_CanOpen(); }
  bool Check_ClockActive() const { return myRandomBox && myRandomBox->boxDismantling && !Check_NowOpenActive(); }
  bool Check_NowOpenActive() const { return myRandomBox && myRandomBox->Check_OpenFinish(); }
  const std::shared_ptr<RandomBox>& Get_RandBox() const { return myRandomBox; }
  const BoxSkin& Get_Material() const;

  void OnUpdate() override;

  BoxModel meshRenderer;
  // From bronze to diamond.
  std::array<BoxSkin, 5> boxMaterials;
  // Hops while its flag "Ready" is set.
  Handle<Animator> animator;
  // On the screen, over the box; it holds all of the following.
  Handle<Node> marks;
  Handle<Node> clokObj, openObj, LockObj, canUnlockArrow, tutorialTimeArrow;
  // Shown while the HUD is about this box.
  Handle<Node> presentedMark;
  Handle<Label> clockText;

 private:
  void Progress_BoxOpen();

  std::shared_ptr<RandomBox> myRandomBox;
  SeventhFrame updateCount;
};

}  // namespace game
