// The ways out of a race.
#include "engine/scene/scenes.h"
#include "game/player/global_data_manager.h"
#include "game/player/race_setup.h"
#include "game/race/camera/camera_rig.h"
#include "game/race/cragfall_rider.h"
#include "game/tables/scene_keys.h"

namespace game {

void CragfallRider::DestroyPlayerObject() {
  for (const auto& record : playerDataList) record->Progress_DestroyObj();
}

void CragfallRider::CallDestroyGamdObj() {
  // Nobody arrives or retires in the frames that the scene has left.
  SetEnabled(false);
  DestroyPlayerObject();
  GameStruct::Destroy();
  CameraMgr::Instance()->DestroyAllCamera();
}

void CragfallRider::GoHomeScene() {
  // Listeners hear of the exit while the racers, the race setup and the cameras still exist.
  onLeave.Emit();
  CallDestroyGamdObj();
  LoadSceneAsync(KeyEnum::GetKeyValue(KEY_SCENE_LIST::KEY_LOADING_SCENE));
}

void CragfallRider::GoTitleScene() {
  onLeave.Emit();
  CallDestroyGamdObj();
  LoadScene(KeyEnum::GetKeyValue(KEY_SCENE_LIST::KEY_TITLE_SCENE));
}

void CragfallRider::GoMultyPlayerSettingScene() {
  onLeave.Emit();
  CallDestroyGamdObj();
  LoadScene(KeyEnum::GetKeyValue(KEY_SCENE_LIST::KEY_MULTY_PLAYER_CHAR_SETTING_SCENE));
}

// A restart does not emit onLeave and keeps GameStruct, so the setup is still there for the
// reloaded race.
void CragfallRider::PushRestartGame() {
  retireTimer = 0;
  CameraMgr::Instance()->DestroyAllCamera();
  StartRoutine(Progress_Reload());
  DestroyPlayerObject();
}

Routine CragfallRider::Progress_Reload() {
  const std::shared_ptr<SceneLoad> load = LoadSceneAsync(kBaseRaceScene);
  // Holds the switch back until progress reaches kHeldProgress, so the loop below can wait frame
  // by frame in the old scene.
  load->allowActivation = false;
  while (load->progress < SceneLoad::kHeldProgress) co_yield NextFrame();
  load->allowActivation = true;
  // The course goes on top of the base scene, so it is requested after that scene has been
  // released. CragfallRider::Init logs an error and stops when no course is there.
  LoadScene(GlobalDataManager::GetInstance().miniMapName, LoadMode::OnTop);
}

}  // namespace game
