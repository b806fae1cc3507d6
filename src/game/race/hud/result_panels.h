// The parts of the result screen: a banner for each arrival, and the two screens that close a race with and without a
// reward box.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "game/common/text_label.h"
#include "game/tables/enums.h"

namespace engine {
class AlphaTween;
}

namespace game {

// Hidden until it is filled. Its place is part of the layout.
class MatchResultsBanner : public Component {
 public:
  // `bodyID` is a rider's id for the player, else an AI id.
  void Refresh_MatchResult(PlayerNum num, int rank, const std::string& time, int bodyID);

  Handle<Label> rankLabel, rankSuffix, matchRecord;
  Handle<TextLabel> playerName;
  std::vector<Handle<Sprite>> raceStarts;
  Handle<Sprite> banner;
  Color playerLabelShadow = Color::Bytes(153, 190, 0);
  Color playerBanerColor = Color::Bytes(204, 255, 0);

 private:
  void Refresh_Name(int bodyID);
};

class ResultPanel : public Component {
 public:
  // Does nothing for a place that has no banner.
  void Init_RiderResultData(int index, PlayerNum num, int rank, const std::string& time, int bodyID);

  std::vector<Handle<MatchResultsBanner>> matchResultsBanners;
};

class NoBoxResultUI : public Component {
 public:
  void Active_Panel(ResultRank rank);
  void Active_FreePanel();

  Handle<Node> losePanel, worldLosePanel, winPanel, freePanel;
  Handle<TextLabel> winLabel;
  std::vector<Handle<Sprite>> winStars;
  Handle<Label> freeRecordLabel;
};

class RandomBoxResultUI : public Component {
 public:
  void Active_Panel(int boxID, bool obtained);
  // When the box has finished appearing.
  void TweenEvent_ShowInfo();

  Handle<Sprite> boxSprite;
  Handle<TextLabel> boxName;
  Handle<Label> boxCount;
  Handle<Node> cantObtainBoxPanel;
  Handle<AlphaTween> boxRemoveAlpha;
  Handle<Node> normalButtons, worldButtons;
  // Covers over the buttons. In the guided race only the one that leads home stays open, and the arrow points at it.
  std::vector<Handle<Node>> blockPanels;
  static constexpr std::size_t kHomeBlockPanel = 2;
  Handle<Node> tutoArrowObj;

 private:
  bool boxObtain = false;
};

}  // namespace game
