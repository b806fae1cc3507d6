/*
 * Shows a clamped value through a sprite's fill and a thumb, and turns finger positions into that
 * value. The slider keeps no value of its own but reads and writes the Bar on its node.
 */
#include "engine/ui/bar.h"

namespace engine {

void Bar::SetValue(float newValue) {
  value = std::isnan(newValue) ? 0 : Clamp01(newValue);
  if (!filling) return;
  filling->fillAmount = value;
  if (!thumb) return;
  const Rect track = filling->LocalRect();
  // With a track from -50 to 50, a value of 0.75 puts the thumb 25 right of the filling's
  // position.
  thumb->SetLocalPosition(filling->GetNode().LocalPosition() + kRight * Mix(track.min.x, track.max.x, value));
}

float Slider::Value() const { return GetNode().Get<Bar>()->Value(); }

void Slider::SetValue(float value) { GetNode().Get<Bar>()->SetValue(value); }

Slider& Slider::OnChange(Handler handler) {
  Bind(onChange, std::move(handler));
  return *this;
}

void Slider::OnFingerDown(Vec2 point) {
  Button::OnFingerDown(point);
  OnFingerMove(point);
}

void Slider::OnFingerMove(Vec2 point) {
  // A press that the button refused, being not interactable, must not drag the value either.
  if (!IsPressed()) return;
  const Rect track = GetNode().Get<Bar>()->filling->CanvasRect();
  const float before = Value();
  SetValue(InverseLerp(track.min.x, track.max.x, point.x));
  // Compared after clamping, so dragging on past an end raises nothing.
  if (Value() != before) onChange.Emit();
}

}  // namespace engine
