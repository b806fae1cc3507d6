// Things that take touches. The topmost enabled area under a finger takes it and keeps it until the finger lifts.
#pragma once

#include <string>
#include <utility>

#include "engine/core/shapes.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/ui/handler.h"

namespace engine {

// On its own an area only swallows touches, as a cover does. SetEnabled(false) lets them through.
class TouchArea : public Component {
 public:
  // A size of zero takes the box of the widget on the same node.
  explicit TouchArea(Vec2 size = Vec2(0)) : size(size) {}

  Vec2 size;

  Rect LocalRect() const;

  // Points are in canvas units. `tapped`: the finger lifted on this area and had not begun to scroll.
  virtual void OnFingerDown(Vec2) {}
  virtual void OnFingerMove(Vec2) {}
  virtual void OnFingerUp(bool /*tapped*/) {}
};

class Button : public TouchArea {
 public:
  using TouchArea::TouchArea;

  // Every press is followed by a release; the click comes after it.
  Signal<> onPress, onRelease, onClick;
  // These connect a handler. The first one also names a node that has no name.
  Button& OnPress(Handler handler) { return Bind(onPress, std::move(handler)); }
  Button& OnRelease(Handler handler) { return Bind(onRelease, std::move(handler)); }
  Button& OnClick(Handler handler) { return Bind(onClick, std::move(handler)); }
  const std::string& HandlerName() const { return handlerName; }

  // A button that is not interactable is drawn grey, with all below it, and swallows touches without answering.
  virtual void SetInteractable(bool value) { interactable = value; }
  bool IsInteractable() const { return interactable; }
  bool IsPressed() const { return holds > 0; }

  // Acts as a finger on the button's middle, so it does nothing while the button is hidden, disabled or covered.
  Key key = Key::None;
  // How far it shrinks under a finger; 1 switches the pressed look off. Only the drawing changes.
  float pressedScale = 0.94f;
  bool greysWhenDisabled = true;
  // Keeps this button out of ButtonEvents::onAnyClick.
  bool silent = false;
  // 0 at rest, easing to 1 under a finger.
  float PressDepth() const;

  void OnFingerDown(Vec2) override;
  void OnFingerUp(bool tapped) override;

 protected:
  virtual void Click();
  Button& Bind(Signal<>& signal, Handler handler);

 private:
  std::string handlerName;
  bool interactable = true;
  int holds = 0;
  std::int64_t changedInFrame = -kFramesPerSecond;
};

// RunWide<ButtonEvents>()
struct ButtonEvents {
  // Raised before the button's own handlers; for the click sound.
  Signal<Button&> onAnyClick;
};

// A button that is on or off. A tap changes it, raises onChange and then onClick.
class Toggle : public Button {
 public:
  using Button::Button;

  bool IsOn() const { return on; }
  void SetOn(bool value) { Change(value, true); }
  void SetOnWithoutNotify(bool value) { Change(value, false); }

  Signal<> onChange;
  Toggle& OnChange(Handler handler);

  // Of the toggles below this node that name it as their group only one is on, and a tap never switches one off.
  Handle<Node> group;
  // The nodes that are active while it is on, and while it is off.
  void SetLooks(Node* shownWhenOn, Node* shownWhenOff = nullptr);

 protected:
  void Click() override;

 private:
  void Change(bool value, bool notify);

  bool on = false;
  Handle<Node> onLook, offLook;
};

}  // namespace engine
