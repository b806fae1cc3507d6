/*
 * Puts a boss on show: a rider on foot whose state machine answers to flags, and the plinth to
 * stand on.
 */
#include "content/screens/boss_figure.h"

#include "content/models/kit/solids.h"
#include "content/models/rider_model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace content {

Animator& AddBossFigure(Node& node, int bodyId) {
  constexpr int kBosses = 10;
  StateMachine machine;
  AnimationState& waiting = machine.Add("Waiting", "boss_waiting");
  for (int boss = 1; boss <= kBosses; ++boss) {
    const std::string key = std::to_string(boss);
    // Flag, state and clip share the number: setting "3" leads from Waiting to boss_taunt_3, and
    // clearing it leads back.
    waiting.To(key).If(key).Fade(0.25f);
    machine.Add(key, "boss_taunt_" + key).To("Waiting").IfNot(key).Fade(0.3f);
  }
  return AddRider(node, bodyId, Mount::Foot, std::move(machine));
}

void AddBossPlinth(Node& node, Color top, Color side) {
  Shape plinth = Lathe({{0.66f, -0.7f}, {0.66f, -0.1f}, {0.7f, -0.1f}, {0.7f, -0.04f}, {0.64f, 0}}, 12);
  node.Add<MeshRenderer>(plinth.Paint(top).PaintRings(0, 0, side).ToMesh());
}

}  // namespace content
