// The hub's side of the shelf: keeps it in step with the rider's boxes, and chooses the one to present.
#include "game/home/boxes/random_box_hud.h"
#include "game/home/boxes/random_box_obj.h"
#include "game/home/boxes/random_box_popup.h"
#include "game/home/home_scene.h"
#include "game/player/character_db.h"

namespace game {

void HomeScene::Progress_RefreshBoxInfo() {
  for (int i = 0; i < std::ssize(activeRandomBoxObjs); ++i) {
    activeRandomBoxObjs[i]->Refresh_RandomBox(curDBPack->Get_RandomBox(i));
  }
  SetArrowState();
  OpenRandBoxDlg();
}

RandomBoxObj* HomeScene::Get_MostUrgentBox() const {
  for (auto isWanted :
       {&RandomBoxObj::Check_NowOpenActive, &RandomBoxObj::Check_ClockActive, &RandomBoxObj::Check_LockActive}) {
    for (const auto& box : activeRandomBoxObjs) {
      if (((*box).*isWanted)()) return box.Get();
    }
  }
  return nullptr;
}

void HomeScene::OpenRandBoxDlg() {
  RandomBoxObj* box = Get_MostUrgentBox();
  if (!box) return;
  box->Check_NowOpenActive() ? Progress_RandomBoxHUDPopup(*box) : box->Click_BoxEvent();
}

void HomeScene::OpenBox() {
  RandomBoxObj* box = Get_MostUrgentBox();
  if (!box || !box->Check_NowOpenActive()) return;
  box->Click_BoxEvent();
  // The HUD of a finished box comes up in any room, where a tap on the shelf would do nothing.
  if (!Check_Room(HOME_ROOM::STREET_ROOM)) Progress_BoxOpenPopup(box->Get_RandBox(), box->Get_Material());
}

void HomeScene::SetArrowHide() {
  for (const auto& box : activeRandomBoxObjs) box->SetArrowActive(false);
}

void HomeScene::SetArrowState() {
  const RandomBoxObj* first = Get_MostUrgentBox();
  const bool allLocked = first && first->Check_LockActive();
  for (const auto& box : activeRandomBoxObjs) {
    box->SetArrowActive(allLocked ? box->Check_LockActive() : box.Get() == first);
  }
}

void HomeScene::Progress_RandomBoxHUDPopup(RandomBoxObj& box) { randomBoxHUDPopup->Init_RandomBox(box); }

bool HomeScene::Check_BoxHUDPopupIsActive() const {
  return randomBoxHUDPopup && randomBoxHUDPopup->GetNode().IsActiveSelf();
}

void HomeScene::Progress_BoxOpenPopup(std::shared_ptr<RandomBox> boxInfo, const BoxSkin& boxMaterial) {
  if (isLeaving) return;
  // Or it would go on offering a box that is gone.
  To_ClosePopup(HomePopup::BoxHUD);
  randomBoxPopup->Init_RandBox(std::move(boxInfo), boxMaterial);
}

void HomeScene::OnRewardedOpenBox() { randomBoxHUDPopup->ShowResuleRewarded(); }

}  // namespace game
