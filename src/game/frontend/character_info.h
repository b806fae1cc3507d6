// One rider's tile in the character select: its level if the rider is owned, else a lock and the wait for it.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace game::Vorlane {

// Shares its node with the tile's Toggle.
class CharacterInfo : public Component {
 public:
  explicit CharacterInfo(int riderId) : character(riderId) {}

  int character;
  std::vector<Handle<Sprite>> disableColorSprite;
  Color disableColor{0.5f, 0.5f, 0.5f, 1};
  Handle<Node> levelPanel;
  Handle<Label> levelLabel;
  // The lock, with the label in it.
  Handle<Node> countDownPanel;
  Handle<Label> countDownLabel;
  // A badge for a new rider, which only Init_NewIcon shows.
  Handle<Node> newInfo;
  Handle<Node> selectArrow;

  void OnStart() override { Init_CharacterInfo(); }
  void OnUpdate() override;

  // As a tap on the tile.
  void Progress_SelectCharacter();
  void Progress_ToggleSelect() { Get_Toggle().SetOn(true); }
  void Progress_ToggleDeSelect();
  void Init_NewIcon(bool active) { newInfo->SetActive(active); }
  void Progress_SelectArrowActive() { selectArrow->SetActive(true); }
  bool Check_HaveCharacter() const;

  void Init_CanCharacterSelect() { Set_Look(Look::Free); }
  void Init_CantSelectCharacter() { Set_Look(Look::Waiting); }
  void Init_AlreadtOwnCharacterSelect() { Set_Look(Look::Barred); }

 private:
  enum class Look { Owned, Free, Waiting, Barred };

  void Init_CharacterInfo();
  void Set_Look(Look look);
  void Refresh_CountDown();
  Toggle& Get_Toggle() const { return *GetNode().Get<Toggle>(); }

  int updateCount = 0;
};

}  // namespace game::Vorlane
