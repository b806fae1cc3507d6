/*
 * Ties a button's enabled state to its look: SetInteractable passes the value to Button and then
 * repaints, while Set_ActiveColor alone leaves the button's state as it is.
 */
#include "game/common/label_button.h"

namespace game {

void LabelButton::SetInteractable(bool value) {
  Button::SetInteractable(value);
  Set_ActiveColor(value);
}

void LabelButton::Set_ActiveColor(bool active) {
  const Color color = active ? NormalColor : disableColor;
  for (const auto& sprite : disableSprite) sprite->color = color;
  for (const auto& label : disableLabel) label->color = color;
  for (const auto& label : errorLabel) label->GetNode().SetActive(!active);
}

}  // namespace game
