// Decides when each component's hooks run, and carries out deferred destruction.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Hooks {
 public:
  void BeginBuild() { ++buildDepth; }
  // A build that an exception broke off leaves half-wired components, whose hooks must not run.
  void EndBuild(bool completed);
  // Notes that the component may be due a created, show or hide hook when the current build ends.
  void Recheck(Component& component) { toRecheck.emplace_back(component); }

  void RunStarts();
  void RunFixedUpdates() { RunEach(fixedUpdates, &Component::OnFixedUpdate); }
  void RunUpdates() { RunEach(updates, &Component::OnUpdate); }
  void RunLateUpdates() { RunEach(lateUpdates, &Component::OnLateUpdate); }

  void Doom(Node& node) { doomedNodes.emplace_back(node); }
  void Doom(Component& component) { doomedComponents.emplace_back(component); }
  void DestroyDoomed();
  // Runs the last hooks of everything in the tree, which stays whole meanwhile.
  static void EndTree(Node& root);

 private:
  using List = std::vector<Handle<Component>>;

  static void RunEach(List& list, void (Component::*hook)());
  static void Create(Component& component);
  static void End(Component& component);
  void ShowOrHide(Component& component);
  void Start(Component& component);

  int buildDepth = 0;
  // A stack: a hook that switches nodes on adds to it and settles its own part before it returns.
  List toRecheck;
  std::size_t settling = 0;
  List unstarted, starting;
  List fixedUpdates, updates, lateUpdates;
  List doomedComponents;
  std::vector<Handle<Node>> doomedNodes;
};

}  // namespace engine
