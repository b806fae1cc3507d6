/*
 * Keeps stars, unlocks and best times, and opens the way forward. A finished race enters at
 * ChapterInfoContainer::Set_StageClear, which records the stars, opens the next stage and, once
 * every stage has a star, the next chapter. Stars are only raised and locks only opened here, so
 * repeating a race takes nothing back.
 */
#include "game/player/campaign.h"

#include <algorithm>

namespace game {

void UnLockData::Set_Clear(int value) { clear = std::max(clear, value); }

void ChapterData::Set_ChapterUnlock() {
  unlockData.unlock = true;
  Set_StageUnlock(0);
}

bool ChapterData::Check_IsChapterClear() const {
  return std::ranges::all_of(stageDataList, [](const StageData& stage) { return stage.unlockData.clear > 0; });
}

int ChapterData::Get_NotClearMapIndex() const {
  for (int index = 0; index < std::ssize(stageDataList); ++index) {
    const UnLockData& stage = stageDataList[index].unlockData;
    if (stage.unlock && stage.clear == 0) return index;
  }
  // Also the answer when no stage is open.
  return kStagesPerChapter - 1;
}

void ChapterData::Set_StageClear(int stageIndex, int clearRank) {
  if (stageIndex < 0 || stageIndex >= std::ssize(stageDataList)) return;
  stageDataList[stageIndex].unlockData.Set_Clear(clearRank);
}

void ChapterData::Set_StageUnlock(int stageIndex) {
  if (stageIndex < 0 || stageIndex >= std::ssize(stageDataList)) return;
  stageDataList[stageIndex].unlockData.unlock = true;
}

ChapterInfoContainer::ChapterInfoContainer() {
  // Every chapter starts locked, the first included.
  for (int index = 0; index < kChapterCount; ++index) chapters[index] = {};
}

void ChapterInfoContainer::Set_StageClear(int chapterIndex, int stageIndex, int clearRank) {
  ChapterData* chapter = chapters.Find(chapterIndex);
  if (!chapter) return;
  chapter->Set_StageClear(stageIndex, clearRank);
  // After stage 4 this asks for stage 5, which the range check ignores.
  chapter->Set_StageUnlock(stageIndex + 1);
  // Comes after the stars are recorded, so the race that earns the last missing star opens the
  // next chapter itself. After chapter 9 the lookup of 10 finds nothing.
  if (chapter->Check_IsChapterClear()) Set_ChapterPlayable(chapterIndex + 1);
}

void ChapterInfoContainer::Set_ChapterPlayable(int chapterIndex) {
  if (ChapterData* chapter = chapters.Find(chapterIndex)) chapter->Progress_ChapterStart();
}

void ChapterInfoContainer::Set_ChapterBestTime(int chapterIndex, std::int64_t time) {
  if (ChapterData* chapter = chapters.Find(chapterIndex)) chapter->bestTime = std::min(chapter->bestTime, time);
}

int ChapterInfoContainer::Get_LastNotClearCharacter() const {
  for (int index = 0; index < kChapterCount; ++index) {
    const ChapterData* chapter = chapters.Find(index);
    if (chapter && chapter->Check_ChapterUnlock() && !chapter->Check_IsChapterClear()) return index;
  }
  return 0;
}

}  // namespace game
