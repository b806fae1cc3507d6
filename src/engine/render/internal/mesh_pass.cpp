/*
 * Turns the meshes of one view into draw calls. Collect drops what the view cannot see and splits
 * the rest by material into three lists, which the public draw methods sort and pass item by item
 * to Draw. Both DrawShadowMap and DrawOpaque refill those lists, so the shadow map has to come
 * first, and DrawBlended and DrawNearestOnly work on what DrawOpaque left behind. The matrix set
 * while drawing the shadow map is read again when surfaces look up their shadow.
 */
#include "engine/render/internal/mesh_pass.h"

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Surfaces look up their shadow this many texels above themselves, or they would shade themselves.
constexpr float kShadowLift = 1.5f;

// A negative triple product means that the axes have changed handedness. A scale of (-1, 1, 1)
// gives -1, while flipping two axes gives a positive result and needs no change of winding.
bool IsMirrored(const Mat4& m) { return Dot(Cross(Vec3(m[0]), Vec3(m[1])), Vec3(m[2])) < 0; }

}  // namespace

void MeshPass::WarmUp() {
  for (const MeshRenderer* renderer : MeshRenderer::AllShown()) {
    if (renderer->GetMesh()) cache.Get(*renderer);
  }
  cache.RefreshSkins();
  // The plus signs turn the enum values into ints, as the braced list needs one type. Other
  // combinations are built when they are first drawn.
  for (const int features : {0, +MeshShader::kSkinned, +MeshShader::kTextured}) Shader(features);
}

void MeshPass::Collect(const View& view, const Frustum& frustum, bool castersOnly) {
  opaque.clear();
  blended.clear();
  nearestOnly.clear();
  const auto isVisible = [&](const Node& node, const Bounds& bounds, const Material& material) {
    // Materials with full fog are dropped once they lie past the fog's end. Those with less would
    // still show there, so they skip the distance test, but they cast no shadow.
    return frustum.Touches(bounds) && view.camera.Sees(node) &&
           (material.fog < 1 ? !castersOnly : view.DistanceTo(bounds) < view.lighting.fogEnd);
  };
  const auto add = [&](Item item, const Bounds& bounds) {
    auto& list = item.material->blend == Blend::Opaque ? opaque : item.material->nearestOnly ? nearestOnly : blended;
    item.distance = Distance(view.eye, bounds.Center());
    // Backdrops surround the camera, so their middle says nothing about how far away they are.
    if (item.material->fog < 1) item.distance += Length(bounds.Size());
    // std::sort may swap equal items, so the position in the list settles ties the same way each
    // time.
    item.order = list.size();
    list.push_back(item);
  };

  for (const MeshRenderer* renderer : MeshRenderer::AllShown()) {
    const Bounds& bounds = renderer->WorldBounds();
    if ((castersOnly && !renderer->castsShadow) || !isVisible(renderer->GetNode(), bounds, renderer->material))
      continue;
    const float distance = view.DistanceTo(bounds) / view.reach;
    // The upper end is left out, so that of two meshes meeting at 0.4 exactly one shows at 0.4.
    if (distance < renderer->minDistance || distance >= renderer->maxDistance) continue;
    add({&cache.Get(*renderer), &renderer->material, &renderer->GetNode().WorldMatrix(), nullptr,
         renderer->drawnRanges},
        bounds);
  }
  for (const auto& skin : cache.Skins()) {
    if (!isVisible(skin->GetNode(), skin->worldBounds, skin->material)) continue;
    add({&skin->GetMesh(), &skin->material, nullptr, skin.get()}, skin->worldBounds);
  }
}

void MeshPass::DrawShadowMap(const View& view) {
  if (!shadowMap) shadowMap.emplace();
  shadowMap->Begin(view);
  // Begin has to run first, as it sets the matrix that this frustum is made from.
  Collect(view, Frustum(shadowMap->worldToShadow), /*castersOnly=*/true);
  for (const Item& item : opaque) Draw(view, item, MeshShader::kCaster);
  shadowMap->End();
}

void MeshPass::DrawOpaque(const View& view) {
  Collect(view, view.frustum, /*castersOnly=*/false);
  // Nearest first, so that the depth test can reject hidden pixels before they are shaded.
  std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
    return std::pair(a.distance, a.order) < std::pair(b.distance, b.order);
  });
  for (const Item& item : opaque) Draw(view, item, view.hasRealShadows ? MeshShader::kShadowed : 0);
}

void MeshPass::DrawBlended(const View& view) {
  std::sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) {
    return std::pair(-a.distance, a.order) < std::pair(-b.distance, b.order);
  });
  for (const Item& item : blended) Draw(view, item, 0);
}

// Each is drawn into the depth first, so that only its nearest surface takes colour.
void MeshPass::DrawNearestOnly(const View& view) {
  std::sort(nearestOnly.begin(), nearestOnly.end(), [](const Item& a, const Item& b) {
    return std::pair(-a.distance, a.order) < std::pair(-b.distance, b.order);
  });
  for (const Item& item : nearestOnly) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    Draw(view, item, 0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    // The same variant runs twice, so that the second depths equal those just written.
    Draw(view, item, 0);
  }
}

void MeshPass::Draw(const View& view, const Item& item, int features) {
  const Material& material = *item.material;
  const bool isCaster = features & MeshShader::kCaster;
  if (item.skin) features |= MeshShader::kSkinned;
  if (material.texture && !isCaster) {
    features |= MeshShader::kTextured;
    material.texture->Bind();
  }
  const MeshShader& shader = Shader(features);
  shader.program.Use();
  // Bones carry vertices straight into the world, so a skinned item has no model matrix.
  if (item.skin) {
    item.skin->BindBones();
  } else {
    glUniformMatrix4fv(shader.model, 1, GL_FALSE, &(*item.place)[0].x);
  }
  if (features & (MeshShader::kCaster | MeshShader::kShadowed)) {
    // Both bits need the shadow map to exist, so DrawShadowMap must have run before any view with
    // hasRealShadows.
    glUniformMatrix4fv(shader.worldToShadow, 1, GL_FALSE, &shadowMap->worldToShadow[0].x);
  }
  if (!isCaster) SetLook(view, material, shader);

  const bool mirrored = IsMirrored(item.skin ? item.skin->GetNode().WorldMatrix() : *item.place);
  // A mirrored mesh and an upside-down view each reverse the winding, and together they cancel
  // out. The shadow map is not drawn upside down, so only mirroring counts for casters.
  glFrontFace(mirrored != (view.upsideDown && !isCaster) ? GL_CCW : GL_CW);
  SetCapability(GL_CULL_FACE, !material.twoSided);
  if (item.ranges.empty()) {
    item.mesh->Draw();
    view.Count(item.mesh->source->TriangleCount());
  }
  for (const IndexRange range : item.ranges) {
    if (range.count == 0) continue;
    item.mesh->Draw(range);
    view.Count(range.count / 3);
  }
}

void MeshPass::SetLook(const View& view, const Material& material, const MeshShader& shader) const {
  const Lighting& light = view.lighting;
  // The order and the count must match look[6] in the vertex shader, which reads these by index.
  const Vec4 look[] = {
      ToVec4(material.color),
      ToVec4(light.litTone * material.litColor),
      ToVec4(light.shadowTone * material.shadowColor),
      ToVec4((light.rimTone * material.litColor).Shaded(light.rimTone.a * material.rim)),
      Vec4(material.fog, material.unlit, material.decal, material.twoSided),
      Vec4(material.blend == Blend::Opaque, material.blend == Blend::Additive,
           shadowMap ? shadowMap->texelSize * kShadowLift : 0, 0),
  };
  glUniform4fv(shader.look, std::size(look), &look[0].x);
}

const MeshShader& MeshPass::Shader(int features) {
  auto& shader = shaders[features];
  return shader ? *shader : shader.emplace(features);
}

}  // namespace engine
