// Tweens that stay on a node and can be played forwards, backwards and again. One runs while it is enabled: it starts
// disabled, and disables itself when it arrives.
//
//   node.Add<ScaleTween>(Vec3(0.5f), Vec3(1), 0.2f).Easing(Ease::OutBack).PlayOnEveryShow();
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"

namespace engine {

class WidgetTween : public Component {
 public:
  explicit WidgetTween(float seconds);

  float duration;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  Looping looping = Looping::Once;
  // Screens keep moving in a pause.
  bool realTime = true;
  Signal<> onFinished;

  WidgetTween& Easing(Ease curve);
  WidgetTween& After(float delaySeconds);
  // Also starts it.
  WidgetTween& Loop(Looping style);
  WidgetTween& PlayOnEveryShow();

  // From where it is now.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forwards);
  // From its start, forwards.
  void Restart();
  // Both show that end's value at once, and neither starts nor stops it.
  void ResetToBeginning();
  void JumpToEnd();
  // The direction it was last played in; false before its first play.
  bool IsForward() const { return playedForward; }
  // 0 at `from`, 1 at `to`.
  float Progress() const { return progress; }

  void OnUpdate() override;

 protected:
  virtual void Apply(float eased) = 0;

 private:
  void Show(float newProgress);

  float progress = 0;
  float waited = 0;
  bool movesForward = true;
  bool playedForward = false;
};

template <class T>
class ValueTween : public WidgetTween {
 public:
  ValueTween(T from, T to, float seconds) : WidgetTween(seconds), from(from), to(to) {}

  T from, to;
};

// The local position.
class PositionTween : public ValueTween<Vec3> {
 public:
  using ValueTween::ValueTween;
  void Apply(float eased) override;
};

class ScaleTween : public ValueTween<Vec3> {
 public:
  using ValueTween::ValueTween;
  void Apply(float eased) override;
};

// Degrees, anticlockwise on the screen.
class RotationTween : public ValueTween<float> {
 public:
  using ValueTween::ValueTween;
  void Apply(float eased) override;
};

// The alpha of the node's widget, and so of all below it.
class AlphaTween : public ValueTween<float> {
 public:
  using ValueTween::ValueTween;
  void Apply(float eased) override;
};

// The colour of the node's widget.
class ColorTween : public ValueTween<Color> {
 public:
  using ValueTween::ValueTween;
  void Apply(float eased) override;
};

// Plays the node's AlphaTween, added if need be, from the widget's present alpha.
AlphaTween& FadeTo(class Widget& widget, float alpha, float seconds);

}  // namespace engine
