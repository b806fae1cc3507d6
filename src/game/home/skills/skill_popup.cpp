/*
 * Drives the trick tree: selecting a button fills the middle, covers or frees the main button and
 * announces the preview, and buying pays points, grants the trick or tier, saves and selects the
 * button again. Both paths meet in To_Select, which rebuilds the whole display from the rider's
 * data. During the tutorial, arrows and a locked close button are laid over this, and their state
 * is kept in which nodes are active.
 */
#include "game/home/skills/skill_popup.h"

#include "game/home/home_scene.h"
#include "game/player/item_db.h"
#include "game/services/sound_mgr.h"

namespace game {
namespace {

constexpr int kTutorialSkillKey = 7;
constexpr float kPriceLabelSeconds = 1;

CharacterDB& Rider() { return *ItemDB::Get_CharacterDB(); }

}  // namespace

void SkillPopup::OnShow() {
  leftSkillPoint->SetText(std::to_string(Rider().iSkillPoint));
  // Calls To_Select directly, so opening the popup does not move the tutorial's arrows. The list
  // must hold at least one button.
  To_Select(*skillBtnList.front());
  for (const auto& cap : levelCapBlock) cap->Progress_LevelCap(ItemDB::Get_CharacterLv());
}

void SkillPopup::OnStart() {
  Rider().isNewSkill = false;
  if (ItemDB::Check_TutorialFinished_All()) return;
  // Stays locked until BuySkillBtn unlocks it, so the tutorial cannot be left before the main
  // button is pressed.
  closeButton->SetInteractable(false);
  if (skillTutoDesc) skillTutoDesc->SetActive(true);
  disableButton->SetActive(true);
}

void SkillPopup::Progress_SelectSkillBtn(SkillBtn& button) {
  To_Select(button);
  // Has to follow To_Select: both set disableButton, and during the tutorial the arrows' rule must
  // win.
  if (!ItemDB::Check_TutorialFinished_All()) Progress_TutorialArrows();
}

void SkillPopup::SetMoveCursor(PSKEY_LIST key) {
  using enum PSKEY_LIST;
  const Handle<SkillBtn> neighbour = key == PSKEY_UP      ? seletBtn->upDirection
                                     : key == PSKEY_DOWN  ? seletBtn->downDirection
                                     : key == PSKEY_RIGHT ? seletBtn->rightDirection
                                     : key == PSKEY_LEFT  ? seletBtn->leftDirection
                                                          : Handle<SkillBtn>();
  // A key that is no direction, or a side without a neighbour, leaves the selection as it was.
  if (neighbour) Progress_SelectSkillBtn(*neighbour);
}

void SkillPopup::To_Select(SkillBtn& button) {
  seletBtn = button;
  // All marks go out first, then the chosen one is lit, and blinking comes at the very end.
  // Refresh_Blink skips active marks, so in another order the selected button could blink.
  for (const auto& each : skillBtnList) each->SetNonSelectBtn();
  button.SetSelectSkillBtn();

  const bool isReached = button.Check_HavePrecedingSkill(), isAffordable = button.Check_EnoughPoint();
  disableButton->SetActive(Check_DeactiveButton());
  lacksPreceding->SetActive(!isReached);
  // At most one reason is shown, and the preceding trick goes first. At the last tier the button
  // is covered without a want of points, since no next price counts as affordable.
  lacksPoints->SetActive(isReached && !isAffordable);

  PreviewCommand& arrows = GetPreviewCommand(button.command.length);
  // The arrows are set before the signal, so listeners get them already showing this combination.
  arrows.SetCommandPreview(button.command);
  onPreview.Emit(button.skillItemIDX, arrows);

  for (const auto& each : skillBtnList) each->Refresh_Blink();
}

void SkillPopup::Progress_TutorialArrows() {
  // BuySkillBtn raises tutoPopupCloseArrow, which thereby also records that the purchase step is
  // over; from then on the other two arrows are left alone.
  const bool isWanted = seletBtn->skillItemIDX == kTutorialSkill, isDone = tutoPopupCloseArrow->IsActiveSelf();
  if (!isDone) {
    tutoSkillSelectArrow->SetActive(!isWanted);
    tutoLearnButtonArrow->SetActive(isWanted);
  }
  disableButton->SetActive(!isWanted || isDone);
}

// Having no next price stands for the last tier, so a trick without a price row counts as finished
// too.
bool SkillPopup::Check_SkillLevelMax() const { return seletBtn && !seletBtn->Get_NextPrice(); }

bool SkillPopup::Check_DeactiveButton() const {
  if (!seletBtn) return true;
  return !seletBtn->Check_HavePrecedingSkill() || !seletBtn->Check_EnoughPoint() || Check_SkillLevelMax();
}

PreviewCommand& SkillPopup::GetPreviewCommand(int length) {
  // Any length other than 2 uses the second set.
  const bool isPair = length == 2;
  previewCommands[0]->GetNode().SetActive(isPair);
  previewCommands[1]->GetNode().SetActive(!isPair);
  return *previewCommands[isPair ? 0 : 1];
}

void SkillPopup::BuySkillBtn() {
  // The guard is raised by the first press, so a second one while it is up cannot buy the next
  // tier by accident.
  if (tapGuard->IsUp()) return;
  tapGuard->Raise();
  if (!ItemDB::Check_TutorialFinished_All()) {
    tutoSkillSelectArrow->SetActive(false);
    tutoLearnButtonArrow->SetActive(false);
    // Raised before the purchase, because buying selects the button again and
    // Progress_TutorialArrows would otherwise point back at the main button.
    tutoPopupCloseArrow->SetActive(true);
    closeButton->SetInteractable(true);
    ItemDB::Set_TutorialVersion(kTutorialSkillKey);
  }
  SetSkillBuyOrEnchant();
}

void SkillPopup::SetSkillBuyOrEnchant() {
  SkillBtn& button = *seletBtn;
  const std::optional<int> price = button.Get_NextPrice();
  // Price and tier are read before anything is paid or granted, since granting the trick changes
  // both.
  const bool isNew = button.Get_Tier() == 0;
  // A preceding trick is required only for learning; raising an owned trick needs just a next
  // price and enough points.
  if (!price || !button.Check_EnoughPoint() || (isNew && !button.Check_HavePrecedingSkill())) return;

  To_Pay(*price);
  if (isNew) {
    ItemDB::Set_ObtainItem(button.skillItemIDX);
    Rider().Add_StatisticsValue(E_STATISTICS_KEY::KEY_SKILL_LEAN, 1);
  } else {
    Rider().skillManager.Progress_SkillTierUpgrade(button.skillItemIDX);
  }
  // Saved once both the points and the trick have changed, so the two are stored together.
  ItemDB::Progress_Save();
  SoundMgr::Play(SoundMgr::rewardPopupSound);
  button.UpdateSkillBtn();
  // Selecting again brings in the next price, powers and badges, and recolours lines and blinks
  // that depend on the points left.
  Progress_SelectSkillBtn(button);
  onBought.Emit(button);
}

void SkillPopup::To_Pay(int price) {
  // Does not check the balance; the caller has done so. With 5 points and a price of 3, the label
  // shows 2 and "-3" floats up for a second.
  Rider().iSkillPoint -= price;
  leftSkillPoint->SetText(std::to_string(Rider().iSkillPoint));
  Node& floating = Instantiate(popPrefabLabel, "Price", labelPopPosition.Get());
  floating.GetInTree<Label>()->SetText(FormatText("-{0}", price));
  floating.DestroyAfter(kPriceLabelSeconds);
}

void SkillPopup::Button_ClosePopup() {
  HomeScene::Instance()->Progress_ShowSkillPopup(false);
  if (nextTutorial && !ItemDB::Check_TutorialFinished_All()) nextTutorial->SetActive(true);
}

void SkillPopup::Progress_ActiveMiddleInfo(bool isOwned) {
  skillInfoObj->SetActive(isOwned);
  unlearntObj->SetActive(!isOwned);
}

void SkillPopup::SetUpgradeSkillInfo(int cost, int power, int nextPower) {
  // Called first for the power it writes. It also hides the price and the next level, so the three
  // switches below must come after it.
  SetMaxSkillTierSKillInfo(power);
  maxLevel->SetActive(false);
  nextLevel->SetActive(true);
  priceObj->SetActive(true);
  curSkillNextGetGage->SetText(std::to_string(nextPower));
  costLabel->SetText(std::to_string(cost));
}

void SkillPopup::SetMaxSkillTierSKillInfo(int maxPower) {
  maxLevel->SetActive(true);
  nextLevel->SetActive(false);
  priceObj->SetActive(false);
  curSkillCurGetGage->SetText(std::to_string(maxPower));
  previewPower->SetText(std::to_string(maxPower));
}

void SkillPopup::Set_BadgeSprite(int tier, int nextTier) {
  curBadge->SetSprite(Get_BadgeSprite(tier));
  nextBadge->SetSprite(Get_BadgeSprite(nextTier));
}

void SkillPopup::SetSkillPlayTime(float seconds) {
  // SetSelectSkillBtn passes 0 for a trick not yet learnt, which shows as dashes.
  previewTime->SetText(seconds == 0 ? "--s" : FormatText("{0}s", seconds));
}

}  // namespace game
