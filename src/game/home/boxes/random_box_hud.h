// The small popup beside the shelf: starts a box's timer, skips the wait for gems or a video, and opens the box.
#pragma once

#include <memory>

#include "engine/ui/sprite.h"
#include "game/common/tap_guard.h"
#include "game/common/text_label.h"
#include "game/race/race_clock.h"

namespace game {

class RandomBoxObj;
struct RandomBox;

class RandomBoxHUD : public Component {
 public:
  static constexpr int kVideoSkipMinutes = 60;

  void Init_RandomBox(RandomBoxObj& box);
  void Button_Close();
  void Button_UnLock();
  void Button_GemSkip();
  void Button_ADSkip();
  void OpenBox();
  void Button_TutorialOpen();
  // The video of a skip has been watched.
  void ShowResuleRewarded();

  void OnUpdate() override;
  void OnHide() override;

  Handle<TextLabel> boxName;
  Handle<Sprite> boxSprite;
  Handle<Label> boxLeftTime, gemCostLabel, adSkipLabel;
  // Holds the time left; `readyObj` takes its place.
  Handle<Node> timeObj, readyObj;
  Handle<Node> skipButtons, unlockButton, openboxButton, gemSkipObj, adBlock;
  Handle<Node> tutoUnlockArrow, tutoOpenObj;
  Handle<Button> closeButton;
  // One button takes the place of the last, and a skip costs gems.
  Handle<TapGuard> tapGuard;

 private:
  Vec3 Get_CountPosition() const;
  bool Check_IsCountingDown() const;
  // Counting down, and not about to be shortened by a video that has been watched and pays a second later.
  bool Check_CanSkip() const;
  void Refresh_State();

  std::shared_ptr<RandomBox> myRandomBox;
  // The box that the last video was started for.
  std::shared_ptr<RandomBox> videoBox;
  Handle<Node> presentedMark;
  SeventhFrame updateCount;
};

}  // namespace game
