/*
 * Moves a progress value between 0 and 1 on each update, eases it and hands it to the subclass's
 * Apply, which writes it to the node or its widget. Playing enables the component and arriving
 * without a loop disables it, so the enabled state is what makes it run.
 */
#include "engine/ui/widget_tween.h"

#include "engine/ui/widget.h"

namespace engine {
namespace {

// A finished tween is disabled and so hears no show itself.
class RestartOnShow : public Component {
 public:
  explicit RestartOnShow(WidgetTween& tween) : tween(tween) {}
  void OnShow() override {
    if (tween) tween->Restart();
  }

 private:
  Handle<WidgetTween> tween;
};

// Adds a plain widget where there is none, so that a tween on a bare node has an alpha or colour
// to write.
Widget& WidgetOn(Node& node) {
  Widget* widget = node.Get<Widget>();
  return widget ? *widget : node.Add<Widget>();
}

}  // namespace

WidgetTween::WidgetTween(float seconds) : duration(seconds) { SetEnabled(false); }

WidgetTween& WidgetTween::Easing(Ease curve) {
  ease = curve;
  return *this;
}

WidgetTween& WidgetTween::After(float delaySeconds) {
  delay = delaySeconds;
  return *this;
}

WidgetTween& WidgetTween::Loop(Looping style) {
  looping = style;
  PlayForward();
  return *this;
}

WidgetTween& WidgetTween::PlayOnEveryShow() {
  GetNode().Add<RestartOnShow>(*this);
  return *this;
}

void WidgetTween::Play(bool forwards) {
  movesForward = playedForward = forwards;
  SetEnabled(true);
  // Applies the present value without waiting for an update. The time already waited stays, so
  // only a reset makes the delay count again.
  Show(progress);
}

void WidgetTween::Restart() {
  ResetToBeginning();
  PlayForward();
}

void WidgetTween::ResetToBeginning() {
  waited = 0;
  movesForward = true;
  Show(0);
}

void WidgetTween::JumpToEnd() {
  playedForward = true;
  Show(1);
}

void WidgetTween::Show(float newProgress) {
  progress = newProgress;
  Apply(Eased(ease, progress));
}

void WidgetTween::OnUpdate() {
  const float seconds = realTime ? kFrameSeconds : DeltaTime();
  if (waited < delay) {
    waited += seconds;
    return Show(progress);
  }
  // The floor avoids a division by zero; a duration of 0 arrives in its first running update.
  const float step = seconds / std::max(duration, 1e-4f);
  const float next = progress + (movesForward ? step : -step);
  const bool arrives = movesForward ? next > 0.99999f : next < 0.00001f;
  if (!arrives) return Show(next);
  // Wrapping keeps the overshoot: 1.05 goes on at 0.05.
  if (looping == Looping::Restart) return Show(Repeat(next, 1));
  Show(movesForward ? 1 : 0);
  if (looping == Looping::PingPong) {
    movesForward = !movesForward;
    return;
  }
  // Disabled before the signal, so a listener that plays the tween again leaves it running.
  SetEnabled(false);
  onFinished.Emit();
}

void PositionTween::Apply(float eased) { GetNode().SetLocalPosition(Mix(from, to, eased)); }

void ScaleTween::Apply(float eased) { GetNode().SetLocalScale(Mix(from, to, eased)); }

void RotationTween::Apply(float eased) { GetNode().SetLocalEuler({0, 0, Mix(from, to, eased)}); }

void AlphaTween::Apply(float eased) { WidgetOn(GetNode()).alpha = Lerp(from, to, eased); }

void ColorTween::Apply(float eased) { WidgetOn(GetNode()).color = Lerp(from, to, eased); }

AlphaTween& FadeTo(Widget& widget, float alpha, float seconds) {
  AlphaTween* known = widget.GetNode().Get<AlphaTween>();
  AlphaTween& tween = known ? *known : widget.GetNode().Add<AlphaTween>(0, 0, 0);
  // Must be set before Restart, which applies `from` at once; that way the alpha does not jump.
  tween.from = widget.alpha;
  tween.to = alpha;
  tween.duration = seconds;
  tween.Easing(Ease::Linear).Restart();
  return tween;
}

}  // namespace engine
