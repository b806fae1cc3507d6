/*
 * Builds the variants of one shader from a single pair of sources, with each feature bit turned
 * into a define of 0 or 1. The vertex stage works out the whole colour where it can. It hands over
 * haze and sunlight separately only when the fragment stage still has to apply a picture or a
 * shadow to the rest.
 */
#include "engine/render/internal/mesh_shader.h"

#include "engine/render/internal/mesh_cache.h"
#include "engine/render/internal/view.h"

namespace engine {
namespace {

// Each bone takes three rows, so 768 rows hold 256 bones. An index arrives as a share of 255: bone
// 5 comes as 5/255, is rounded back to 5 and starts at row 15. Decals are pulled towards the eye
// by 0.02 plus 0.002 for each unit of distance, which makes 0.04 at 10. Colour leaves already
// multiplied by alpha, and additive materials set only the cover to 0.
constexpr char kVertexSource[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec4 bonesAndWeight;
uniform mat4 model, worldToShadow;
uniform vec4 look[6];
#if SKINNED
layout(std140) uniform Bones { vec4 boneRows[768]; };
#endif
#if !CASTER
out vec4 shaded;
#endif
#if TEXTURED
out vec2 texel;
out vec3 haze;
#endif
#if SHADOWED
out vec3 sunlight, shadowPoint;
#endif

void main() {
#if SKINNED
  ivec2 row = ivec2(bonesAndWeight.xy * 255.0 + 0.5) * 3;
  mat3x4 skin = mat3x4(mix(boneRows[row.x], boneRows[row.y], bonesAndWeight.z),
                       mix(boneRows[row.x + 1], boneRows[row.y + 1], bonesAndWeight.z),
                       mix(boneRows[row.x + 2], boneRows[row.y + 2], bonesAndWeight.z));
  vec3 world = vec4(position, 1.0) * skin;
  vec3 normal = vec4(normalAndGlow.xyz, 0.0) * skin;
#else
  vec3 world = (model * vec4(position, 1.0)).xyz;
  vec3 normal = mat3(model) * normalAndGlow.xyz;
#endif

#if CASTER
  gl_Position = worldToShadow * vec4(world, 1.0);
#else
  vec3 sight = world - eye.xyz;
  float distance = length(sight);
  sight /= distance;
  gl_Position = viewProjection * vec4(world - sight * look[4].z * (0.02 + 0.002 * distance), 1.0);

  normal = normalize(normal);
  float facing = -dot(normal, sight);
  if (facing * look[4].w < 0.0) normal = -normal;
  vec4 base = color * look[0];
  float glow = max(normalAndGlow.w, look[4].y);
  float sunward = dot(normal, sun.xyz);

  // A quick step from shade to sun, with enough slope left on either side to tell facets apart.
  vec3 shadeTone = look[2].rgb * (0.98 + 0.10 * normal.y + 0.10 * min(sunward, 0.0));
  float sunShare = smoothstep(-0.05, 0.2, sunward) * (0.55 + 0.5 * sunward);
  // Level ground is always seen edge-on, and gets no rim.
  float edge = 1.0 - abs(facing);
  float rim = edge * edge * edge * (1.0 - normal.y * normal.y);
  vec3 inShade = mix(base.rgb * shadeTone + look[3].rgb * rim * (0.4 + base.rgb), base.rgb, glow);
  vec3 fromSun = base.rgb * (look[1].rgb - shadeTone) * sunShare * (1.0 - glow);

  float alpha = max(base.a, look[5].x);
  float fog = FogAt(distance) * look[4].x;
  float clear = (1.0 - fog) * alpha;
  float cover = alpha * (1.0 - look[5].y);
  shaded = vec4(inShade * clear, cover);
#if TEXTURED
  texel = uv;
  haze = SkyColor(sight) * fog * cover;
#else
  shaded.rgb += SkyColor(sight) * fog * cover;
#endif
#if SHADOWED
  sunlight = fromSun * clear;
  shadowPoint = (worldToShadow * vec4(world + normal * look[5].z, 1.0)).xyz;
#else
  shaded.rgb += fromSun * clear;
#endif
#endif
}
)";

// Shadows fade out over the last fifth of the map, so that its border does not show: at 0.9 a
// fully shadowed point gets half its sunlight. Haze is added after the picture, which would
// otherwise tint the fog, but is scaled by the picture's alpha so that its holes stay clear.
constexpr char kFragmentSource[] = R"(
#if CASTER
void main() {}
#else
in vec4 shaded;
out vec4 pixel;
#if TEXTURED
in vec2 texel;
in vec3 haze;
uniform sampler2D picture;
#endif
#if SHADOWED
in vec3 sunlight, shadowPoint;
uniform highp sampler2DShadow shadowMap;
#endif

void main() {
  pixel = shaded;
#if SHADOWED
  vec3 offCenter = abs(shadowPoint);
  float beyond = smoothstep(0.8, 1.0, max(offCenter.x, max(offCenter.y, offCenter.z)));
  pixel.rgb += sunlight * max(texture(shadowMap, shadowPoint * 0.5 + 0.5), beyond);
#endif
#if TEXTURED
  vec4 painted = texture(picture, texel);
  pixel = pixel * painted + vec4(haze * painted.a, 0.0);
#endif
}
#endif
)";

std::string Defines(int features) {
  // Zeros are written out too, because GLSL does not read an undefined name in #if as 0. Features
  // of 5 switch on SKINNED and SHADOWED.
  const auto define = [features](std::string name, int bit) {
    return "#define " + name + (features & bit ? " 1\n" : " 0\n");
  };
  return define("SKINNED", MeshShader::kSkinned) + define("TEXTURED", MeshShader::kTextured) +
         define("SHADOWED", MeshShader::kShadowed) + define("CASTER", MeshShader::kCaster);
}

}  // namespace

// Both stages get the same defines, or their inputs and outputs would not match. The program is
// declared before the uniform locations and so is ready when they are looked up.
MeshShader::MeshShader(int features)
    : program(Defines(features) + ViewBlock::kGlsl + kVertexSource, Defines(features) + kFragmentSource),
      model(program.Uniform("model")),
      look(program.Uniform("look")),
      worldToShadow(program.Uniform("worldToShadow")) {
  program.BindBlock("View", ViewBlock::kBinding);
  program.BindBlock("Bones", SkinGroup::kBonesBinding);
  // glUniform1i acts on the program in use. The value stays with the program, so setting it once
  // is enough.
  program.Use();
  glUniform1i(program.Uniform("shadowMap"), kShadowMapUnit);
}

}  // namespace engine
