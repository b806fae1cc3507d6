// A rider's way through the campaign: which chapters and stages are open, their stars and the best times.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "game/player/time_rules.h"

namespace game {

inline constexpr int kChapterCount = 10;
inline constexpr int kStagesPerChapter = 5;

struct UnLockData {
  // The most stars won, 0..3.
  int clear = 0;
  bool unlock = false;
  bool unlockEffectShow = false;

  // Stars only rise.
  void Set_Clear(int value);
};

struct StageData {
  UnLockData unlockData;
};

struct ChapterData {
  // In milliseconds.
  std::int64_t bestTime = kNoRecord;
  UnLockData unlockData;
  std::vector<StageData> stageDataList = std::vector<StageData>(kStagesPerChapter);

  bool Check_ChapterUnlock() const { return unlockData.unlock; }
  // Opens the chapter and its first stage.
  void Set_ChapterUnlock();
  // Opens the chapter once the one before it is cleared.
  void Progress_ChapterStart() { Set_ChapterUnlock(); }
  bool Check_IsChapterClear() const;
  // The first open stage without a star, else the last stage.
  int Get_NotClearMapIndex() const;
  std::string Get_BestTime() const { return Get_RaceTimeText(bestTime); }
  void Set_StageClear(int stageIndex, int clearRank);
  void Set_StageUnlock(int stageIndex);
};

// Chapters and stages that do not exist are ignored.
struct ChapterInfoContainer {
  ChapterInfoContainer();

  // Records a finished race. It opens the next stage even without a star; the next chapter needs a star on every stage.
  void Set_StageClear(int chapterIndex, int stageIndex, int clearRank);
  void Set_ChapterPlayable(int chapterIndex);
  void Set_ChapterBestTime(int chapterIndex, std::int64_t time);
  // The first open chapter that is not fully cleared, else 0.
  int Get_LastNotClearCharacter() const;

  OrderedMap<int, ChapterData> chapters;
};

}  // namespace game
