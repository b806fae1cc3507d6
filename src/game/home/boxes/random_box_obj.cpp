/*
 * Shows a box as locked, counting down or ready, and passes a tap on it to the home scene. The
 * state is not stored but asked of the box each time. A new box refreshes everything, while
 * OnUpdate renews just the clock and, when readiness has changed, the marks that depend on it.
 */
#include "game/home/boxes/random_box_obj.h"

#include "engine/animation/animator.h"
#include "game/home/home_scene.h"
#include "game/player/item_db.h"

namespace game {

void RandomBoxObj::Refresh_RandomBox(std::shared_ptr<RandomBox> box) {
  myRandomBox = std::move(box);
  if (myRandomBox) Refresh_RandomBox();
  GetNode().SetActive(myRandomBox != nullptr);
  marks->SetActive(myRandomBox != nullptr);
}

// Needs a box, since the clock line reads it without a test.
void RandomBoxObj::Refresh_RandomBox() {
  meshRenderer.Set_Skin(Get_Material());
  LockObj->SetActive(Check_LockActive());
  Progress_BoxOpen();
  clockText->SetText(myRandomBox->Get_LeftTime());
}

void RandomBoxObj::Progress_BoxOpen() {
  clokObj->SetActive(Check_ClockActive());
  tutorialTimeArrow->SetActive(Check_ClockActive() && !ItemDB::Check_TutorialFinished_All());
  openObj->SetActive(Check_NowOpenActive());
  animator->SetBool("Ready", Check_NowOpenActive());
}

const BoxSkin& RandomBoxObj::Get_Material() const {
  const int id = myRandomBox ? myRandomBox->boxID : 0;
  const bool isGraded = id >= TYPE_KEY::ITEM_RANDOMBOX_BRONZE && id <= TYPE_KEY::ITEM_RANDOMBOX_DIAMOND;
  // Relies on the grades' ids being consecutive: bronze + 2 takes boxMaterials[2]. An empty place
  // or any other id gets the bronze look.
  return boxMaterials[isGraded ? id - TYPE_KEY::ITEM_RANDOMBOX_BRONZE : 0];
}

void RandomBoxObj::OnUpdate() {
  // Tick stands first so that the counter advances even for an empty or locked place.
  if (!updateCount.Tick() || !myRandomBox || Check_LockActive()) return;
  clockText->SetText(myRandomBox->Get_LeftTime());
  // Either way round: the calendar may also be set back.
  if (Check_NowOpenActive() != openObj->IsActiveSelf()) Progress_BoxOpen();
}

void RandomBoxObj::Click_BoxEvent() {
  if (!ItemDB::Check_TutorialFinished_All()) {
    SetArrowActive(false);
    tutorialTimeArrow->SetActive(false);
  }
  HomeScene* home = HomeScene::Instance();
  if (!myRandomBox || !home || !home->Check_Room(HOME_ROOM::STREET_ROOM)) return;
  // A ready box goes straight to its opening; the HUD is for those still locked or counting.
  if (Check_NowOpenActive()) return home->Progress_BoxOpenPopup(myRandomBox, Get_Material());
  home->Progress_RandomBoxHUDPopup(*this);
}

}  // namespace game
