/*
 * Times the opening of reward boxes and keeps the boxes in a few slots. Process_OpeningBox turns a
 * locked box into a running one; from then on its end time is compared with the clock at each
 * question, so nothing has to tick. Progress_RemoveBox takes a box out and books it in the
 * selected rider's statistics.
 */
#include "game/player/random_box.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/run.h"
#include "game/player/counting.h"
#include "game/player/item_db.h"

namespace game {
namespace {

constexpr double kMinutesPerGem = 6;

// Stays within the calendar whatever a save file says of a box.
DateTime AddMinutes(DateTime time, double minutes) {
  const double milliseconds = static_cast<double>(time.milliseconds) + minutes * 60'000;
  return {static_cast<std::int64_t>(std::clamp(milliseconds, 0.0, static_cast<double>(kMaxDate.milliseconds)))};
}

}  // namespace

void RandomBox::Progress_StartRandomBoxOpen() {
  // A start time already set is kept, and the end counts from it.
  if (openStartTimer == DateTime{}) openStartTimer = Now();
  openEndTime = AddMinutes(openStartTimer, boxOpeningTime);
  boxDismantling = true;
}

bool RandomBox::Check_OpenFinish() const { return boxDismantling && Now() >= openEndTime; }

// Starting a box sets the end anew, so a cut made while it is locked is lost.
void RandomBox::Set_Minutes(float addMin) { openEndTime = AddMinutes(openEndTime, -addMin); }

int RandomBox::Get_BoxOpenGemCost() const {
  // With 13 minutes left, 13 / 6 is rounded up to 3 gems; a finished box still costs 1.
  return std::max(1, ClampToInt(std::ceil((openEndTime - Now()).TotalMinutes() / kMinutesPerGem)));
}

std::string RandomBox::Get_LeftTime() const {
  if (boxDismantling) return Get_CountdownText(openEndTime - Now());
  const int minutes = ClampToInt(boxOpeningTime);
  return Get_ClockText(minutes / 60, minutes % 60, 0);
}

bool RandomBoxContainer::Process_ObtainBox(const RandomBox& box) {
  if (Get_BoxAmount() >= kSlotCount) return false;
  // The slot holds a copy, so later lookups need the pointer from Get_RandomBox, not the address
  // of the box passed in.
  randomBoxes.push_back(std::make_shared<RandomBox>(box));
  return true;
}

bool RandomBoxContainer::Process_OpeningBox(RandomBox* box) {
  if (!box || !box->Check_CanOpen()) return false;
  box->Progress_StartRandomBoxOpen();
  return true;
}

bool RandomBoxContainer::Check_OpenFinishBoxExist() const {
  return std::ranges::any_of(randomBoxes, [](const auto& box) { return box->Check_OpenFinish(); });
}

void RandomBoxContainer::Progress_RemoveBox(const RandomBox* box) {
  const int index = Get_BoxIndex(box);
  if (index < 0) return;
  // Read first, because the erase may free the box that `box` points to.
  const int statistic = ExtensionMethod::Get_BoxOpen(box->boxID);
  randomBoxes.erase(randomBoxes.begin() + index);
  if (CharacterDB* rider = ItemDB::Get_CharacterDB()) rider->Add_StatisticsValue(statistic, 1);
}

std::shared_ptr<RandomBox> RandomBoxContainer::Get_RandomBox(int index) const {
  return index >= 0 && index < Get_BoxAmount() ? randomBoxes[index] : nullptr;
}

int RandomBoxContainer::Get_BoxIndex(const RandomBox* box) const {
  for (int index = 0; index < Get_BoxAmount(); ++index) {
    if (randomBoxes[index].get() == box) return index;
  }
  return -1;
}

}  // namespace game
