// What the home's tutorial asks of the hub: to dim buttons, to point at them, and to count finished tasks.
#include "game/home/home_scene.h"
#include "game/home/tasks/home_menu_bt.h"
#include "game/player/item_db.h"

namespace game {

void HomeScene::Progress_HomeTutoStreetButtonDisable() {
  for (const auto& button : Get_HomeMenuBTs(HOME_ROOM::STREET_ROOM)) button->Progress_TutoDisable();
}

void HomeScene::Progress_HomeTutoStreetButtonActive() {
  for (const auto& button : Get_HomeMenuBTs(HOME_ROOM::STREET_ROOM)) button->Progress_TutoEnd();
}

void HomeScene::Progress_StreetButtonArrowActive(int buttonType) {
  for (const auto& button : Get_HomeMenuBTs(HOME_ROOM::STREET_ROOM)) {
    if (button->Check_ButtonType(buttonType)) button->Progress_TutoActive();
  }
}

void HomeScene::Progress_TutoArrowActive(HOME_ROOM room) {
  if (ItemDB::Check_TutorialFinished_All() || room == HOME_ROOM::STREET_ROOM) return;
  for (const auto& button : Get_HomeMenuBTs(room)) {
    // Not those that a later level brings, nor one that shows its cool-down.
    if (button->taskIcon->GetNode().IsActiveInScene()) button->Progress_TutoActive();
  }
}

void HomeScene::Init_TaskCount() { ItemDB::userData().Init_TutoTaskCount(); }

void HomeScene::Progress_AddTutoTaskCount() { ItemDB::userData().Progress_AddTutorialCount(); }

bool HomeScene::Check_TutoTaskFinish() const { return ItemDB::userData().Check_TutoTaskFinish(); }

}  // namespace game
