// The loaded scenes, how they are exchanged, and searches across all of them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/templates.h"

namespace engine {

enum class LoadMode { Alone, OnTop };

// A load under way. With `allowActivation` off it is held at a progress of 0.9.
struct SceneLoad {
  static constexpr float kHeldProgress = 0.9f;

  std::string name;
  LoadMode mode = LoadMode::Alone;
  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
};

// `build` gets the scene's root, which only holds the top nodes: leave its place alone.
void RegisterScene(std::string name, Template build);
bool HasScene(std::string_view name);
std::vector<std::string> RegisteredScenes();

class Scenes {
 public:
  Scenes();

  // Takes effect at the end of the frame. A load on top first completes the loads under way, held or not; a load alone
  // discards them.
  void Load(std::string name, LoadMode mode = LoadMode::Alone);
  std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode = LoadMode::Alone);

  bool IsLoaded(std::string_view name) const { return RootOf(name) != nullptr; }
  std::vector<std::string> LoadedNames() const;
  Node* RootOf(std::string_view name) const;
  // The active scene takes new nodes that are given no parent.
  Node& ActiveRoot() const { return *active; }
  bool SetActiveScene(std::string_view name);
  Node& KeptRoot() const { return *roots.front(); }
  // The root of the nodes that are kept across scenes, then each scene's in the order of loading.
  const std::vector<std::unique_ptr<Node>>& Roots() const { return roots; }

  // Raised once a scene is built and its created hooks have run.
  Signal<const std::string&> onLoaded;

 private:
  friend class Run;

  // Returns whether any scene came in.
  bool ApplyLoads();
  void Build(const SceneLoad& load);
  void UnloadFrom(std::size_t firstRoot);
  void UnloadEverything();

  std::vector<std::unique_ptr<Node>> roots;
  Node* active;
  std::vector<std::shared_ptr<SceneLoad>> underWay;
  std::vector<std::shared_ptr<SceneLoad>> due;
};

inline void LoadScene(std::string name, LoadMode mode = LoadMode::Alone) {
  RunWide<Scenes>().Load(std::move(name), mode);
}
inline std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name, LoadMode mode = LoadMode::Alone) {
  return RunWide<Scenes>().LoadAsync(std::move(name), mode);
}

// Searches across all scenes. They skip inactive nodes and walk the whole tree, so keep what they find.
Node* FindNode(std::string_view name);
std::vector<Node*> FindNodesWithTag(std::string_view tag);
template <class T>
T* FindComponent() {
  for (const auto& root : RunWide<Scenes>().Roots()) {
    if (T* found = root->GetInTree<T>(Search::Active)) return found;
  }
  return nullptr;
}
template <class T>
std::vector<T*> FindComponents() {
  std::vector<T*> all;
  for (const auto& root : RunWide<Scenes>().Roots()) {
    for (T* found : root->GetAllInTree<T>(Search::Active)) all.push_back(found);
  }
  return all;
}
// Active or not.
int CountNodes();

}  // namespace engine
