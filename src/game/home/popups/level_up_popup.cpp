#include "game/home/popups/level_up_popup.h"

#include "engine/core/text.h"
#include "game/home/home_scene.h"
#include "game/player/item_db.h"
#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

// The tutorial's progress key once the first level has been gained.
constexpr int kTutorialLevelUpKey = 6;
constexpr float kBlinkSeconds = 1;

}  // namespace

void LevelUpPopup::Init_LevelUpInfo(int level) {
  SoundMgr::Play(SoundMgr::popup_LevelUp);
  GetNode().SetActive(true);
  levelLabel->SetText(std::to_string(level));
  levelLabel2->SetText(std::to_string(level));
  const LevelUpInfoData* row = Tables().Get_LevelUpInfoData(level);
  skillPoint->SetText(FormatText("+ {0}", row ? row->iGetTrickPoint : 0));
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
