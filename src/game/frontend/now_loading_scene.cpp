/*
 * Prepares a one-player race from the NextSceneInfo record, or heads home when there is none, and
 * moves the bar along with a held load until the scene can be let in. The record is used up on the
 * way, so the next pass needs a new one to reach a race.
 */
#include "game/frontend/now_loading_scene.h"

#include "game/common/held_load.h"
#include "game/player/race_setup.h"
#include "game/race/cragfall_rider.h"

namespace game {

void NowLoadingScene::OnStart() {
  FadeIn(fadeInDuration);
  Init_Picture();
  GameStruct& race = GameStruct::Instance();
  race.wantedPlayerCount = 1;
  race.AddStartPlayer(PlayerNum::Player_Num1, 0);

  const NextSceneInfo* next = NextSceneInfo::Find();
  if (!next) {
    StartRoutine(Progress_LoadHome());
    return;
  }
  // A record that matches none of the three checks leaves the mode as it was.
  if (next->Check_NextScene(NextSceneInfo::NextScene_PVE4Play)) race.mode = RIDING_GAME_MODE::PVE_4PLAYER;
  if (next->Check_NextScene(NextSceneInfo::NextScene_WorldGrandPrix)) race.mode = RIDING_GAME_MODE::WORLD_GRAND_PRIX;
  if (next->Check_NextScene(NextSceneInfo::NextScene_FreeMode)) race.mode = RIDING_GAME_MODE::FREE_MODE;
  StartRoutine(Progress_Load(kBaseRaceScene, next->nextSceneName));
  // Progress_Load takes its strings by value, so the waiting routine has its own copies and the
  // record may go.
  NextSceneInfo::Destroy();
}

void NowLoadingScene::Init_Picture() {
  // Counts on Range leaving out its upper end: with three pictures it draws 0, 1 or 2, and only 2
  // shows the tip.
  const int pictures = static_cast<int>(loadingTextuers.size()), drawn = GameRandom().Range(0, pictures);
  tipObject->SetActive(drawn == pictures - 1);
  Instantiate(loadingTextuers[drawn], "Picture" + std::to_string(drawn), loadingTextrue.Get());
}

Routine NowLoadingScene::Progress_LoadHome() {
  return Progress_Load(KeyEnum::GetKeyValue(KEY_SCENE_LIST::KEY_HOME_SCENE), "");
}

Routine NowLoadingScene::Progress_Load(std::string scene, std::string course) {
  co_yield Seconds(1);
  const HeldLoad load(scene);
  while (!load.IsReady()) {
    loadingBar->SetValue(load.Progress());
    co_yield NextFrame();
  }
  loadingBar->SetValue(1);
  course.empty() ? load.Activate() : load.ActivateUnder(course);
}

}  // namespace game
