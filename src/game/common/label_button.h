// A button with a disabled look of its own: it dims chosen sprites and labels, and shows labels that say why.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace game {

class LabelButton : public Button {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  explicit LabelButton(Vec2 size = Vec2(0)) : Button(size) { greysWhenDisabled = false; }

  Color NormalColor = kWhite;
  Color disableColor = Color::Bytes(64, 64, 64);
  std::vector<Handle<Label>> errorLabel, disableLabel;
  std::vector<Handle<Sprite>> disableSprite;

  void SetInteractable(bool value) override;
  // Only the look.
  void SetState(State state) { Set_ActiveColor(state != State::Disabled); }
  void Set_ActiveColor(bool active);
};

}  // namespace game
