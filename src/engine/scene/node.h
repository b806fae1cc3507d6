// A named thing in a scene: it has a place, children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// While one lives, created, show and hide hooks wait; they run when the outermost one ends. Scenes and templates are
// built inside one. Open your own to add components at run time and wire them before their hooks run.
class BuildScope {
 public:
  BuildScope();
  BuildScope(const BuildScope&) = delete;
  ~BuildScope() noexcept(false);

 private:
  int exceptionsAtStart;
};

enum class KeepPlace { Local, World };
enum class Search { Active, IncludeInactive };

class Node : public Tracked {
 public:
  Node(const Node&) = delete;
  ~Node();

  std::string name;
  std::string tag;
  // 0 to 31. A new child starts on its parent's layer.
  int layer = 0;

  // The tree. A node at the top of its scene has no parent.
  Node* Parent() const { return parent && parent->parent ? parent : nullptr; }
  const std::vector<Node*>& Children() const { return children; }
  Node& AddChild(std::string childName, Vec3 position = Vec3(0));
  // Null moves the node to the top of the active scene.
  void SetParent(Node* newParent, KeepPlace keep = KeepPlace::Local);
  void SetSiblingIndex(int index);
  // A child, or with "Arm/Hand" a child's child, active or not.
  Node* FindChild(std::string_view path) const;
  // The first node of that name anywhere below, active or not.
  Node* FindDescendant(std::string_view wanted) const;
  bool IsWithin(const Node& ancestor) const;
  // "Hud/GoldPanel/2", from the top of the scene.
  std::string Path() const;

  void SetActive(bool value);
  bool IsActiveSelf() const { return activeSelf; }
  // Active, and so are all its ancestors.
  bool IsActiveInScene() const { return activeInScene; }

  // The node goes at the end of the frame, with all below it.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();
  bool IsDoomed() const { return doomed; }
  // Moves the node out of its scene, so that it survives scene changes.
  void KeepAcrossScenes();

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 value) { SetLocalPose(value, localRotation); }
  void SetLocalRotation(Quat value) { SetLocalPose(localPosition, value); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalPose(Vec3 position, Quat rotation);
  void SetLocalScale(Vec3 value);

  const Mat4& WorldMatrix() const { return World().matrix; }
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const { return World().rotation; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void LookAt(Vec3 target, Vec3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }
  // Turns about the node's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(Normalized(localRotation * FromEuler(degrees))); }
  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
  Vec3 ToLocal(Vec3 worldPoint) const { return TransformPoint(Inverse(WorldMatrix()), worldPoint); }
  // Differs from its last reading whenever the node or an ancestor has been placed since.
  std::uint32_t PlaceVersion() const { return World().version; }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    using Inherited = void (Component::*)();
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component),
           {.hasFixedUpdate = !std::is_same_v<decltype(&T::OnFixedUpdate), Inherited>,
            .hasUpdate = !std::is_same_v<decltype(&T::OnUpdate), Inherited>,
            .hasLateUpdate = !std::is_same_v<decltype(&T::OnLateUpdate), Inherited>});
    return *component;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // The first component that is a T, which may also be an interface; or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // These three look at the node itself first.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }
  template <class T>
  T* GetInTree(Search search = Search::IncludeInactive) const {
    if (search == Search::Active && !activeInScene) return nullptr;
    T* found = Get<T>();
    for (std::size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInTree<T>(search);
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInTree(Search search = Search::IncludeInactive) {
    std::vector<T*> all;
    VisitTree(search, [&all](Node& node) {
      for (const auto& component : node.components) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    });
    return all;
  }
  // Calls `visit` with this node and all below it, parents first.
  template <class Visit>
  void VisitTree(Search search, const Visit& visit) {
    if (search == Search::Active && !activeInScene) return;
    visit(*this);
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->VisitTree(search, visit);
  }

 private:
  friend class Hooks;
  friend class Scenes;

  struct WorldPlace {
    Mat4 matrix{1};
    Quat rotation = kNoRotation;
    std::uint32_t version = 0;
    bool stale = true;
  };

  explicit Node(std::string name) : name(std::move(name)) {}
  void Attach(std::unique_ptr<Component> component, Component::Life life);
  void SpreadActivity();
  void MarkMoved();
  void RefreshWorld() const;
  const WorldPlace& World() const {
    if (world.stale) RefreshWorld();
    return world;
  }

  Node* parent = nullptr;
  // Owned; plain pointers so that callers can walk them simply.
  std::vector<Node*> children;
  std::vector<std::unique_ptr<Component>> components;
  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};
  mutable WorldPlace world;
  bool activeSelf = true;
  bool activeInScene = true;
  bool doomed = false;
};

// A new node at the top of the active scene.
Node& CreateNode(std::string name);

}  // namespace engine
