// The rider's portrait with name, trophy, level and experience, and the markers for new mail and achievements. The home
// has one that opens the profile, and the inventory a plainer twin.
#pragma once

#include "engine/ui/bar.h"
#include "engine/ui/widget_tween.h"
#include "game/common/text_label.h"

namespace game {

class CharacterDB;

class RiderPortrait : public Component {
 public:
  Handle<Sprite> characterSprite, playerBadge;
  Handle<TextLabel> characterName;
  Handle<Label> lvLabel;
  Handle<Bar> expSlider;
  Handle<WidgetTween> mailTween, achievementTween;
  Handle<Node> newMail, newAchievement;

  void Init_Portrait(const CharacterDB& rider);
  void Refresh_Badge();
  void RefreshPortraitInfo();
  void OnUpdate() override;

 protected:
  void Refresh_Markers();
  // On every 101st frame.
  virtual void Refresh_Periodically() = 0;
  virtual void Progress_ShowExp(float fraction) { expSlider->SetValue(fraction); }

 private:
  void Progress_RefreshExp(int level);

  const CharacterDB* curDBPack = nullptr;
  int refreshCounter = 0;
};

class HomePortrait : public RiderPortrait {
 public:
  void Button_PortraitPopup();
  // Sets the bar without the wrap at the top.
  void Init_ExpSlider(float fraction) { expSlider->SetValue(fraction); }

 protected:
  void Refresh_Periodically() override { RefreshPortraitInfo(); }
  void Progress_ShowExp(float fraction) override;
};

class MainCharacterPortrait : public RiderPortrait {
 public:
  void OnStart() override;
  // One frame of a glide to `target`. To reach a lower one the bar runs full and starts again.
  void Progress_ExpSlide(float target);

 protected:
  void Refresh_Periodically() override { Refresh_Markers(); }
};

}  // namespace game
