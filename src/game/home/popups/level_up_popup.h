// Celebrates a new level, and then tells of the trick points that came with it.
#pragma once

#include <array>

#include "engine/ui/label.h"

namespace game {

class LevelUpPopup : public Component {
 public:
  enum Window { kTutorialWindow, kNormalWindow, kFollowUpWindow };

  void Init_LevelUpInfo(int level);
  void next_step() { To_Window(kFollowUpWindow); }
  void Button_Close();
  void Progress_PopupDisable() { GetNode().SetActive(false); }

  void OnUpdate() override;

  Handle<Label> levelLabel, levelLabel2, skillPoint;
  std::array<Handle<Node>, 3> window;
  Handle<Node> tutoArrowObj;
  // Blinks in the normal window.
  Handle<Node> touchTxt;

 private:
  void To_Window(Window shown);

  float times_ = 0;
};

}  // namespace game
