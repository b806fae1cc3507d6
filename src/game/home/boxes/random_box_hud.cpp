/*
 * Presents one box at a time and turns each button into a change of that box, a save and a refresh
 * of the home. Init_RandomBox takes the box from its place on the shelf, and Refresh_State derives
 * every button and label from the box's present state, again and again while the popup is open. A
 * video pays later than it is started, so its box is remembered apart from the one on show, and
 * ShowResuleRewarded works on that one alone.
 */
#include "game/home/boxes/random_box_hud.h"

#include "game/home/boxes/random_box_obj.h"
#include "game/home/home_scene.h"
#include "game/player/item_db.h"
#include "game/services/ads_helper.h"
#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr int kTextSkipWait = 60002239;
// More than any box takes.
constexpr float kWholeWaitMinutes = 100'000;
constexpr Vec3 kPositionBySlot[] = {{31, 5, 0}, {31, 76, 0}, {31, 147, 0}, {31, 235, 0}, {31, 283, 0}};

// May be called only while the home scene exists and has a rider in curDBPack.
CharacterDB& Rider() { return *HomeScene::Instance()->curDBPack; }

}  // namespace

void RandomBoxHUD::Init_RandomBox(RandomBoxObj& box) {
  closeButton->SetInteractable(ItemDB::Check_TutorialFinished_All());
  SoundMgr::Play(SoundMgr::clickSound);
  // Hiding first lets OnHide take down the mark of the previous box while presentedMark still
  // points to it.
  GetNode().SetActive(false);
  myRandomBox = box.Get_RandBox();
  // An empty place leaves the popup closed.
  if (!myRandomBox) return;
  boxName->Set_TextKey(myRandomBox->boxID);
  boxSprite->SetSprite(TableManager::Get_BoxSprite(myRandomBox->boxID));
  GetNode().SetLocalPosition(Get_CountPosition());
  Refresh_State();
  HomeScene::Instance()->SetArrowHide();
  presentedMark = box.presentedMark;
  presentedMark->SetActive(true);
  tapGuard->Raise();
  GetNode().SetActive(true);
}

Vec3 RandomBoxHUD::Get_CountPosition() const {
  const int slot = Rider().Get_RandomBoxIndex(myRandomBox.get());
  // A box that is not on the shelf, or an index past the table, puts the popup at the origin.
  return slot >= 0 && slot < std::ssize(kPositionBySlot) ? kPositionBySlot[slot] : Vec3(0);
}

bool RandomBoxHUD::Check_IsCountingDown() const {
  return myRandomBox && myRandomBox->boxDismantling && !myRandomBox->Check_OpenFinish();
}

bool RandomBoxHUD::Check_CanSkip() const {
  const AdsHelper* ads = AdsHelper::Instance();
  // A due reward holds back only the box it belongs to; another box can still be skipped for gems
  // meanwhile.
  return Check_IsCountingDown() && !(videoBox == myRandomBox && ads && ads->Check_RewardIsDue());
}

void RandomBoxHUD::Refresh_State() {
  const bool isReady = myRandomBox->Check_OpenFinish(), isTutorial = !ItemDB::Check_TutorialFinished_All();
  unlockButton->SetActive(myRandomBox->Check_CanOpen());
  skipButtons->SetActive(Check_CanSkip());
  openboxButton->SetActive(isReady);
  tutoUnlockArrow->SetActive(isTutorial);
  tutoOpenObj->SetActive(isTutorial);
  gemSkipObj->SetActive(!isTutorial);
  adBlock->SetActive(isTutorial || Rider().Get_BoxSkipLeft() <= 0);

  timeObj->SetActive(!isReady);
  readyObj->SetActive(isReady);
  boxLeftTime->SetText(isReady ? "" : myRandomBox->Get_LeftSecondTime());
  gemCostLabel->SetText(std::to_string(myRandomBox->Get_BoxOpenGemCost()));
  adSkipLabel->SetText(
      FormatText("{0} {1}", Tables().Get_LocalizationText(kTextSkipWait), Rider().Get_BoxSkipLeftCount()));
}

void RandomBoxHUD::OnUpdate() {
  // The wait can run out while the popup is open, so the buttons have to follow without a tap.
  if (myRandomBox && updateCount.Tick()) Refresh_State();
}

void RandomBoxHUD::OnHide() {
  if (presentedMark) presentedMark->SetActive(false);
}

void RandomBoxHUD::Button_Close() {
  // Other buttons close through here too, and a popup already hidden neither clicks nor touches
  // the arrows again.
  if (!GetNode().IsActiveSelf()) return;
  SoundMgr::Play(SoundMgr::clickSound);
  HomeScene::Instance()->SetArrowState();
  GetNode().SetActive(false);
}

void RandomBoxHUD::Button_UnLock() {
  // If the container refuses to start the timer, nothing is saved and the popup stays open.
  if (!Rider().randomBoxContainer.Process_OpeningBox(myRandomBox.get())) return;
  ItemDB::Progress_Save();
  Button_Close();
  HomeScene::Instance()->Progress_RefreshBoxInfo();
}

void RandomBoxHUD::Button_GemSkip() {
  if (tapGuard->IsUp() || !Check_CanSkip()) return;
  // Closing only hides the popup; myRandomBox stays set and is used below.
  Button_Close();
  HomeScene& home = *HomeScene::Instance();
  // Read before the wait is cut, while the box still has its price.
  const int gemCost = myRandomBox->Get_BoxOpenGemCost();
  if (!ItemDB::Check_EnoughMoneyType(TYPE_KEY::RESOURCE_CASH, gemCost)) return home.Init_GemRequirePopup();
  // The box is shortened only once the gems are really spent. The one save at the end covers both
  // the payment and the box.
  if (!ItemDB::Process_SpendMoneyType(TYPE_KEY::RESOURCE_CASH, gemCost)) return;
  myRandomBox->Set_Minutes(kWholeWaitMinutes);
  home.OpenRandBoxDlg();
  ItemDB::Progress_Save();
}

void RandomBoxHUD::Button_ADSkip() {
  SoundMgr::Play(SoundMgr::clickSound);
  AdsHelper* ads = AdsHelper::Instance();
  // Until the last video has paid, another would take its box and could go past the day's allowance.
  if (!ads || ads->Check_RewardIsDue() || !Check_IsCountingDown() || Rider().Get_BoxSkipLeft() <= 0) return;
  // The popup may be about another box when the reward arrives, so this one is kept apart.
  videoBox = myRandomBox;
  ads->ShowRewardADOpenBox();
}

void RandomBoxHUD::ShowResuleRewarded() {
  if (!videoBox) return;
  Rider().Progress_ShowBoxSkipAD();
  // videoBox is emptied in the same step, so a second call for one video finds nothing to shorten.
  // A box with 150 minutes left goes on with 90.
  std::exchange(videoBox, nullptr)->Set_Minutes(kVideoSkipMinutes);
  ItemDB::Progress_Save();
}

void RandomBoxHUD::OpenBox() {
  Button_Close();
  HomeScene::Instance()->OpenBox();
  ItemDB::Progress_Save();
}

void RandomBoxHUD::Button_TutorialOpen() {
  // This skip costs no gems, so it is refused once the tutorial is finished.
  if (ItemDB::Check_TutorialFinished_All() || !Check_IsCountingDown()) return;
  myRandomBox->Set_Minutes(kWholeWaitMinutes);
  Button_Close();
}

}  // namespace game
