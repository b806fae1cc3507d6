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
  // For a service's screen over the game's own: while its owner lives, this action runs instead.
  void Init_OverlayAction(const Tracked& owner, std::function<void()> action) { overlay = {owner, std::move(action)}; }
  // Such a screen, or an advertisement, lies over the game.
  bool Check_IsCovered() const;

  void OnUpdate() override;

 private:
  struct Action {
    Handle<const Tracked> owner;
    std::function<void()> call;
  };

  Action escClickAction, overlay;
  Wait clickDelay;
};

}  // namespace game::Vorlane
