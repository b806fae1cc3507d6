/*
 * Builds registered scenes and keeps a root node for each, after a first root that survives scene
 * changes. Requests only queue: Load puts them in `due`, LoadAsync in `underWay`. ApplyLoads moves
 * those that are ready across and builds them, so the caller's scene stays whole until then.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/catalog.h"
#include "engine/scene/internal/hooks.h"

namespace engine {
namespace {

// Building a scene takes no frames, but a loading bar should be seen to fill.
constexpr float kProgressPerFrame = 0.06f;

struct SceneRecipe {
  Template build;
};

template <class Visit>
void VisitNodes(Search search, const Visit& visit) {
  for (const auto& root : RunWide<Scenes>().Roots()) {
    for (Node* top : root->Children()) top->VisitTree(search, visit);
  }
}

}  // namespace

void RegisterScene(std::string name, Template build) {
  Catalog<SceneRecipe>::Add(std::move(name), [build = std::move(build)] { return SceneRecipe{build}; });
}

bool HasScene(std::string_view name) { return Catalog<SceneRecipe>::Has(name); }

std::vector<std::string> RegisteredScenes() { return Catalog<SceneRecipe>::Paths(); }

Scenes::Scenes() {
  roots.emplace_back(new Node(""));
  // A run starts in a nameless empty scene.
  active = roots.emplace_back(new Node("")).get();
}

void Scenes::Load(std::string name, LoadMode mode) {
  if (mode == LoadMode::Alone) {
    due.clear();
  } else {
    // Loads under way were asked for earlier, so they are built first, even if progress or
    // `allowActivation` still held them.
    due.insert(due.end(), underWay.begin(), underWay.end());
  }
  underWay.clear();
  due.push_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name), mode}));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, LoadMode mode) {
  if (mode == LoadMode::Alone) underWay.clear();
  return underWay.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name), mode}));
}

bool Scenes::ApplyLoads() {
  for (const auto& load : underWay) {
    load->progress = std::min(load->progress + kProgressPerFrame, SceneLoad::kHeldProgress);
  }
  // Only the front is looked at, so a held load holds back those behind it. The clamp above makes
  // the equality exact.
  while (!underWay.empty() && underWay.front()->progress == SceneLoad::kHeldProgress &&
         underWay.front()->allowActivation) {
    due.push_back(underWay.front());
    underWay.erase(underWay.begin());
  }
  if (due.empty()) return false;
  // Emptied first, so that a load requested by a hook during Build waits for the next ApplyLoads.
  for (const auto& load : std::exchange(due, {})) {
    Build(*load);
    load->progress = 1;
    load->isDone = true;
  }
  return true;
}

void Scenes::Build(const SceneLoad& load) {
  const auto recipe = Catalog<SceneRecipe>::Get(load.name, "scene");
  // Checked before unloading, so an unknown name leaves the present scenes up.
  if (!recipe) return;
  if (load.mode == LoadMode::Alone) UnloadFrom(1);
  Node& root = *roots.emplace_back(new Node(load.name));
  // Set before the recipe runs, so that nodes it makes with CreateNode land in the new scene.
  if (load.mode == LoadMode::Alone) active = &root;
  {
    const BuildScope scope;
    recipe->build(root);
  }
  onLoaded.Emit(load.name);
}

void Scenes::UnloadFrom(std::size_t firstRoot) {
  // These last hooks run before the first root is deleted, so they can still reach the other
  // scenes. With three roots and `firstRoot` 1, `i` takes 2, then 1.
  for (std::size_t i = roots.size(); i-- > firstRoot;) Hooks::EndTree(*roots[i]);
  // As in a node: the last first, each out of the list before it ends.
  while (roots.size() > firstRoot) {
    const auto last = std::move(roots.back());
    roots.pop_back();
  }
}

void Scenes::UnloadEverything() {
  UnloadFrom(1);
  // The scene roots are gone by now, and last hooks of the kept nodes may still ask for the active
  // root.
  active = &KeptRoot();
  UnloadFrom(0);
}

std::vector<std::string> Scenes::LoadedNames() const {
  std::vector<std::string> names;
  for (const auto& root : roots) {
    if (!root->name.empty()) names.push_back(root->name);
  }
  return names;
}

Node* Scenes::RootOf(std::string_view name) const {
  for (const auto& root : roots) {
    if (!name.empty() && root->name == name) return root.get();
  }
  return nullptr;
}

bool Scenes::SetActiveScene(std::string_view name) {
  Node* root = RootOf(name);
  if (root) active = root;
  return root != nullptr;
}

Node* FindNode(std::string_view name) {
  Node* found = nullptr;
  VisitNodes(Search::Active, [&](Node& node) {
    // Keeps the first match, parents before children; the walk itself runs on to the end.
    if (!found && node.name == name) found = &node;
  });
  return found;
}

std::vector<Node*> FindNodesWithTag(std::string_view tag) {
  std::vector<Node*> found;
  VisitNodes(Search::Active, [&](Node& node) {
    if (node.tag == tag) found.push_back(&node);
  });
  return found;
}

int CountNodes() {
  int count = 0;
  VisitNodes(Search::IncludeInactive, [&](Node&) { ++count; });
  return count;
}

}  // namespace engine
