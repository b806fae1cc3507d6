// The reward boxes a rider holds. A box is locked, then opens by the calendar (also while the app is closed), then is
// finished and waits to be emptied.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/player/time_rules.h"

namespace game {

struct RandomBox {
  explicit RandomBox(int id = 0, float openTime = 0) : boxID(id), boxOpeningTime(openTime) {}

  void Progress_StartRandomBoxOpen();
  // Still locked, so it may be started.
  bool Check_CanOpen() const { return !boxDismantling; }
  bool Check_OpenFinish() const;
  // Brings the end that many minutes nearer.
  void Set_Minutes(float addMin);
  int Get_BoxOpenGemCost() const;
  // The time left, or the whole opening time of a locked box.
  std::string Get_LeftTime() const;
  std::string Get_LeftSecondTime() const { return Get_LeftTime(); }

  int boxID;
  // Its timer has been started.
  bool boxDismantling = false;
  // In minutes.
  float boxOpeningTime;
  DateTime openStartTimer;
  DateTime openEndTime = kMaxDate;
};

struct RandomBoxContainer {
  static constexpr int kSlotCount = 5;

  // False when all slots are taken.
  bool Process_ObtainBox(const RandomBox& box);
  // Starts a locked box; false for any other.
  bool Process_OpeningBox(RandomBox* box);
  // Any number of boxes may run at once.
  bool Check_CanUnlock() const { return true; }
  bool Check_OpenFinishBoxExist() const;
  // Also counts it as opened by the selected rider.
  void Progress_RemoveBox(const RandomBox* box);
  int Get_BoxAmount() const { return static_cast<int>(randomBoxes.size()); }
  std::shared_ptr<RandomBox> Get_RandomBox(int index) const;
  // -1 for a box that is not held.
  int Get_BoxIndex(const RandomBox* box) const;

  // In the order obtained.
  std::vector<std::shared_ptr<RandomBox>> randomBoxes;
};

}  // namespace game
