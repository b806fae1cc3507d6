// The kinds that the engine itself knows: templates, meshes and whole scenes.
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/catalog.h"
#include "engine/scene/scenes.h"
#include "gallery/kind.h"
#include "gallery/studio.h"

namespace gallery {
namespace {

void DrawTemplate(const std::string& path, const Options& options, Sheet& sheet) {
  Node& node = *Instantiate(path);
  // The half second applies when no --times are given.
  AtEachTime(path, options, {0.5f}, [&](const std::string& caption) {
    // Asked again at each time, so a template whose meshes appear later changes from the screen's
    // picture to framed views.
    if (ShownBounds(node).IsEmpty()) {
      sheet.Add(caption, RunWide<Renderer>().Screenshot());
    } else {
      AddViews(node, caption, options, sheet);
    }
  });
}

void DrawModel(const std::string& path, const Options& options, Sheet& sheet) {
  Node& node = CreateNode("Model");
  // AddViews frames a node, so the bare mesh is given one of its own.
  node.Add<MeshRenderer>(Catalog<MeshData>::Get(path));
  AddViews(node, path, options, sheet);
}

void DrawScene(const std::string& name, const Options& options, Sheet& sheet) {
  LoadScene(name);
  AtEachTime(name, options, {1}, [&](const auto& caption) { sheet.Add(caption, RunWide<Renderer>().Screenshot()); });
}

// The constructor adds the entry to Kinds() during static initialization, before main looks a kind
// up, which is why nothing refers to these constants by name.
const KindEntry kTemplate({"template", "a template; one without meshes as the screen shows it", TemplatePaths,
                           DrawTemplate});
const KindEntry kModel({"model", "a mesh of the catalog", Catalog<MeshData>::Paths, DrawModel});
const KindEntry kScene({"scene", "a scene, loaded alone, as the screen shows it", RegisteredScenes, DrawScene});

}  // namespace
}  // namespace gallery
