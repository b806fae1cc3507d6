/*
 * Turns finger events into press, release and click signals, and builds toggles on top of the
 * click. A count of holding fingers ties the events together: the first finger down presses, and
 * the last one up releases and may click.
 */
#include "engine/ui/button.h"

#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr float kPressFrames = 3;
constexpr float kReleaseFrames = 8;

}  // namespace

Rect TouchArea::LocalRect() const {
  const Widget* widget = size == Vec2(0) ? GetNode().Get<Widget>() : nullptr;
  return widget ? widget->LocalRect() : Rect::Around(Vec2(0), size);
}

Button& Button::Bind(Signal<>& signal, Handler handler) {
  if (!handler.owner) return *this;
  if (handlerName.empty()) handlerName = handler.name;
  if (GetNode().name.empty()) GetNode().name = handler.name;
  signal.Connect(*handler.owner, std::move(handler.call));
  return *this;
}

float Button::PressDepth() const {
  // The 1 makes the change visible in its own frame: depth 1/3 at once when pressed, 7/8 at once
  // when released.
  const float frames = static_cast<float>(Run::Current().Frame() - changedInFrame + 1);
  return IsPressed() ? Clamp01(frames / kPressFrames) : 1 - Clamp01(frames / kReleaseFrames);
}

void Button::OnFingerDown(Vec2) {
  // A refused finger is not counted, so its lifting finds `holds` at 0 and is ignored too.
  if (!interactable || holds++ > 0) return;
  changedInFrame = Run::Current().Frame();
  onPress.Emit();
}

void Button::OnFingerUp(bool tapped) {
  if (holds == 0 || --holds > 0) return;
  changedInFrame = Run::Current().Frame();
  onRelease.Emit();
  // Checked again here, as the button may have been disabled during the press or by a release
  // handler.
  if (!tapped || !interactable) return;
  if (!silent) RunWide<ButtonEvents>().onAnyClick.Emit(*this);
  Click();
}

void Button::Click() { onClick.Emit(); }

Toggle& Toggle::OnChange(Handler handler) {
  Bind(onChange, std::move(handler));
  return *this;
}

void Toggle::SetLooks(Node* shownWhenOn, Node* shownWhenOff) {
  onLook = shownWhenOn;
  offLook = shownWhenOff;
  Change(on, false);
}

void Toggle::Click() {
  // In a group the result is always on, so tapping the toggle that is on changes nothing.
  SetOn(group || !on);
  Button::Click();
}

void Toggle::Change(bool value, bool notify) {
  // The new state is stored before any handler runs. Looks are applied even without a change,
  // which SetLooks relies on.
  const bool changed = std::exchange(on, value) != value;
  if (onLook) onLook->SetActive(on);
  if (offLook) offLook->SetActive(!on);
  if (on && group) {
    for (Toggle* other : group->GetAllInTree<Toggle>()) {
      // This goes no deeper, because a toggle being switched off skips the group step. The others
      // raise their change before this one does.
      if (other != this && other->group == group) other->Change(false, notify);
    }
  }
  if (changed && notify) onChange.Emit();
}

}  // namespace engine
