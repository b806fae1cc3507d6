/*
 * Brings up the game's data and services in a fixed order, then loads a scene in the background
 * while the bar and label report on it. OnStart does the data part at once, and PlayLoadScene
 * spreads the services over about a second. Init_MobileSetting picks loadScene from the saved
 * progress, and Progress_LoadScene fills async, which outlives it. The tutorial's load goes on by
 * itself, while any other turns the label into the invitation and switches on startArea.
 */
#include "game/frontend/title_scene.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/player/race_setup.h"
#include "game/race/cragfall_rider.h"
#include "game/services/ads_helper.h"
#include "game/services/delegate_event.h"
#include "game/services/input_manager.h"
#include "game/services/social_manager.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr int kTextTapToStart = 60002385;

// The tutorial's race starts in the base race scene, and anything but the home leads to the rider select.
std::string Get_HeldSceneName(KEY_SCENE_LIST scene) {
  using enum KEY_SCENE_LIST;
  if (scene == KEY_HOME_SCENE) return KeyEnum::GetKeyValue(scene);
  return scene == KEY_TUTORIAL_SCENE ? kBaseRaceScene : KeyEnum::GetKeyValue(KEY_SELECT_SCENE);
}

// A race on a course that is not there would have no trail and no way out.
void Check_Courses() {
  for (const std::string& course : NextSceneInfo::Get_AllCourseNames()) {
    if (!HasScene(course))
      throw StartupError(fmt::format("the course {} is missing: build or install the game again", course));
  }
}

}  // namespace

void TitleScene::OnStart() {
  startArea->SetEnabled(false);
  FadeIn(fadeInDuration);
  Progress_LoadNextScene();
}

void TitleScene::Progress_LoadNextScene() {
  // A broken table or a lost course must stop the start before any save file is touched.
  Tables();
  Check_Courses();
  // Must come before the sound and quality settings below, which read userData.
  ItemDB::InitFile();
  ItemDB::Set_Load();
  ItemDB::Init_RaceCount();
  ItemDB::Init_CharBasicDataInsert();

  // The music is already playing, so a muted game must fall silent now.
  ItemDB::userData().Refresh_Sound();
  // A saved quality outside the renderer's range is pulled to the nearest end, so -1 becomes 0.
  RunWide<Renderer>().quality = std::clamp(ItemDB::userData().graphicQuality, 0, Renderer::kBestQuality);
  DelegateEvent::Refresh_LocalText(GlobalDataManager::Get_Language());
  StartRoutine(PlayLoadScene());
}

Routine TitleScene::PlayLoadScene() {
  // The ads start after about 0.25 seconds, the sign-in after 1 and the load after 1.2. loadScene
  // is read last, when Init_MobileSetting has made its choice.
  co_yield Seconds(0.25f);
  AdsHelper::Instance()->Init();
  co_yield Seconds(0.75f);
  SocialManager::Progress_SignIn();
  co_yield Seconds(0.2f);
  Init_MobileSetting();
  Init_ESCKey();
  StartRoutine(Progress_LoadScene(loadScene));
}

void TitleScene::Init_MobileSetting() {
  // Leaving early keeps loadScene at its default, the tutorial. A finished tutorial without a
  // recent character keeps it too, but hides the bar.
  if (!ItemDB::Check_TutorialFinished_All()) return;
  if (!ItemDB::Check_HaveRecentlyPlayCharacter()) return loadingBar->GetNode().SetActive(false);
  GlobalDataManager::Set_CharacterEnum(ItemDB::Get_CharacterEnum());
  ItemDB::Init_CharacterStatTablePerLevel();
  loadScene = KEY_SCENE_LIST::KEY_HOME_SCENE;
}

Routine TitleScene::Progress_LoadScene(KEY_SCENE_LIST scene) {
  using enum KEY_SCENE_LIST;
  // Kept in a member because Button_LoadNextScene still asks for it after this routine has ended.
  async.emplace(Get_HeldSceneName(scene));
  while (!async->IsReady()) {
    loadingBar->SetValue(async->Progress());
    // The bar runs from 0 to 1, so 0.425 reads as 42.5 %.
    loadingLabel->SetText(FormatText("LOADING GAME RESOURCES({0:0.0} %)", loadingBar->Value() * 100));
    co_yield NextFrame();
  }
  loadingBar->SetValue(1);
  if (scene == KEY_TUTORIAL_SCENE) {
    Init_MobileSceneLoad();
    co_return;
  }
  loadingLabel->Set_TextKey(kTextTapToStart);
  loadingLabel->GetNode().Get<AlphaTween>()->PlayForward();
  startArea->SetEnabled(true);
}

void TitleScene::Button_LoadNextScene() {
  // async is empty until the start-up reaches its load, so it is tested before IsReady.
  if (Check_WaitsForTap() && async && async->IsReady()) Init_MobileSceneLoad();
}

void TitleScene::Init_MobileSceneLoad() {
  if (ItemDB::Check_TutorialFinished_Race()) {
    LoadScene(KeyEnum::GetKeyValue(KEY_SCENE_LIST::KEY_SELECT_SCENE));
  } else {
    // A reference, so the assignment also changes miniMapName in GlobalDataManager, not just the
    // argument below.
    std::string& course = GlobalDataManager::GetInstance().miniMapName;
    course = KeyEnum::GetKeyValue(KEY_SCENE_LIST::KEY_TUTORIAL_SCENE);
    async->ActivateUnder(course);
  }
}

void TitleScene::Init_ESCKey() {
  Vorlane::InputManager::Instance().Init_ESCAction(*this, &TitleScene::Progress_ShowExitGame);
}

// This and Button_GameExitCancle each hand the key to the other, so ESC opens and closes exitObj
// in turn. Closing it by the button keeps the key in step as well.
void TitleScene::Progress_ShowExitGame() {
  Vorlane::InputManager::Instance().Init_ESCAction(*this, &TitleScene::Button_GameExitCancle);
  exitObj->SetActive(true);
}

void TitleScene::Button_GameExitCancle() {
  Init_ESCKey();
  exitObj->SetActive(false);
}

}  // namespace game
