// Dispatches the back key to the one action that was registered last.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace game::Vorlane {

class InputManager : public Component {
 public:
  // Made on first use and kept across scenes.
  static InputManager& Instance();

  // Replaces the action, which then lasts as long as its owner.
  void Init_ESCAction(const Tracked& owner, std::function<void()> action);
  template <class Owner, class Base>
  void Init_ESCAction(Owner& owner, void (Base::*method)()) {
    Init_ESCAction(owner, [&owner, method] { (owner.*method)(); });
  }

  void OnUpdate() override;

 private:
  Handle<const Tracked> actionOwner;
  std::function<void()> escClickAction;
  Wait clickDelay;
};

}  // namespace game::Vorlane
