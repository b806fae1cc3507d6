// A popup to choose between a trick and a slalom game with a game pad. Nothing opens it.
#pragma once

#include "engine/ui/sprite.h"
#include "game/dormant/interface/small_pieces.h"

namespace game {

class GameCenterSelectPoup : public PopupBase {
 public:
  Handle<Node> objKeyInfo, objKeyPopupInfo;
  Handle<Sprite> objTrick, objSlarum;
  GAMECENTER_TYPE eType = GAMECENTER_TYPE::GAMECENTER_TRICK;

  void OnCreate() override { RefreshType(); }
  void OnShow() override { To_HoldScreen(true); }
  void OnHide() override { To_HoldScreen(false); }

  void Progress_EventStart(PSKEY_LIST key) override { To_KeyHook(key); }
  void PS4UDRL(PSKEY_LIST key) override;
  void PS4O() override { CallAfter(1, &GameCenterSelectPoup::PageOff); }
  void PS4Square() override { PS4O(); }

  void RefreshType();
  void PageOff() { GetNode().SetActive(false); }

 private:
  void To_HoldScreen(bool held);
};

}  // namespace game
