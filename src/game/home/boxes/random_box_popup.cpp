/*
 * Plays the opening of a box and pays out its contents in the middle of it. Init_RandBox starts
 * the animation, whose event calls Progress_ShowRewardPopup; that gives the rider the items,
 * saves, and starts the reveal. Cards enter objs through the boxItemDrawn signal, sorted by grade,
 * and the reveal walks that list twice, first dealing and then turning. Button_Hurry can cut the
 * show short, but both ways end in To_FinishReveal, which brings the collect button.
 */
#include "game/home/boxes/random_box_popup.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "game/home/boxes/random_reward_item.h"
#include "game/player/item_db.h"
#include "game/services/sound_mgr.h"

namespace game {
namespace {

constexpr float kHurriedSpeed = 3;
// Few cards are shown larger.
constexpr float kRowWidth = 1820, kLargestCards = 1.3f;
constexpr float kDealGap = 0.07f, kTurnGap = 0.16f, kEquipmentGap = 0.45f;

// Better grades are held back longer: grade 1 for 0.37 seconds, grade 3 for 0.61.
float TeaseSeconds(int grade) { return 0.25f + 0.12f * static_cast<float>(grade); }

}  // namespace

void RandomBoxPopup::OnCreate() {
  myAnimator->OnEvent("ShowContents", *this, &RandomBoxPopup::Progress_ShowRewardPopup);
  PlayerEvents::Get().boxItemDrawn.Connect(*this, &RandomBoxPopup::Progress_InitItem);
}

void RandomBoxPopup::Init_RandBox(std::shared_ptr<RandomBox> boxInfo, const BoxSkin& boxMaterial) {
  // A second tap must not swap the box while one is being opened.
  if (GetNode().IsActiveSelf()) return;
  SoundMgr::Play(SoundMgr::clickSound);
  selectRandBox = std::move(boxInfo);
  meshRender.Set_Skin(boxMaterial);
  boxName->Set_TextKey(selectRandBox->boxID);
  textObj->SetActive(true);
  tapGuard->Raise();
  GetNode().SetActive(true);
  stage->SetActive(true);
  myAnimator->speed = 1;
  myAnimator->Play("Open");
  onOpened.Emit(boxMaterial);
}

void RandomBoxPopup::Progress_ShowRewardPopup() {
  CharacterDB* rider = ItemDB::Get_CharacterDB();
  // An open card window means this box has already paid, so a repeated event gives nothing twice.
  if (rewardPopup->IsActiveSelf() || !rider) return;
  SoundMgr::Play(SoundMgr::clickSound);
  rider->Progress_ObtainItemFromRandomBox(selectRandBox.get());
  ItemDB::Progress_Save();

  myAnimator->speed = 1;
  collectButton->SetActive(false);
  rewardPopup->SetActive(true);
  textObj->SetActive(false);
  tutorialOKArrow->SetActive(!ItemDB::Check_TutorialFinished_All());
  // Taps that hurried the box must not also cut the cards short.
  tapGuard->Raise();
  reveal = StartRoutine(Progress_Reveal());
}

void RandomBoxPopup::Progress_InitItem(int type, int itemKey, int itemAmount) {
  // Items drawn while the popup is hidden make no cards.
  if (!IsShown()) return;
  RandomRewardItem& cell = *Instantiate(rewardItemPrefab, "Reward", &rewardGrid->GetNode()).Get<RandomRewardItem>();
  if (type == TYPE_KEY::RANDOMBOX_EQUIPMENT) cell.Init_EquipItemInfo(itemKey, itemAmount);
  if (type == TYPE_KEY::RANDOMBOX_ENCHANTITEM) cell.Init_EnchantItemInfo(itemKey, itemAmount);
  if (type == TYPE_KEY::RANDOMBOX_CONSUMABLEITEM) cell.Init_ConsumItemInfo(itemKey, itemAmount);

  // They are turned from left to right, so the best go last.
  const auto place =
      std::ranges::find_if(objs, [&](const auto& other) { return other->Get_Grade() > cell.Get_Grade(); });
  // The place is before the first card of a higher grade: among grades 1, 2 and 4, a new 2 gets
  // index 2, behind its equal. The index is worked out before the insert, which makes `place`
  // invalid.
  cell.GetNode().SetSiblingIndex(static_cast<int>(place - objs.begin()));
  objs.insert(place, cell);
  const float width = rewardGrid->pitch.x * static_cast<float>(objs.size());
  // Shrinks a long row to fit: at a pitch of 200, ten cards are 2000 wide and get 0.91. Five would
  // get 1.82 and are held at 1.3.
  rewardGrid->GetNode().SetLocalScale(Vec3(std::min(kLargestCards, kRowWidth / width)));
  rewardGrid->Reposition();
}

Routine RandomBoxPopup::Progress_Reveal() {
  co_yield Seconds(0.25f);
  // The loop stays open across its waits, so objs must not change while the reveal runs.
  for (const auto& cell : objs) {
    cell->Progress_Deal(dealPosition->Position());
    co_yield Seconds(kDealGap);
  }
  co_yield Seconds(0.4f);
  for (const auto& cell : objs) {
    // Cards without a grade are turned with no tease and a shorter gap.
    const bool isEquipment = cell->Get_Grade() != ITEM_GRADE::NONE;
    if (isEquipment) {
      cell->Progress_Tease(TeaseSeconds(cell->Get_Grade()));
      co_yield Seconds(TeaseSeconds(cell->Get_Grade()));
    }
    cell->Progress_TurnOver();
    onCardTurned.Emit(*cell);
    co_yield Seconds(isEquipment ? kEquipmentGap : kTurnGap);
  }
  To_FinishReveal();
}

void RandomBoxPopup::To_FinishReveal() {
  // After a full reveal the cards have been through both calls already, and after a hurried one
  // perhaps some of them, so both must bear being repeated.
  for (const auto& cell : objs) {
    cell->Progress_Deal(dealPosition->Position());
    cell->Progress_TurnOver();
  }
  tapGuard->Raise();
  collectButton->SetActive(true);
}

void RandomBoxPopup::Button_Hurry() {
  if (!rewardPopup->IsActiveSelf()) {
    myAnimator->speed = kHurriedSpeed;
  } else if (!collectButton->IsActiveSelf()) {
    // Stopped first, or the routine would go on dealing and turning cards that already lie open.
    Stop(reveal);
    To_FinishReveal();
    // Only the last card, which has the highest grade, is announced, instead of all at one moment.
    if (!objs.empty()) onCardTurned.Emit(*objs.back());
  }
}

void RandomBoxPopup::Button_ClosePopup() {
  if (!GetNode().IsActiveSelf()) return;
  SoundMgr::Play(SoundMgr::clickSound);
  GetNode().SetActive(false);
  stage->SetActive(false);
  rewardPopup->SetActive(false);
  rewardGrid->GetNode().DestroyChildren();
  // The handles point to the cards just destroyed, and leftovers would count in the next box's
  // order and row width.
  objs.clear();
  if (!ItemDB::Check_TutorialFinished_All()) onClosedInTutorial.Emit();
}

}  // namespace game
