// The slot that offers a free reward box every ten minutes, and the pips that count towards its gem bonus.
#include "game/home/home_scene.h"
#include "game/player/item_db.h"
#include "game/player/time_rules.h"

namespace game {
namespace {

struct FreeBoxChance {
  double percent;
  int boxID;
};
// The percentages add up to 100, and box 2 is the likeliest with 40.
constexpr FreeBoxChance kChances[] = {{10, 0}, {10, 4}, {20, 1}, {20, 3}, {40, 2}};

}  // namespace

int HomeScene::Get_FreeBoxID(float draw) {
  double sum = 0;
  for (const FreeBoxChance& chance : kChances) {
    sum += chance.percent;
    // Compares the draw with a running total: 0.35 becomes 35, passes 10 and 20, and stops at 40,
    // which is box 1. The return after the loop is reached only when the draw lies above the
    // total.
    if (static_cast<double>(draw) * 100 <= sum) return chance.boxID;
  }
  return std::rbegin(kChances)->boxID;
}

void HomeScene::InitRandomBoxSlot() {
  for (const auto& picture : RandomBoxSlotImg) picture->SetActive(false);
  isShowBox = false;
  RandomBoxOpenImg->SetActive(false);
  // A full row of pips is handled before the pips are drawn.
  if (ItemDB::userData().Randombox_Cnt >= std::ssize(RandomBoxGemGage)) SetRandomboxGem();
  Update_RDBox_GemGage();
}

void HomeScene::ActiveRandomBoxSlot() {
  // Until the tutorial is finished the box is 0, without a draw.
  BoxID = ItemDB::Check_TutorialFinished_All() ? Get_FreeBoxID(GameRandom().Value()) : 0;
  RandomBoxOpenImg->SetActive(true);
  for (int i = 0; i < std::ssize(RandomBoxSlotImg); ++i) RandomBoxSlotImg[i]->SetActive(i == BoxID);
  isShowBox = true;
}

void HomeScene::SetRandomboxGemOff() {
  isShowBox = false;
  RandomBoxGemOpen->SetActive(false);
  ItemDB::userData().Randombox_Cnt = 0;
  Update_RDBox_GemGage();
}

void HomeScene::Update_RDBox_GemGage() {
  for (int i = 0; i < std::ssize(RandomBoxGemGage); ++i) {
    RandomBoxGemGage[i]->SetActive(i < ItemDB::userData().Randombox_Cnt);
  }
}

void HomeScene::BoxFlyHide() {
  // An index outside the list means there is no animation to hide.
  if (FocusBox >= 0 && FocusBox < std::ssize(BoxFlyAni)) BoxFlyAni[FocusBox]->SetActive(false);
}

void HomeScene::Progress_FreeBoxClock() {
  DateTime& lastShown = ItemDB::userData().LastRandomboxTime;
  const TimeSpan left = lastShown + TimeSpan::FromSeconds(RandomBoxSlotTimeGap) - Now();
  if (left >= TimeSpan{}) {
    // While a box is on show the clock stays put, so waiting longer does not pile up boxes. The
    // next countdown runs from the moment this one appeared.
    RandomBoxSlotTimeLbl->SetText(Get_CountdownText(left));
  } else if (!isShowBox) {
    lastShown = Now();
    ActiveRandomBoxSlot();
  }
}

}  // namespace game
