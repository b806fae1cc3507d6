/*
 * Ties meshes to nodes and answers where they are in the world. The rigid renderer keeps a box in
 * mesh space and moves it only when its node's place has changed. The skinned one matches bones to
 * nodes by name in BindTo, then combines their matrices in SkinMatrix, on which its bounds rest.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {

MeshRenderer::MeshRenderer(Mesh mesh, Material material) : material(std::move(material)) { SetMesh(std::move(mesh)); }

MeshRenderer::MeshRenderer(MeshData data, Material material)
    : MeshRenderer(ShareMesh(std::move(data)), std::move(material)) {}

void MeshRenderer::SetMesh(Mesh value) {
  // Must be read before the next line moves the pointer away.
  const Bounds bounds = value ? value->GetBounds() : Bounds();
  SetMesh(std::move(value), bounds);
}

void MeshRenderer::SetMesh(Mesh value, const Bounds& bounds) {
  mesh = std::move(value);
  localBounds = bounds;
  // A node that stands still keeps its version, so without this reset WorldBounds would go on
  // returning the old mesh's box.
  boundsVersion = 0;
  uploaded = nullptr;
}

const Bounds& MeshRenderer::WorldBounds() const {
  const Node& node = GetNode();
  if (boundsVersion != node.PlaceVersion()) {
    boundsVersion = node.PlaceVersion();
    worldBounds = localBounds.Transformed(node.WorldMatrix());
  }
  return worldBounds;
}

namespace {

// The root itself when it bears the name, else the first of that name below it.
Node* Get_ChildByName(std::string_view name, Node& root) {
  return root.name == name ? &root : root.FindDescendant(name);
}

}  // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer(Mesh mesh, Material material)
    : mesh(std::move(mesh)), material(std::move(material)) {}

// Bones are matched by index afterwards, so bind again after giving `mesh` another value.
void SkinnedMeshRenderer::BindTo(Node& root) {
  bones.clear();
  if (!mesh) return;
  for (const MeshBone& bone : mesh->bones) {
    Node* found = Get_ChildByName(bone.name, root);
    if (!found) LogError("missing bone \"{}\" under \"{}\" for \"{}\"", bone.name, root.name, GetNode().name);
    // A missing bone gets an empty entry too, or those after it would shift to the wrong index.
    bones.emplace_back(found);
  }
}

Mat4 SkinnedMeshRenderer::SkinMatrix(std::size_t bone) const {
  if (bone >= std::min(bones.size(), mesh->bones.size()) || !bones[bone]) return GetNode().WorldMatrix();
  // Takes the point into the bone's rest space, then out to where the bone is now. For a bone
  // modelled at height 1 and now at 3, unrotated, a point at 1.5 ends up at 3.5.
  return bones[bone]->WorldMatrix() * Inverse(mesh->bones[bone].restPose);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  Bounds bounds;
  if (!mesh) return bounds;
  std::vector<Mat4> skin;
  // Goes one past the last bone on purpose. A mesh without bones still has vertices that name bone
  // 0, and SkinMatrix answers that index with the node's own matrix.
  for (std::size_t i = 0; i <= mesh->bones.size(); ++i) skin.push_back(SkinMatrix(i));
  for (const Vertex& vertex : mesh->vertices) {
    const auto moved = [&](int i) { return TransformPoint(skin.at(vertex.bones[i]), vertex.position); };
    bounds.Include(Mix(moved(0), moved(1), vertex.secondWeight));
  }
  return bounds;
}

Bounds ShownBounds(Node& root) {
  Bounds bounds;
  for (const MeshRenderer* rigid : root.GetAllInTree<MeshRenderer>(Search::Active)) {
    // The search covers active nodes, but a component on one may itself be switched off.
    if (rigid->IsEnabled()) bounds.Include(rigid->WorldBounds());
  }
  for (const SkinnedMeshRenderer* skinned : root.GetAllInTree<SkinnedMeshRenderer>(Search::Active)) {
    if (skinned->IsEnabled()) bounds.Include(skinned->WorldBounds());
  }
  return bounds;
}

}  // namespace engine
