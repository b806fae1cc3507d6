// The one frame from which every race starts. It shows one of three modes beside the rider's stats, and its start
// button belongs to the mode on show.
#pragma once

#include <array>
#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "game/common/text_label.h"

namespace game {

class GageStatInfo;
class MapSelectPopup;
class WorldGrandPrixBossManager;

class FreeModePopup : public Component {
 public:
  static constexpr int kFirstLevel = 20;
  static constexpr char kCourse[] = "World_10";

  Handle<Label> bestRecord;
  // With free races left the label counts them; without, a video pays for the next.
  Handle<TextLabel> noneAdStartLabel;
  Handle<Node> adStart;
  // Over the course and over the start button, below kFirstLevel.
  Handle<Node> freeModeLock, freeMode20Lock;
  Handle<Node> fistTuto;

  void Init_JusrRacePopup();
  void Button_Start();
};

class PopupWorldGrandPrix : public Component {
 public:
  Handle<WorldGrandPrixBossManager> bossManager;
  Handle<Node> fistTuto;

  void Refresh_ShowWorldGrandPrixPopup();
  void Progress_Start();
  // Unlocks the home, hides the ladder and puts out its row.
  void Button_Close();
};

struct RaceReadyPlayerInfo {
  void Refresh_PlayerInfo() const;

  Handle<Sprite> portrait, playerBadge;
  Handle<TextLabel> charNameLabel;
  Handle<Label> levelLabel, goldLabel;
};

class RaceReadyPopup : public Component {
 public:
  Handle<TextLabel> popupLabel;
  Handle<MapSelectPopup> mapSelectPopup;
  Handle<PopupWorldGrandPrix> worldGrandPrixPopup;
  Handle<FreeModePopup> freeModePopup;
  RaceReadyPlayerInfo plyerInfo;
  std::vector<Handle<GageStatInfo>> infos;
  Handle<Button> startButton;
  // The consumable chooser, which may be absent, and the grand prix's rules. Each closes before the frame does.
  Handle<Node> consumablePopup, InfoPopupOBJ;
  // Until the tutorials are done the close button is dead and an arrow points at the start.
  Handle<Button> tutoPopupClose;
  Handle<Node> raceStartArrow;

  void Show_MapSelectPopup();
  void Show_WorldGrandPrixPopup();
  void Show_FreeModePopup();

  void Button_Start() { startAction(); }
  void Button_Close();
  void Button_ConsumablePopup() { consumablePopup->SetActive(true); }
  void Button_CounsumableClose() { consumablePopup->SetActive(false); }
  void OpenInfoPopup() { InfoPopupOBJ->SetActive(true); }
  void CloseInfoPopup() { InfoPopupOBJ->SetActive(false); }

 private:
  void Show_Frame(int titleKey, std::function<void()> start);

  std::function<void()> startAction;
};

}  // namespace game
