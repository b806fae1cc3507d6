// The campaign's side of the race set-up: one chapter at a time, with its five stages.
#pragma once

#include <array>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "game/common/text_label.h"
#include "game/player/campaign.h"

namespace game {

struct MapSelectButton {
  void Set_StageButtonState(bool unlock, int earnedStars) const;
  // As a tap would; nothing while the stage is locked.
  void CallClick() const;

  Handle<Toggle> toggle;
  Handle<Sprite> buttonSprite;
  Handle<Label> stageLabel;
  std::vector<Handle<Sprite>> stars;
};

// One chapter on the map.
struct HomeMapSelect {
  // A text id.
  int name = 0;
  // Sprite names.
  std::string picture, minimapTexture;
  // Shown while the chapter is the one on show, while it is locked, and once every stage has a star.
  Handle<Node> markerObj, lockObj, clearObj;
};

class MapSelectPopup : public Component {
 public:
  std::array<HomeMapSelect, kChapterCount> chapterSelectData;
  std::array<MapSelectButton, kStagesPerChapter> stageSelectButton;
  Handle<TextLabel> chapterLabel, nameLabel;
  Handle<Label> bestRecordeLabel, starCountLabel;
  Handle<Sprite> picture, minimapTexture, rewardSprite;
  Handle<TextLabel> rewardLabel;
  Handle<Node> chapterLock;
  Handle<Button> goButton, prevButton, nextButton;
  Handle<Node> raceReadyPoup;

  void Init_MapSelectPopup();

  void Button_SelectStage(int stage);
  void Button_Chapter(int chapter);
  void Button_NextChapter() { Button_Chapter(chapterIndex + 1); }
  void Button_PrevChapter() { Button_Chapter(chapterIndex - 1); }
  void Button_Start();
  // Makes that stage the one to race, when it is open.
  void Set_ToggleButton(int stage);

 private:
  void Set_ShowChapter(int chapter);
  void Refresh_Map();
  void Refresh_Stages(const ChapterData& chapter);
  void Set_Stage(int stage);

  int chapterIndex = 0;
};

}  // namespace game
