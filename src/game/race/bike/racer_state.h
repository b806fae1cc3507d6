// The base of the behaviours on a racer's animation states. On a node without that racer they do nothing.
#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace game {

template <class RacerType>
class RacerState : public StateBehaviour {
 public:
  void OnEnter(Animator& animator, const StateInfo&) final {
    racer = animator.GetNode().Get<RacerType>();
    if (racer && !racer->IsEnabled()) racer = nullptr;
    if (racer) Enter(*racer);
  }
  void OnUpdate(Animator&, const StateInfo& state) final {
    if (racer) Update(*racer, state);
  }
  void OnExit(Animator&, const StateInfo&) final {
    if (racer) Exit(*racer);
  }

 protected:
  virtual void Enter(RacerType&) {}
  virtual void Update(RacerType&, const StateInfo&) {}
  virtual void Exit(RacerType&) {}

 private:
  Handle<RacerType> racer;
};

}  // namespace game
