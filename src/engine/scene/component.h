// A piece of behaviour on a node. Override the hooks you need, and keep them public: Node::Add looks at which ones a
// class has, so that a component without per-frame work costs nothing.
#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/run.h"

namespace engine {

class Node;

class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  virtual ~Component() = default;

  // Once, when the node is first active. While a scene or template is being built this waits until all is wired.
  virtual void OnCreate() {}
  // Whenever the component becomes enabled on an active node, and whenever that ends.
  virtual void OnShow() {}
  virtual void OnHide() {}
  // Once, after the first show and before any per-frame hook. Lower priorities start first.
  virtual void OnStart() {}
  virtual int StartPriority() const { return 0; }
  // Before each physics step.
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  // After animation.
  virtual void OnLateUpdate() {}
  // Only for a component that had its OnCreate.
  virtual void OnDestroy() {}

  // Not yet available in the constructor.
  Node& GetNode() const { return *attachedTo; }
  bool IsEnabled() const { return enabledSelf; }
  void SetEnabled(bool value);
  // Between OnShow and OnHide.
  bool IsShown() const { return life.shown; }
  // Takes this component off its node at the end of the frame.
  void RemoveFromNode();

  // Routines stop when the node is switched off; on an inactive node none starts.
  Handle<Task> StartRoutine(Routine routine);
  void StopAllRoutines() { routineOwner.Renew(); }

  // Delayed and repeated calls run on scaled time, also while the node is switched off.
  Handle<Task> CallAfter(float seconds, std::function<void()> call) { return CallEvery(seconds, 0, std::move(call)); }
  Handle<Task> CallEvery(float firstDelay, float interval, std::function<void()> call);
  template <class Self>
  Handle<Task> CallAfter(float seconds, void (Self::*method)()) {
    return CallEvery(seconds, 0, method);
  }
  template <class Self>
  Handle<Task> CallEvery(float firstDelay, float interval, void (Self::*method)()) {
    return CallEvery(firstDelay, interval, [self = static_cast<Self*>(this), method] { (self->*method)(); });
  }
  void CancelAllCalls() { callOwner.Renew(); }

 private:
  friend class Node;
  friend class Hooks;

  struct TaskOwner : Tracked {
    void Renew() { ExpireHandles(); }
  };
  struct Life {
    bool created, shown, started, destroyed;
    bool hasFixedUpdate, hasUpdate, hasLateUpdate;
  };

  Node* attachedTo = nullptr;
  TaskOwner routineOwner;
  TaskOwner callOwner;
  bool enabledSelf = true;
  Life life{};
};

// The run's slot for the one component of a kind, behind accessors like HomeScene::Instance(). The component puts
// itself there, usually in OnCreate; the slot is empty again once it is gone.
template <class T>
Handle<T>& InstanceSlot() {
  return RunWide<Handle<T>>();
}

}  // namespace engine
