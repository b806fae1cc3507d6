/*
 * Puts one chapter of the campaign on show and settles which stage the race will use. The choice
 * lives in two indices in GameStruct: Set_ShowChapter writes the chapter, then redraws the labels,
 * the map and the stage buttons, and ends in Set_Stage, which writes the stage. The arrows enter
 * this path at the chapter and taps on a stage at its last step. Button_Start passes on neither
 * index, so both must have been settled before it runs.
 */
#include "game/home/popups/map_select_popup.h"

#include "game/home/home_scene.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/player/race_setup.h"
#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr int kTextChapter = 60002326;
constexpr int kStarsPerStage = 3;

}  // namespace

// Leaves the toggle off even for an open stage, so Set_Stage has to run after all the buttons are
// reset. The stars don't depend on the lock: with earnedStars at 2, the sprites at 0 and 1 are lit
// and the one at 2 is dark.
void MapSelectButton::Set_StageButtonState(bool unlock, int earnedStars) const {
  buttonSprite->SetSprite(unlock ? "Image_Stage_Toggle_Off" : "Image_Stage_Toggle_Lock");
  toggle->SetEnabled(unlock);
  toggle->SetOn(false);
  stageLabel->GetNode().SetActive(unlock);
  for (int i = 0; i < std::ssize(stars); ++i) {
    stars[i]->SetSprite(i < earnedStars ? "Icon_Racing_Star_1" : "Icon_Racing_Star_2");
  }
}

void MapSelectButton::CallClick() const {
  if (!toggle->IsEnabled()) return;
  toggle->OnFingerDown({});
  toggle->OnFingerUp(true);
}

void MapSelectPopup::Init_MapSelectPopup() {
  const GlobalDataManager& global = GlobalDataManager::GetInstance();
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  // Has to come before Set_ShowChapter, which reads the locks. It gives a new rider an open first
  // chapter.
  rider.Get_ChapterDataFromIndex(0).Set_ChapterUnlock();
  Set_ShowChapter(global.goNextStage ? global.nextChapter : rider.chapterDataContainer.Get_LastNotClearCharacter());
  HomeScene::Instance()->bScreenLock = true;
  GetNode().SetActive(true);
}

void MapSelectPopup::Set_ShowChapter(int chapter) {
  // The clamp keeps the array lookups below in range, even for a next chapter past the last. The
  // member and GameStruct take the same clamped value.
  GameStruct::Instance().chapterIndex = chapterIndex = std::clamp(chapter, 0, kChapterCount - 1);
  HomeScene::Instance()->SetNexRaceMap("Course_" + std::to_string(chapterIndex));
  const ChapterData& record = ItemDB::Get_CharacterDB()->Get_ChapterDataFromIndex(chapterIndex);
  const bool isOpen = record.Check_ChapterUnlock();

  chapterLabel->Set_TextFormat("{0} {1}", kTextChapter, {chapterIndex + 1});
  nameLabel->Set_TextKey(chapterSelectData[chapterIndex].name);
  bestRecordeLabel->SetText(FormatText("[{0}]", Get_RaceTimeText(isOpen ? record.bestTime : kNoRecord)));
  picture->SetSprite(chapterSelectData[chapterIndex].picture);
  minimapTexture->SetSprite(chapterSelectData[chapterIndex].minimapTexture);
  const int box = TableManager::Get_RandomBoxReward(chapterIndex);
  rewardSprite->SetSprite(TableManager::Get_BoxSprite(box));
  rewardLabel->Set_TextKey(box);
  chapterLock->SetActive(!isOpen);
  prevButton->GetNode().SetActive(chapterIndex > 0);
  nextButton->GetNode().SetActive(chapterIndex < kChapterCount - 1);
  Refresh_Map();
  Refresh_Stages(record);
}

void MapSelectPopup::Refresh_Map() {
  for (int chapter = 0; chapter < kChapterCount; ++chapter) {
    const ChapterData& record = ItemDB::Get_CharacterDB()->Get_ChapterDataFromIndex(chapter);
    chapterSelectData[chapter].markerObj->SetActive(chapter == chapterIndex);
    chapterSelectData[chapter].lockObj->SetActive(!record.Check_ChapterUnlock());
    chapterSelectData[chapter].clearObj->SetActive(record.Check_IsChapterClear());
  }
}

void MapSelectPopup::Refresh_Stages(const ChapterData& chapter) {
  int earned = 0;
  for (int stage = 0; stage < kStagesPerChapter; ++stage) {
    // In a locked chapter every stage gets a default state, whatever its stage list holds.
    const UnLockData state = chapter.Check_ChapterUnlock() ? chapter.stageDataList[stage].unlockData : UnLockData();
    stageSelectButton[stage].Set_StageButtonState(state.unlock, state.clear);
    earned += state.clear;
  }
  starCountLabel->SetText(FormatText("{0}/{1}", earned, kStagesPerChapter * kStarsPerStage));
  const GlobalDataManager& global = GlobalDataManager::GetInstance();
  // A pending next stage takes precedence over the first choice by progress, as it does for the
  // chapter in Init_MapSelectPopup.
  Set_Stage(global.goNextStage ? global.nextStage : chapter.Get_NotClearMapIndex());
}

// The index must be in range, as nothing here checks it. A locked stage disables the go button but
// leaves the stage index as it was.
void MapSelectPopup::Set_Stage(int stage) {
  Toggle& toggle = *stageSelectButton[stage].toggle;
  goButton->SetInteractable(toggle.IsEnabled());
  if (!toggle.IsEnabled()) return;
  GameStruct::Instance().stageIndex = stage;
  toggle.SetOn(true);
}

// Checks before calling Set_Stage, so a locked or out-of-range stage leaves even the go button
// untouched.
void MapSelectPopup::Set_ToggleButton(int stage) {
  if (stage >= 0 && stage < kStagesPerChapter && stageSelectButton[stage].toggle->IsEnabled()) Set_Stage(stage);
}

void MapSelectPopup::Button_SelectStage(int stage) {
  SoundMgr::Play(SoundMgr::clickSound);
  // The tutorial keeps its stage, so the tapped toggle has to give way again.
  Set_Stage(ItemDB::Check_TutorialFinished_All() ? stage : GameStruct::Instance().stageIndex);
}

// The arrows pass the current chapter plus or minus one, so the range check is what stops them at
// both ends.
void MapSelectPopup::Button_Chapter(int chapter) {
  if (!ItemDB::Check_TutorialFinished_All() || chapter < 0 || chapter >= kChapterCount) return;
  SoundMgr::Play(SoundMgr::clickSound);
  Set_ShowChapter(chapter);
}

void MapSelectPopup::Button_Start() {
  SoundMgr::Play(SoundMgr::clickSound);
  HomeScene::Instance()->Progress_StartRaceLoadingScene();
  // Releases the lock that Init_MapSelectPopup took.
  HomeScene::Instance()->bScreenLock = false;
  raceReadyPoup->SetActive(false);
}

}  // namespace game
