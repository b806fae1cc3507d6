/*
 * Keeps the tree of nodes: which are active, and where each is in the world. SpreadActivity pushes
 * activity down at once, while component hooks wait for the outermost BuildScope to end. World
 * places are lazy: a move only marks nodes stale, and RefreshWorld computes the place on the next
 * read, parents first. So a fresh node has no stale ancestor, which MarkMoved relies on when it
 * stops early.
 */
#include "engine/scene/node.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/scene/internal/hooks.h"
#include "engine/scene/scenes.h"

namespace engine {

BuildScope::BuildScope() : exceptionsAtStart(std::uncaught_exceptions()) { RunWide<Hooks>().BeginBuild(); }

BuildScope::~BuildScope() noexcept(false) {
  // Compares counts instead of testing for zero: a scope opened in a destructor while an exception
  // unwinds starts at 1 and ends at 1, and so still counts as completed.
  RunWide<Hooks>().EndBuild(/*completed=*/std::uncaught_exceptions() == exceptionsAtStart);
}

Node& CreateNode(std::string name) { return RunWide<Scenes>().ActiveRoot().AddChild(std::move(name)); }

Node::~Node() {
  ExpireHandles();
  for (Node* child : std::exchange(children, {})) delete child;
  // The last added goes first, and leaves the list before it ends, so that no destructor finds a half-gone neighbour.
  while (!components.empty()) {
    const auto last = std::move(components.back());
    components.pop_back();
  }
}

Node& Node::AddChild(std::string childName, Vec3 position) {
  Node& child = *children.emplace_back(new Node(std::move(childName)));
  child.parent = this;
  child.layer = layer;
  child.activeInScene = activeInScene;
  child.localPosition = position;
  return child;
}

void Node::SetParent(Node* newParent, KeepPlace keep) {
  if (!newParent) newParent = &RunWide<Scenes>().ActiveRoot();
  if (newParent == parent) return;
  // Scene roots stay where they are, and a node put below itself or its own descendant would close
  // a loop in the tree.
  if (!parent || newParent->IsWithin(*this)) {
    LogError("\"{}\" cannot be put below \"{}\"", name, newParent->name);
    return;
  }
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  std::erase(parent->children, this);
  parent = newParent;
  parent->children.push_back(this);
  MarkMoved();
  if (keep == KeepPlace::World) {
    SetPosition(position);
    SetRotation(rotation);
    // Scales multiply down the tree: a node of world scale 2 put below a parent of 4 gets a local
    // scale of 0.5.
    SetLocalScale(scale / parent->WorldScale());
  }
  const BuildScope scope;
  SpreadActivity();
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = parent->children;
  std::erase(siblings, this);
  // Clamped to the list without this node: among three siblings, index 5 becomes 2, the end, and
  // -1 the front.
  siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)), this);
}

Node* Node::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Node* child : children) {
    if (child->name != path.substr(0, slash)) continue;
    // With "Arm/Hand", an "Arm" that has no "Hand" does not end the search; the next child named
    // "Arm" is tried.
    if (Node* found = slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view wanted) const {
  for (Node* child : children) {
    if (Node* found = child->name == wanted ? child : child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

std::string Node::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Node::SetActive(bool value) {
  if (activeSelf == value) return;
  activeSelf = value;
  const BuildScope scope;
  SpreadActivity();
}

void Node::SpreadActivity() {
  const bool active = activeSelf && (!parent || parent->activeInScene);
  // Nodes below depend on this one only through `activeInScene`, so if it is unchanged they need
  // no visit.
  if (active == activeInScene) return;
  activeInScene = active;
  for (const auto& component : components) {
    if (!active) component->StopAllRoutines();
    RunWide<Hooks>().Recheck(*component);
  }
  for (Node* child : children) child->SpreadActivity();
}

void Node::Destroy() {
  if (!std::exchange(doomed, true)) RunWide<Hooks>().Doom(*this);
}

void Node::DestroyAfter(float seconds) {
  StartTimer(*this, seconds, 0, [this] { Destroy(); });
}

void Node::DestroyChildren() {
  // Destroy only queues, so the list holds still during the walk.
  for (Node* child : children) child->Destroy();
}

void Node::KeepAcrossScenes() { SetParent(&RunWide<Scenes>().KeptRoot(), KeepPlace::World); }

void Node::Attach(std::unique_ptr<Component> component, Component::Life life) {
  // Set before the scope below ends: with no outer BuildScope open, the created and show hooks run
  // before Attach returns.
  component->attachedTo = this;
  component->life = life;
  const BuildScope scope;
  RunWide<Hooks>().Recheck(*components.emplace_back(std::move(component)));
}

void Node::SetLocalPose(Vec3 position, Quat rotation) {
  localPosition = position;
  localRotation = rotation;
  MarkMoved();
}

void Node::SetLocalScale(Vec3 value) {
  localScale = value;
  MarkMoved();
}

Vec3 Node::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void Node::SetPosition(Vec3 value) { SetLocalPosition(Parent() ? parent->ToLocal(value) : value); }

void Node::SetRotation(Quat value) {
  // World rotation is the parent's times the local one, so the parent's inverse goes on the left.
  SetLocalRotation(Parent() ? Normalized(Inverse(parent->Rotation()) * value) : value);
}

// Everything below a stale node is stale already, so the walk can stop there.
void Node::MarkMoved() {
  if (std::exchange(world.stale, true)) return;
  for (Node* child : children) child->MarkMoved();
}

void Node::RefreshWorld() const {
  world.matrix = Compose(localPosition, localRotation, localScale);
  world.rotation = localRotation;
  if (parent) {
    const WorldPlace& above = parent->World();
    world.matrix = above.matrix * world.matrix;
    world.rotation = above.rotation * localRotation;
  }
  ++world.version;
  world.stale = false;
}

}  // namespace engine
