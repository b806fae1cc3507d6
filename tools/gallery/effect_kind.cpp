// Particle effects, on a patch of ground beside something that gives the scale.
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/catalog.h"
#include "engine/scene/templates.h"
#include "gallery/kind.h"
#include "gallery/studio.h"

namespace gallery {
namespace {

// A fixed box in the carrier's space. Framing it, and not the particles, keeps the scale equal
// between pictures.
const Bounds kStage{{-1.1f, 0, -1.5f}, {1.1f, 2.1f, 1}};

// A floor, and on it a post as tall as a person.
MeshData Stage(bool withPost) {
  MeshData mesh;
  mesh.AddQuad({-9, 0, -9}, {-9, 0, 9}, {9, 0, 9}, {9, 0, -9}, Rgb(0xA9825A));
  // Each pass adds one side, a quarter turn on from the last, for a post 0.16 m wide.
  for (int side = 0; withPost && side < 4; ++side) {
    const Quat turn = FromEuler({0, 90.0f * side, 0});
    const Vec3 left = turn * Vec3(-0.08f, 0, -0.08f), right = turn * Vec3(0.08f, 0, -0.08f);
    mesh.AddQuad(left, left + kUp * 1.75f, right + kUp * 1.75f, right, Rgb(0x3A4556));
  }
  return mesh;
}

void DrawEffect(const std::string& name, const Options& options, Sheet& sheet) {
  Node& carrier = CreateNode("Carrier");
  carrier.Add<MeshRenderer>(Stage(/*withPost=*/options.on.empty()));
  if (!options.on.empty()) Instantiate(options.on, &carrier);
  // A --focus name that is not found leaves the effect on the carrier itself.
  Node* anchor = options.focus.empty() ? nullptr : carrier.FindDescendant(options.focus);
  (anchor ? *anchor : carrier).AddChild("Effect").Add<ParticleSystem>(name);
  // Moves the carrier during the run's steps, so the effect is carried along as it plays: at
  // --speed 18, a step of 1/60 s covers 0.3 m.
  Run::Current().On(Phase::Input).Connect(carrier, [&] {
    carrier.SetPosition(carrier.Position() + kForward * options.speed * DeltaTime());
  });
  AtEachTime(name, options, {0.12f, 0.35f, 1.2f}, [&](const std::string& caption) {
    // The box is placed by the carrier's matrix at this moment, so the framing travels with it.
    AddViews(carrier, caption, options, sheet, kStage.Transformed(carrier.WorldMatrix()));
  });
}

const KindEntry kEffect({"effect", "a particle effect; see --speed and --on", Catalog<Effect>::Paths, DrawEffect});

}  // namespace
}  // namespace gallery
