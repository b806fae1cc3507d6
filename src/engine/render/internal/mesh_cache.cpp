/*
 * Packs meshes into vertex buffers for drawing, by two routes. Plain renderers go through
 * MeshCache::Get, which finds or makes an upload for their mesh and palette; the renderers own it,
 * and the cache holds weak pointers. RefreshSkins gathers the skinned ones into SkinGroups, each
 * merged into one GpuMesh whose vertices refer to joints. Pose then updates the joint matrices and
 * world bounds, so RefreshSkins must run before Skins is read for a picture.
 */
#include "engine/render/internal/mesh_cache.h"

#include <glm/matrix.hpp>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The fields must agree with the SetAttribute calls in the GpuMesh constructor, in type and count.
struct GpuVertex {
  Vec3 position;
  std::array<std::int8_t, 4> normalAndGlow;
  std::uint32_t color;
  Vec2 uv;
  std::array<std::uint8_t, 4> bonesAndWeight;
};

Color PaintedColor(const Vertex& vertex, const Palette& palette) {
  // The modulo wraps slots past the end of the palette instead of reading beyond it.
  return vertex.color * palette[vertex.slot % kPaletteSlots];
}

GpuVertex Pack(const Vertex& vertex, const Palette& palette) {
  // Scaled by 127 so that -1 to 1 fits a signed byte. Glow travels as the fourth part and is cut
  // off at 1.
  const glm::ivec4 normal(glm::round(glm::clamp(Vec4(vertex.normal, vertex.glow), -1.0f, 1.0f) * 127.0f));
  const auto byte = [](int value) { return static_cast<std::int8_t>(value); };
  // Adding 0.5 rounds to nearest: a weight of 0.5 becomes 128. Bone numbers share this attribute
  // and are scaled too, so bone 5 reaches the shader as 5/255.
  const auto weight = static_cast<std::uint8_t>(Clamp01(vertex.secondWeight) * 255 + 0.5f);
  return {vertex.position,
          {byte(normal.x), byte(normal.y), byte(normal.z), byte(normal.w)},
          PaintedColor(vertex, palette).Packed(),
          vertex.uv,
          {vertex.bones[0], vertex.bones[1], weight, 0}};
}

// Colours need not match for parts to be merged, since MergePart paints them into the vertices.
Material WithoutColors(Material material) {
  material.color = kWhite;
  material.palette = {};
  return material;
}

bool DrawTogether(const SkinnedMeshRenderer& a, const SkinnedMeshRenderer& b) {
  const Node &first = a.GetNode(), &second = b.GetNode();
  // A renderer always goes with itself, even without a parent. RefreshSkins needs this to take at
  // least one renderer out in each round.
  return &a == &b || (first.Parent() && first.Parent() == second.Parent() && first.layer == second.layer &&
                      WithoutColors(a.material) == WithoutColors(b.material));
}

}  // namespace

GpuMesh::GpuMesh(Mesh mesh, const Palette& palette) : source(std::move(mesh)), palette(palette) {
  std::vector<GpuVertex> packed;
  packed.reserve(source->vertices.size());
  for (const Vertex& vertex : source->vertices) packed.push_back(Pack(vertex, palette));
  // Bound first, because the vertex array records the index buffer and the attributes set below.
  glBindVertexArray(layout);
  FillBuffer<GpuVertex>(GL_ARRAY_BUFFER, vertices, packed, GL_STATIC_DRAW);
  FillBuffer<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, source->indices, GL_STATIC_DRAW);
  SetAttribute(0, 3, GL_FLOAT, sizeof(GpuVertex), offsetof(GpuVertex, position));
  SetAttribute(1, 4, GL_BYTE, sizeof(GpuVertex), offsetof(GpuVertex, normalAndGlow));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(GpuVertex), offsetof(GpuVertex, color));
  SetAttribute(3, 2, GL_FLOAT, sizeof(GpuVertex), offsetof(GpuVertex, uv));
  SetAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(GpuVertex), offsetof(GpuVertex, bonesAndWeight));
}

void GpuMesh::Draw() const { Draw({0, static_cast<std::uint32_t>(source->indices.size())}); }

void GpuMesh::Draw(IndexRange range) const {
  glBindVertexArray(layout);
  glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(std::uintptr_t{range.first} * sizeof(std::uint32_t)));
}

SkinGroup::SkinGroup(Renderers renderers) : material(WithoutColors(renderers.front()->material)) {
  MeshData data;
  for (const SkinnedMeshRenderer* renderer : renderers) {
    // A snapshot of what was merged, for Shows to compare with later.
    parts.push_back({renderer, renderer->mesh, renderer->material, renderer->bones});
    MergePart(*renderer, data);
  }
  // Gets a default palette, as the parts' own palettes are already in the vertex colours.
  merged = std::make_unique<GpuMesh>(ShareMesh(std::move(data)), Palette{});
  glBindBuffer(GL_UNIFORM_BUFFER, boneBuffer);
  // Room for the most joints at three rows each, 256 * 3 * 16 = 12288 bytes, so that Pose only has
  // to overwrite the front.
  glBufferData(GL_UNIFORM_BUFFER, kMostBones * 3 * sizeof(Vec4), nullptr, GL_DYNAMIC_DRAW);
}

void SkinGroup::MergePart(const SkinnedMeshRenderer& renderer, MeshData& into) {
  const MeshData& mesh = *renderer.mesh;
  std::array<int, 256> jointOfBone;
  jointOfBone.fill(-1);
  // Finds the joint for a bone number once and remembers it. A number without a bone or a rest
  // pose rides rigidly on the renderer's own node.
  const auto jointOf = [&](std::size_t bone) {
    if (jointOfBone[bone] < 0) {
      const bool bound = bone < std::min(renderer.bones.size(), mesh.bones.size()) && renderer.bones[bone];
      jointOfBone[bone] = bound ? UseJoint(*renderer.bones[bone], Inverse(mesh.bones[bone].restPose))
                                : UseJoint(renderer.GetNode(), Mat4(1));
    }
    return jointOfBone[bone];
  };

  // Runs before the vertices are added, while the size is still the offset of this part: after 100
  // merged vertices, index 5 becomes 105.
  for (const std::uint32_t index : mesh.indices) into.indices.push_back(into.vertices.size() + index);
  for (Vertex vertex : mesh.vertices) {
    vertex.color = PaintedColor(vertex, renderer.material.palette) * renderer.material.color;
    // An unused second bone would otherwise take up a joint and stretch its reach.
    if (vertex.secondWeight == 0) vertex.bones[1] = vertex.bones[0];
    for (std::uint8_t& bone : vertex.bones) {
      bone = jointOf(bone);
      joints[bone].reach.Include(TransformPoint(joints[bone].meshToBone, vertex.position));
    }
    into.vertices.push_back(vertex);
  }
}

std::uint8_t SkinGroup::UseJoint(const Node& node, const Mat4& meshToBone) {
  for (std::size_t i = 0; i < joints.size(); ++i) {
    // Parts that hang on the same bone with the same rest pose share one joint.
    if (joints[i].node.Get() == &node && joints[i].meshToBone == meshToBone) return i;
  }
  // A joint number has to fit a byte and the bone buffer. Beyond the limit, vertices follow joint
  // 0.
  if (joints.size() == kMostBones) {
    LogError("too many bones in one model at \"{}\"", node.Path());
    return 0;
  }
  joints.push_back({node, meshToBone});
  return joints.size() - 1;
}

// Order counts as well as content. A joint whose node is gone also makes the group unfit, as Pose
// follows these handles unchecked.
bool SkinGroup::Shows(Renderers renderers) const {
  const auto isUnchanged = [](const Part& part, const SkinnedMeshRenderer* renderer) {
    return part.renderer.Get() == renderer && part.mesh == renderer->mesh && part.material == renderer->material &&
           part.bones == renderer->bones;
  };
  return std::equal(parts.begin(), parts.end(), renderers.begin(), renderers.end(), isUnchanged) &&
         std::all_of(joints.begin(), joints.end(), [](const Joint& joint) { return joint.node.Get(); });
}

// False as soon as one part no longer exists or is shown, so such a group is not kept in reserve.
bool SkinGroup::IsAsleep() const {
  return std::all_of(parts.begin(), parts.end(),
                     [](const Part& part) { return part.renderer && !part.renderer->IsShown(); });
}

void SkinGroup::Pose() {
  static std::array<Vec4, kMostBones * 3> rows;
  worldBounds = {};
  for (std::size_t i = 0; i < joints.size(); ++i) {
    const Mat4& place = joints[i].node->WorldMatrix();
    // Transposed, the matrix yields its rows by index. The fourth row of an affine matrix is 0 0 0
    // 1 and is left out.
    const Mat4 skin = glm::transpose(place * joints[i].meshToBone);
    for (int row = 0; row < 3; ++row) rows[3 * i + row] = skin[row];
    // The reach is in bone space, so it takes the bone's place alone, without meshToBone.
    worldBounds.Include(joints[i].reach.Transformed(place));
  }
  glBindBuffer(GL_UNIFORM_BUFFER, boneBuffer);
  glBufferSubData(GL_UNIFORM_BUFFER, 0, joints.size() * 3 * sizeof(Vec4), rows.data());
}

const GpuMesh& MeshCache::Get(const MeshRenderer& renderer) {
  const Palette& palette = renderer.material.palette;
  // A reference, so each assignment below also gives the renderer its share of the upload.
  std::shared_ptr<GpuMesh>& uploaded = renderer.uploaded;
  if (uploaded && uploaded->palette == palette) return *uploaded;

  for (auto [entry, end] = uploads.equal_range(renderer.mesh.get()); entry != end; ++entry) {
    // An expired entry locks to null and is passed over, even if a new mesh has come to lie at the
    // old address.
    uploaded = entry->second.lock();
    if (uploaded && uploaded->palette == palette) return *uploaded;
  }
  // Sweeping at about double the surviving count keeps the cost per upload low: with 100 left, the
  // next sweep comes at 264 entries.
  if (uploads.size() >= sweepAtSize) {
    std::erase_if(uploads, [](const auto& entry) { return entry.second.expired(); });
    sweepAtSize = 2 * uploads.size() + 64;
  }
  uploaded = std::make_shared<GpuMesh>(renderer.mesh, palette);
  uploads.emplace(renderer.mesh.get(), uploaded);
  return *uploaded;
}

void MeshCache::RefreshSkins() {
  ungrouped.clear();
  for (const SkinnedMeshRenderer* renderer : SkinnedMeshRenderer::AllShown()) {
    if (renderer->mesh) ungrouped.push_back(renderer);
  }
  // The groups still in use gather at the front.
  std::size_t used = 0;
  for (; !ungrouped.empty(); ++used) {
    group.clear();
    // The first renderer is captured by value, because erase_if shifts the elements while it runs.
    std::erase_if(ungrouped, [this, first = ungrouped.front()](const SkinnedMeshRenderer* renderer) {
      const bool joins = DrawTogether(*first, *renderer);
      if (joins) group.push_back(renderer);
      return joins;
    });
    // Groups before `used` are already taken. With A, B, C kept and C, A wanted, the swaps give C,
    // B, A and then C, A, B.
    auto found = std::find_if(skins.begin() + used, skins.end(), [&](const auto& skin) { return skin->Shows(group); });
    if (found == skins.end()) found = skins.insert(skins.end(), std::make_unique<SkinGroup>(group));
    std::swap(*found, skins[used]);
    skins[used]->Pose();
  }
  shownSkins = used;
  // Of the groups not used now, only sleeping ones stay. The rest lost a part, or have parts shown
  // in another group.
  skins.erase(std::remove_if(skins.begin() + used, skins.end(), [](const auto& skin) { return !skin->IsAsleep(); }),
              skins.end());
}

}  // namespace engine
