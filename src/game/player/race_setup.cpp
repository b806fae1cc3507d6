#include "game/player/race_setup.h"

#include <optional>

#include "engine/scene/run.h"
#include "game/player/campaign.h"
#include "game/player/global_data_manager.h"

namespace game {
namespace {

std::optional<NextSceneInfo>& HandOver() { return RunWide<std::optional<NextSceneInfo>>(); }

}  // namespace

GameStruct& GameStruct::Instance() { return RunWide<GameStruct>(); }

void GameStruct::AddStartPlayer(PlayerNum num, int index) { startPlayerInfo.Add(num, index); }

int GameStruct::Get_StageLevel() const { return chapterIndex * kStagesPerChapter + stageIndex + 1; }

NextSceneInfo& NextSceneInfo::Create() { return HandOver().emplace(); }

NextSceneInfo* NextSceneInfo::Find() { return HandOver() ? &*HandOver() : nullptr; }

void NextSceneInfo::Destroy() { HandOver().reset(); }

void NextSceneInfo::SetNextScene(NextScene scene) {
  nextSceneType = scene;
  if (scene == NextScene_WorldGrandPrix) nextSceneName = Get_WorldMapName();
  if (scene == NextScene_FreeMode) nextSceneName = "World_10";
  if (scene == NextScene_Tutorial) nextSceneName = "Tutorial";
}

void NextSceneInfo::SetNextScene(NextScene scene, std::string mapKey) {
  nextSceneType = scene;
  nextSceneName = std::move(mapKey);
}

std::string NextSceneInfo::Get_WorldMapName() const { return GlobalDataManager::Get_WorldMap(); }

}  // namespace game
