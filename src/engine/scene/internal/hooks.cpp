/*
 * Settles components' hooks when a build ends, runs start and per-frame hooks, and deletes what
 * was doomed. A rechecked component is created if due, then shown or hidden where the wanted state
 * differs from `life.shown`. Showing one that has not started queues it for RunStarts, which puts
 * it on the per-frame lists its flags call for. Flags in `life` are set before the matching hook
 * is called, so a hook that re-enters this code sees the new state.
 */
#include "engine/scene/internal/hooks.h"

#include "engine/scene/node.h"

namespace engine {

void Hooks::EndBuild(bool completed) {
  if (--buildDepth > 0) return;
  const std::size_t first = settling, end = toRecheck.size();
  // Hooks called below can open builds of their own. With entries 0 to 2 here, `settling` becomes
  // 3, so such a build handles entries from 3 on and cuts the list back to 3.
  settling = end;
  // Every created hook comes before any show hook, so that a show hook finds its neighbours set up.
  for (std::size_t i = first; completed && i < end; ++i) {
    if (toRecheck[i]) Create(*toRecheck[i]);
  }
  for (std::size_t i = first; completed && i < end; ++i) {
    if (toRecheck[i]) ShowOrHide(*toRecheck[i]);
  }
  // A broken-off build also gets here, so its entries are dropped with no hook run.
  toRecheck.resize(first);
  settling = first;
}

void Hooks::Create(Component& component) {
  if (component.life.created || component.life.destroyed || !component.GetNode().IsActiveInScene()) return;
  component.life.created = true;
  component.OnCreate();
}

void Hooks::ShowOrHide(Component& component) {
  Component::Life& life = component.life;
  const bool show = life.created && !life.destroyed && component.IsEnabled() && component.GetNode().IsActiveInScene();
  if (show == life.shown) return;
  life.shown = show;
  // Hiding and showing again before the start queues it twice; Start skips the second by
  // `started`.
  if (show && !life.started) unstarted.emplace_back(component);
  show ? component.OnShow() : component.OnHide();
}

void Hooks::RunStarts() {
  while (!unstarted.empty()) {
    // Components shown by an OnStart land in `unstarted` and get the next round, so the list being
    // walked does not change.
    starting.swap(unstarted);
    std::erase_if(starting, [](const auto& component) { return !component; });
    const auto earlier = [](const auto& a, const auto& b) { return a->StartPriority() < b->StartPriority(); };
    if (!std::is_sorted(starting.begin(), starting.end(), earlier)) {
      std::stable_sort(starting.begin(), starting.end(), earlier);
    }
    for (const auto& component : starting) Start(*component);
    starting.clear();
  }
}

void Hooks::Start(Component& component) {
  Component::Life& life = component.life;
  // One hidden before its turn is skipped, and queued again at its next show because `started` is
  // still false.
  if (life.started || !life.shown) return;
  life.started = true;
  if (life.hasFixedUpdate) fixedUpdates.emplace_back(component);
  if (life.hasUpdate) updates.emplace_back(component);
  if (life.hasLateUpdate) lateUpdates.emplace_back(component);
  component.OnStart();
}

void Hooks::RunEach(List& list, void (Component::*hook)()) {
  bool anyGone = false;
  for (const auto& handle : list) {
    Component* component = handle.Get();
    anyGone |= !component;
    if (component && component->IsShown()) (component->*hook)();
  }
  if (anyGone) std::erase_if(list, [](const auto& handle) { return !handle; });
}

void Hooks::End(Component& component) {
  Component::Life& life = component.life;
  if (std::exchange(life.destroyed, true)) return;
  if (std::exchange(life.shown, false)) component.OnHide();
  if (life.created) component.OnDestroy();
}

void Hooks::EndTree(Node& root) {
  root.VisitTree(Search::IncludeInactive, [](Node& node) {
    node.doomed = true;
    // By index, since a last hook may add components to this node.
    for (std::size_t i = 0; i < node.components.size(); ++i) End(*node.components[i]);
  });
}

void Hooks::DestroyDoomed() {
  // A destroyed hook may doom more.
  for (std::size_t nodes = 0, components = 0; nodes < doomedNodes.size() || components < doomedComponents.size();) {
    if (components < doomedComponents.size()) {
      Component* component = doomedComponents[components++].Get();
      if (!component) continue;
      End(*component);
      std::erase_if(component->GetNode().components, [&](const auto& owned) { return owned.get() == component; });
    } else if (Node* node = doomedNodes[nodes++].Get(); node && node->parent) {
      EndTree(*node);
      std::erase(node->parent->children, node);
      delete node;
    }
  }
  doomedNodes.clear();
  doomedComponents.clear();
}

}  // namespace engine
