// The end of a race on screen: the rank pop-up, then the banners of the mode, and a few seconds later its rewards.
#pragma once

#include "game/race/hud/result_panels.h"

namespace game {

class PlayerRaceData;

class ResultUI : public Component {
 public:
  // Does nothing once the banners show, as they do at once for a racer who retires.
  void Refresh_ShowPopupResult(const PlayerRaceData& player);
  // Shows the banners and goes on to grant the rewards.
  void Progress_ShowRaceResult(const PlayerRaceData& player);
  // That of the race's mode.
  ResultPanel& Get_ResultPanel() const;
  // Grants the box to a winner, and to anyone who is still in the tutorial. False also when the slots are full.
  static bool Progress_RankResultRandomBox(ResultRank rank, int boxID);

  Handle<Node> popUpResultPanel;
  Handle<Sprite> popUpRank;
  Handle<ResultPanel> worldResultPanel, normalResultPanel, freeResultPanel;
  // For the first win over the top of the ladder.
  Handle<Node> grandMasterResultUI;
  Handle<RandomBoxResultUI> randomBoxResultUI;
  Handle<NoBoxResultUI> noBoxResultUI;
  // Confetti, for a winner.
  Handle<Node> celebration;

 private:
  void Progress_ActivePanel(const Node& panel);
  void Progress_MapReward(ResultRank rank);
  void Progress_BossReward(ResultRank rank);
  void Progress_BossWin();
  void Progress_ShowBox(ResultRank rank, int boxID);

  bool showsBanners = false;
};

}  // namespace game
