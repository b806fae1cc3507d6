// The small parts of the race screen: countdown, rank, gauges, boost overlay and the consumable's pop-up.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/bar.h"
#include "engine/ui/label.h"

namespace game {

// Plays every widget tween on a node from its start.
void RestartTweens(Node& node);
// "st", "nd", "rd" and "th" for the four places, else nothing.
std::string_view Get_RankSuffix(int rank);
// "MAX HP"; nothing for what is no consumable.
std::string_view Get_ConsumableEffectName(int itemKey);

class TraffocCountMgr : public Component {
 public:
  // Starts the race at "GO!", then hides its node.
  void Progress_CountDownStart() { StartRoutine(Progress_CountDown()); }

  // Its node has an alpha and a scale tween.
  Handle<Label> countdownLabel;
  // With 3, 2, 1 and then 0 for the start.
  Signal<int> onCount;

 private:
  Routine Progress_CountDown();
  void Refresh_CountDown(int count);
};

class RaceRank : public Component {
 public:
  void Refresh_RankInfo(int rank);

  Handle<Label> playerRank, rankSuffix;
};

// The value comes on one frame in seven; the bar glides to it.
class SlideGageUI : public Component {
 public:
  void Refresh_SliderValue(float newValue) { value = newValue; }
  void OnUpdate() override;

  Handle<Bar> slider;

 private:
  float value = 1;
};

// The overlay of high speed, which takes a second to fade in.
class BoostEffectAlpha : public Component {
 public:
  void SetActive(bool active) { GetNode().SetActive(active); }
  void OnShow() override { boosterEffect->alpha = 0; }
  void OnUpdate() override { boosterEffect->alpha = Clamp01(boosterEffect->alpha + DeltaTime()); }

  Handle<Widget> boosterEffect;
};

class PassivePopup : public Component {
 public:
  // Also shows it.
  void Refresh_PassivePopup(int itemKey);

  Handle<Sprite> itemSprite;
  Handle<Label> itemDescription;
};

}  // namespace game
