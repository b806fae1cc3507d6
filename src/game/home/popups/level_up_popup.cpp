#include "game/home/popups/level_up_popup.h"

#include <algorithm>

#include "engine/core/text.h"
#include "game/home/home_scene.h"
#include "game/player/item_db.h"
#include "game/services/sound_mgr.h"

namespace game {
namespace {

// The tutorial's progress key once the first level has been gained.
constexpr int kTutorialLevelUpKey = 6;
constexpr float kBlinkSeconds = 1;

}  // namespace

// A gain may bring several levels at once: the popup shows the level reached and all the trick points paid.
void LevelUpPopup::Init_LevelUpInfo(int level) {
  SoundMgr::Play(SoundMgr::popup_LevelUp);
  GetNode().SetActive(true);
  const CharacterDB* rider = ItemDB::Get_CharacterDB();
  const int reached = rider ? std::max(rider->Get_Level(), level) : level;
  levelLabel->SetText(std::to_string(reached));
  levelLabel2->SetText(std::to_string(reached));
  skillPoint->SetText(FormatText("+ {0}", ItemDB::Get_LevelUpTrickPoints(level, reached)));
  const bool isTuto = !ItemDB::Check_TutorialFinished_All();
  if (isTuto) ItemDB::Set_TutorialVersion(kTutorialLevelUpKey);
  times_ = 0;
  To_Window(isTuto ? kTutorialWindow : kNormalWindow);
  tutoArrowObj->SetActive(isTuto);
}

void LevelUpPopup::To_Window(Window shown) {
  for (int i = 0; i < std::ssize(window); ++i) window[i]->SetActive(i == shown);
}

void LevelUpPopup::OnUpdate() {
  if (!window[kNormalWindow]->IsActiveSelf()) return;
  times_ += DeltaTime();
  touchTxt->SetActive(times_ > kBlinkSeconds / 2);
  if (times_ > kBlinkSeconds) times_ = 0;
}

void LevelUpPopup::Button_Close() {
  for (const auto& each : window) each->SetActive(false);
  Progress_PopupDisable();
  if (HomeScene* home = HomeScene::Instance()) home->Progress_ButtonByLevel();
}

}  // namespace game
