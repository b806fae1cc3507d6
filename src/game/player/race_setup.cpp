/*
 * Keeps the chosen race in two run-wide records, so that it survives the change of scene.
 * GameStruct is used in place, while NextSceneInfo sits in an optional, whose emptiness tells that
 * nothing was handed over. The sender calls Create and then SetNextScene; the receiver calls Find,
 * copies what it needs and then calls Destroy.
 */
#include "game/player/race_setup.h"

#include <algorithm>
#include <optional>

#include "engine/scene/run.h"
#include "game/player/campaign.h"
#include "game/player/global_data_manager.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr char kFreeRaceCourse[] = "World_10", kTutorialCourse[] = "Tutorial";

std::optional<NextSceneInfo>& HandOver() { return RunWide<std::optional<NextSceneInfo>>(); }

}  // namespace

GameStruct& GameStruct::Instance() { return RunWide<GameStruct>(); }

void GameStruct::AddStartPlayer(PlayerNum num, int index) { startPlayerInfo.Add(num, index); }

// Both indexes count from 0, so chapter 0 with stage 0 is level 1.
int GameStruct::Get_StageLevel() const { return chapterIndex * kStagesPerChapter + stageIndex + 1; }

NextSceneInfo& NextSceneInfo::Create() { return HandOver().emplace(); }

NextSceneInfo* NextSceneInfo::Find() { return HandOver() ? &*HandOver() : nullptr; }

void NextSceneInfo::Destroy() { HandOver().reset(); }

// Other types keep the name they find, which is "Course_0" in a fresh record.
void NextSceneInfo::SetNextScene(NextScene scene) {
  nextSceneType = scene;
  if (scene == NextScene_WorldGrandPrix) nextSceneName = Get_WorldMapName();
  if (scene == NextScene_FreeMode) nextSceneName = kFreeRaceCourse;
  if (scene == NextScene_Tutorial) nextSceneName = kTutorialCourse;
}

void NextSceneInfo::SetNextScene(NextScene scene, std::string mapKey) {
  nextSceneType = scene;
  nextSceneName = std::move(mapKey);
}

std::string NextSceneInfo::Get_WorldMapName() const { return GlobalDataManager::Get_WorldMap(); }

std::vector<std::string> NextSceneInfo::Get_AllCourseNames() {
  std::vector<std::string> names = {kFreeRaceCourse, kTutorialCourse};
  for (int chapter = 0; chapter < kChapterCount; ++chapter) names.push_back("Course_" + std::to_string(chapter));
  for (const WorldGrandPrixBossData& boss : Tables().dicWorldGrandPrixBossData) names.push_back(boss.Get_MapName());
  // Bosses may share a map, and unique drops only equal neighbours, so the sort has to come first.
  std::ranges::sort(names);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace game
