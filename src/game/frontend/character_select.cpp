/*
 * Lets the player pick a rider, then stores the choice and moves on to the home scene. OnStart
 * begins loading that scene and may preselect a rider; Button_SelectCharacter records the pick in
 * pickedIndex and enables the start button; Progress_GameStart saves, and the load is activated
 * only after a delay and a fade. The arrays by rider are all indexed in the order of kSelectOrder,
 * so an index means the same rider in each.
 */
#include "game/frontend/character_select.h"

#include <algorithm>

#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/services/input_manager.h"
#include "game/services/sound_mgr.h"

namespace game::Vorlane {
namespace {

constexpr int kTextSecondRider = 60002378, kTextThirdRider = 60002379;
constexpr int kRiderChosenKey = 2;

}  // namespace

void AnimatoresHave::Play(std::string_view state) const {
  for (const auto& animator : selectAnimators) animator->CrossFade(state);
}

void AnimatoresHave::Progress_ForceReturn() const {
  for (const auto& animator : selectAnimators) {
    if (animator->State().tag != kRestingTag) animator->CrossFade("return");
  }
}

void CharacterDescription::Init_CharacterDescription(int nameKey, int jobKey) {
  GetNode().SetActive(true);
  nameLabel->Set_TextKey(nameKey);
  jobLabel->Set_TextKey(jobKey);
  tweenPosition->Restart();
}

void CharacterSelect::OnCreate() {
  ItemDB::Init_CharBasicDataInsert();
  exitButton->SetActive(ItemDB::Check_TutorialFinished_CharacterSelect());
  if (!ItemDB::Check_TutorialFinished_CharacterSelect()) OnTutorialWanted().Emit(*this);
}

void CharacterSelect::OnStart() {
  FadeIn(fadeInDuration);
  // Must come before the preselection below, which enables the button again.
  gameStart->SetInteractable(false);
  InputManager::Instance().Init_ESCAction(*this, &CharacterSelect::Button_ExitPopup);
  homeAsync.emplace(KEY_SCENE_LIST::KEY_HOME_SCENE);

  const UserData& account = ItemDB::userData();
  // A player who may get another rider starts with no pick. One owned rider selects the text for
  // the second, more the text for the third, and none leaves the heading unchanged.
  if (account.Check_CanGetCharacter()) {
    const int owned = account.Get_OpenCharacterCount();
    if (owned > 0) heading->Set_TextKey(owned == 1 ? kTextSecondRider : kTextThirdRider);
    return;
  }
  for (int index = 0; index < std::ssize(kSelectOrder); ++index) {
    if (kSelectOrder[index] != account.Get_PlayCharacterEnum()) continue;
    // Sets the tile directly, without the click sound of Progress_SelectCharacter.
    characterInfos[index]->Progress_ToggleSelect();
    Button_SelectCharacter(index);
  }
}

void CharacterSelect::Button_SelectCharacter(int index) {
  // Picking the same rider again does not restart the animations. Before the first pick the empty
  // optional equals no index.
  if (pickedIndex == index) return;
  if (pickedIndex) {
    // The earlier rider has to be sent back before pickedIndex is overwritten.
    selectAnimatorList[*pickedIndex].Progress_ForceReturn();
    chracterDescriptionString[*pickedIndex].details->SetActive(false);
  }
  pickedIndex = index;
  selectAnimatorList[index].Play("Select");
  chracterDescriptionString[index].details->SetActive(true);
  // The rider's id doubles as the text key of the name.
  characterInfo->Init_CharacterDescription(kSelectOrder[index], chracterDescriptionString[index].jobKey);
  tutorialGameStartArrow->SetActive(!ItemDB::Check_TutorialFinished_CharacterSelect());
  for (const auto& arrow : tutorialCharacterArrows) arrow->SetActive(false);
  gameStart->SetInteractable(true);
}

void CharacterSelect::Event_SelectCharacter(int index) {
  // Goes through the tile, so a rider whose toggle is disabled cannot be picked by touching the
  // figure either.
  if (!exitPopup->IsActiveSelf()) characterInfos[index]->Progress_SelectCharacter();
}

void CharacterSelect::Button_GameStart() {
  ItemDB::Set_TutorialVersion(kRiderChosenKey);
  SoundMgr::Play(SoundMgr::charSelectSound);
  Progress_GameStart();
}

void CharacterSelect::Progress_GameStart() {
  if (!pickedIndex) return;
  const int rider = kSelectOrder[*pickedIndex];
  GlobalDataManager::Set_CharacterEnum(rider);
  ItemDB::userData().Progress_AddOpenCharacter(ItemDB::Get_CharacterDB());
  ItemDB::Init_CharacterStatTablePerLevel();
  ItemDB::Set_RecentlyPlayCharacter(rider);
  ItemDB::Progress_Save();
  SoundMgr::Play(SoundMgr::charSelectSound);
  // Blocks input for the showing and the fade, when the choice has already been saved.
  inputBlock->SetActive(true);
  CallAfter(showDuration, &CharacterSelect::Progress_FadeOut);
}

void CharacterSelect::Progress_FadeOut() {
  // Activation waits for the end of the fade and needs the load that OnStart created.
  FadeOut(fadeOutDuration, [this] { homeAsync->Activate(); });
}

void CharacterSelect::Button_ExitPopup() {
  // Keeps the ESC action from opening the popup during the tutorial, when the exit button is
  // hidden too.
  if (!ItemDB::Check_TutorialFinished_CharacterSelect()) return;
  SoundMgr::Play(SoundMgr::clickSound);
  // ESC now closes the popup; Button_ExitCancle switches it back to opening.
  InputManager::Instance().Init_ESCAction(*this, &CharacterSelect::Button_ExitCancle);
  exitPopup->SetActive(true);
}

void CharacterSelect::Button_ExitCancle() {
  SoundMgr::Play(SoundMgr::clickSound);
  InputManager::Instance().Init_ESCAction(*this, &CharacterSelect::Button_ExitPopup);
  exitPopup->SetActive(false);
}

int CharacterSelect::Get_CharacterIndex(int riderId) {
  // CHARACTER_MARIE, second in kSelectOrder, gives 1.
  const auto found = std::ranges::find(kSelectOrder, riderId);
  return found == kSelectOrder.end() ? -1 : static_cast<int>(found - kSelectOrder.begin());
}

}  // namespace game::Vorlane
