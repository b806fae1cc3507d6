/*
 * Holds an intro that asks for storage permission, a loader for play scenes, a picker for a
 * further rider and two ladder name lookups. The intro's ways forward share one flag, so only the
 * first of them starts its routine. The loader picks a scene from the play mode, waits until it is
 * loaded on top, and makes it active once the fade-out is over.
 */
#include "game/dormant/frontend/spare_screens.h"

#include "engine/platform/app_storage.h"
#include "engine/scene/scenes.h"
#include "game/player/item_db.h"
#include "game/tables/scene_keys.h"
#include "game/tables/table_manager.h"

namespace game {

std::string Get_LeagueText(std::string_view league) {
  // Three leagues share a name: 1 to 3 give index / 3 = 0, AMATEUR, and 10 gives 9 / 3 = 3, GRAND
  // MASTER. Text other than "1" to "10" gives an empty string.
  constexpr int kLeaguesPerName = 3, kLastLeague = 10;
  constexpr const char* kNames[] = {"AMATEUR", "PRO", "CHAMPIONS", "GRAND MASTER"};
  for (int index = 0; index < kLastLeague; ++index) {
    if (league == std::to_string(index + 1)) return kNames[index / kLeaguesPerName];
  }
  return "";
}

std::string Get_LeagueRankText(int bossId) {
  if (bossId == kChampionBossId) return "Master";
  // The place repeats every three ids: 4, 5 and 6 give 1st, 2nd and 3rd.
  return bossId % 3 == 1 ? "1st" : bossId % 3 == 2 ? "2nd" : "3rd";
}

void OlderIntroScene::DoNextProcess() {
  if (!std::exchange(isLoadStart, true)) StartRoutine(SceneLoad());
}

void OlderIntroScene::CallPermission() {
  PermissionPopup->SetActive(false);
  if (!std::exchange(isLoadStart, true)) StartRoutine(PlayCallPermissionNew());
}

void OlderIntroScene::PermissionChkOK() {
  logoSplash->SetActive(true);
  DoNextProcess();
}

// A refusal is asked about once more, and then the game goes on without.
Routine OlderIntroScene::PlayCallPermission() {
  constexpr int kMostRequests = 2;
  AppStorage& storage = RunWide<AppStorage>();
  do {
    storage.RequestPermission();
    ++permissionCount;
    co_yield Seconds(1);
  } while (!storage.HasPermission() && permissionCount < kMostRequests);
  PermissionPopup->SetActive(false);
  DoNextProcess();
}

void LoadingScene::OnCreate() {
  using enum KEY_SCENE_LIST;
  const bool solo = Tables().ePlayMode == PLAY_MODE::PLAY_SOLO_MODE;
  s_NextSceneName = KeyEnum::GetKeyValue(solo ? KEY_SOLO_PLAY_SCENE : KEY_GHOST_PLAY_SCENE);
  // The routine reads the name, so it has to be set first.
  StartRoutine(AsyncNextScene());
}

Routine LoadingScene::AsyncNextScene() {
  const auto load = LoadSceneAsync(s_NextSceneName, LoadMode::OnTop);
  while (!load->isDone) co_yield NextFrame();
  ChangeScene();
}

void LoadingScene::ChangeScene() {
  Progress_FadeOutAfterShow([this] { LoadNextScene(); });
}

void LoadingScene::LoadNextScene() {
  // The name is cleared only once the scene has become the active one; otherwise it stays.
  if (RunWide<Scenes>().SetActiveScene(s_NextSceneName)) s_NextSceneName.clear();
}

namespace Vorlane {

void SelectOtherCharacter::Init_SelectNewCharacter() {
  constexpr int kTextSecondRider = 60002378, kTextThirdRider = 60002379;
  for (const auto& tile : characterInfos) tile->Init_AlreadtOwnCharacterSelect();
  // An open count of 1 means that the second rider is on offer; any other count takes the third
  // rider's text.
  newCharacterLevel->Set_TextKey(ItemDB::userData().Get_OpenCharacterCount() == 1 ? kTextSecondRider : kTextThirdRider);
  GetNode().SetActive(true);
  tutoObj->SetActive(true);
  StartRoutine(Progress_AllowSkip());
}

Routine SelectOtherCharacter::Progress_AllowSkip() {
  buttonCollider->SetEnabled(false);
  skipObj->SetActive(false);
  co_yield RealSeconds(0.8f);
  buttonCollider->SetEnabled(true);
  skipObj->SetActive(true);
}

void SelectOtherCharacter::Button_SelectNewCharacter() {
  tutoObj->SetActive(false);
  for (const auto& tile : characterInfos) {
    if (!tile->Check_HaveCharacter()) tile->Progress_SelectArrowActive();
  }
}

}  // namespace Vorlane
}  // namespace game
