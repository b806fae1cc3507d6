// The ways out of the home: by car to a race, through the storage door, and back to the choice of rider.
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "game/home/home_scene.h"
#include "game/home/riders/character_base.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/player/race_setup.h"
#include "game/services/delegate_event.h"
#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

using enum KEY_SCENE_LIST;

// Scenes that are not races, such as the shop, give nullopt, and LoadNextScene then creates no
// hand-over.
std::optional<NextSceneInfo::NextScene> RaceOf(KEY_SCENE_LIST scene) {
  switch (scene) {
    case KEY_LOADING_SCENE: return NextSceneInfo::NextScene_PVE4Play;
    case KEY_JUST_ALLRACE_SCENE: return NextSceneInfo::NextScene_FreeMode;
    case KEY_WORLD_GRAND_PRIX_VSSCENE: return NextSceneInfo::NextScene_WorldGrandPrix;
    default: return std::nullopt;
  }
}

}  // namespace

void HomeScene::SetNexRaceMap(const std::string& course) {
  if (course.empty()) return;
  // Once one of these two races is chosen, the course to load stays fixed, while the mini-map name
  // below still follows the call.
  if (eNextScene != KEY_LOADING_SCENE && eNextScene != KEY_WORLD_GRAND_PRIX_VSSCENE) nextRaceMap = course;
  GlobalDataManager::GetInstance().miniMapName = course;
}

void HomeScene::Progress_StartRaceLoadingScene() {
  // To_StartRace returns silently when the home is being left, so the sound needs its own check
  // first.
  if (!isLeaving) SoundMgr::Play(SoundMgr::street_Dog);
  To_StartRace(KEY_LOADING_SCENE);
}

void HomeScene::To_StartRace(KEY_SCENE_LIST scene) {
  if (isLeaving) return;
  // The destination is stored now but loaded later: Progress_ChangeScene reaches ChangeScene, and
  // only there does isLeaving become true.
  eNextScene = scene;
  if (anim_DogAnim) anim_DogAnim->SetTrigger(KeyEnum::GetKeyValue(KEY_ANIM_LIST::KEY_STREET_DOG_ACTIVE_IDLE001));
  DelegateEvent::NotifyPlayCharacterAnimation(&GetNode(), KEY_ANIM_LIST::KEY_STREET_CAR);
  ClosePopup();
}

// The walk needs the rider idle on the street. A tap can come while the house still turns, and a video's reward finds
// the rider anywhere.
Routine HomeScene::Progress_WalkOut(KEY_ANIM_LIST action) {
  while (taskReservation.Check_IsRunning() || Check_CharacterIsWorking()) co_yield NextFrame();
  // The turn sets the rider to work again, which is why a second wait follows before the walk
  // begins.
  if (!Check_Room(HOME_ROOM::STREET_ROOM)) Progress_SpinningHome(HOME_ROOM::STREET_ROOM);
  while (Check_CharacterIsWorking()) co_yield NextFrame();
  // The rider can be gone after the waits.
  if (HomeCharacter) HomeCharacter->AnimationController(action);
}

void HomeScene::Progress_ChangeScene(Node* characterObj, KEY_ANIM_LIST action) {
  characterObj->Destroy();
  // Storage and shop set their destination here. For the car it was already stored by To_StartRace
  // and must not be overwritten.
  if (action == KEY_ANIM_LIST::KEY_STREET_STORAGE) eNextScene = KEY_INVENTORY_SCENE;
  if (action == KEY_ANIM_LIST::KEY_STREET_BUY) eNextScene = KEY_SHOP_SCENE;
  if (action == KEY_ANIM_LIST::KEY_STREET_CAR) {
    for (const auto& car : {anim_Street_Car, anim_lee_Street_Car}) {
      // Either car may be absent from the scene.
      if (car) car->SetTrigger("st_street_car_starting_001");
    }
  }
  ChangeScene();
}

void HomeScene::Button_CharacterSelect() {
  if (!ItemDB::Check_TutorialFinished_All() || bScreenLock || isLeaving) return;
  // A rider in the middle of an animation blocks the way out; a home without a rider does not.
  if (HomeCharacter && HomeCharacter->m_IsAnimPlay) return;
  ItemDB::Progress_Save();
  SoundMgr::Play(SoundMgr::menuButton);
  eNextScene = KEY_SELECT_SCENE;
  bScreenLock = true;
  ChangeScene();
}

void HomeScene::Button_ExitPopup() {
  // With a popup open, the first press only closes popups, and leaving takes another press.
  if (Check_PopupIsActive()) return ClosePopup();
  Button_CharacterSelect();
}

void HomeScene::Button_ExitCancle() {
  if (!exitPopup->IsActiveSelf()) return;
  SoundMgr::Play(SoundMgr::clickSound);
  exitPopup->SetActive(false);
}

void HomeScene::ChangeScene() {
  // Set before the fade starts, so that the methods which check it refuse new races, turns and
  // popups during it.
  isLeaving = true;
  blockPanel->SetActive(true);
  Tables().ePlayMode = PLAY_MODE::PLAY_SOLO_MODE;
  StartRoutine(Progress_FadeOut());
}

Routine HomeScene::Progress_FadeOut() {
  co_yield NextFrame();
  FadeOut(fadeOutDuration, &HomeScene::LoadNextScene);
}

void HomeScene::LoadNextScene() {
  if (const auto race = RaceOf(eNextScene)) {
    NextSceneInfo& handOver = NextSceneInfo::Create();
    // With no course chosen, the hand-over carries just the kind of race.
    if (nextRaceMap.empty()) {
      handOver.SetNextScene(*race);
    } else {
      handOver.SetNextScene(*race, nextRaceMap);
    }
  }
  // The free race shares the loading scene with the ordinary race; the hand-over made above is
  // what tells them apart.
  LoadScene(KeyEnum::GetKeyValue(eNextScene == KEY_JUST_ALLRACE_SCENE ? KEY_LOADING_SCENE : eNextScene));
}

}  // namespace game
