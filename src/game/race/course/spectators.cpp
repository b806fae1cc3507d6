/*
 * Makes spectators idle and cheer after random delays. A cheer point that a rider's goal collider
 * enters starts one routine for each listed spectator, which waits and then calls that spectator's
 * own animation method.
 */
#include "game/race/course/spectators.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace game {
namespace {

constexpr float kShortestDelay = 0.5f, kLongestDelay = 1;

// Apart from the game's generator, so that the size of a crowd cannot change a race.
struct SpectatorRandom : Random {};

float DrawDelay() { return RunWide<SpectatorRandom>().Range(kShortestDelay, kLongestDelay); }
// Returns the root itself, not a copy, so that two results can be compared by address.
const Node& RootOf(const Node& node) { return node.Parent() ? RootOf(*node.Parent()) : node; }

}  // namespace

Routine NPC::DelayIdleAnimation(Handle<NPC> npc) {
  co_yield Seconds(DrawDelay());
  if (npc) npc->PlayIdleAni();
}

Routine NPC::DelayCheerAnimation(Handle<NPC> npc) {
  co_yield Seconds(DrawDelay());
  if (npc) npc->PlayCheerAni();
}

void NPC::Play(const std::string& state) { GetNode().Get<Animator>()->CrossFade(state); }

void NPCCheerPoint::OnStart() { GetNode().SetActive(false); }

void NPCCheerPoint::OnTriggerEnter(Collider& other) {
  const Node& node = other.GetNode();
  // A collider from the trigger's own tree does not count.
  if (&RootOf(node) == &RootOf(GetNode()) || node.name.find("GoalColliderRider") == std::string::npos) return;
  for (const Handle<NPC>& npc : cheerNpcList) StartRoutine(NPC::DelayCheerAnimation(npc));
}

}  // namespace game
