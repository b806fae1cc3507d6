// What the HUD says about tricks: the keys of the rider's best ones while the window is open, then how the trick went.
#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "game/common/text_label.h"

namespace game {

class PlayerBike;

class TrickFeedback : public Component {
 public:
  struct Hint {
    Handle<Node> row;
    Handle<TextLabel> name;
    std::vector<Handle<Sprite>> keys;
  };

  void Init_Rider(PlayerBike& bike);
  void ShowHints(bool show) { hintList->SetActive(show); }

  Handle<Node> hintList;
  std::vector<Hint> hints;
  // Each shows for a moment. `landed` holds the trick's name.
  Handle<Node> landed, failed;
  Handle<TextLabel> landedName;

 private:
  void Progress_Announce(Node& banner);

  Handle<Task> hiding;
};

}  // namespace game
