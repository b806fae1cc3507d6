// A value in 0..1 shown by filling a sprite, and the slider that lets a finger set it.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/sprite.h"

namespace engine {

class Bar : public Component {
 public:
  explicit Bar(Sprite& filling) : filling(filling) {}

  // Clamped to 0..1; not a number counts as 0.
  void SetValue(float newValue);
  float Value() const { return value; }

  Handle<Sprite> filling;
  // Rides on the end of the filled part. It shares its parent with the filling.
  Handle<Node> thumb;

 private:
  float value = 1;
};

// Sets the Bar on its node, from left to right.
class Slider : public Button {
 public:
  using Button::Button;

  float Value() const;
  // Without raising onChange.
  void SetValue(float value);

  Signal<> onChange;
  Slider& OnChange(Handler handler);

  void OnFingerDown(Vec2 point) override;
  void OnFingerMove(Vec2 point) override;
};

}  // namespace engine
