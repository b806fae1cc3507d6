// Offers more action points, or a task's runs for today, for five gems or for one of the day's free videos.
#pragma once

#include "game/common/text_label.h"
#include "game/player/daily_gates.h"

namespace game {

class HomeMenuBT;
struct HomeTaskInfo;

struct RefillManager {
  static constexpr int kGemPrice = 5, kActionPoints = 5;

  // May lift the points over their maximum.
  static void Porgress_ActionPointRefill();
  static void Progress_TaskPointRefill(const HomeTaskInfo& task);
};

class TaskRefillPopup : public Component {
 public:
  void Init_APRefill() { To_Open(REFILL_AP); }
  void Init_TaskCountRefill(HomeMenuBT& button);
  void Button_Close();
  void Button_ADShow();
  void Button_SpendGem();
  // A video has been watched. It pays for what was offered last, also once the popup is closed.
  void ShowResultRewarded();

  void OnUpdate() override { Refresh_ADFillLabel(); }

  Handle<LocalizeLabel> localizeLabel;
  // What each of the two offers shows.
  Handle<Node> apItem, taskRefillItem;
  // The task before and after.
  Handle<HomeMenuBT> prevRefillTask, nextRefillTask;
  Handle<TextLabel> freeAdLabel;
  Handle<Label> countDownLabel;
  // Covers over the two buttons.
  Handle<Node> adBlock, gemBlock;

 private:
  void To_Open(RefillType type);
  void Refresh_ADFillLabel();
  void Progress_Refill();

  RefillType refillType = REFILL_AP;
  Handle<HomeMenuBT> selectRefillTask;
  // What `freeAdLabel` says; negative until it is written.
  int shownRefills = -1;
};

}  // namespace game
