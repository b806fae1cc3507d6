// The people beside the trail, and the triggers that make them cheer.
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "game/tables/spectator_keys.h"

namespace game {

// Sits beside the model's animator.
class NPC : public Component {
 public:
  virtual void PlayIdleAni() {}
  virtual void PlayCheerAni() {}
  // Each waits a moment of its own first, so that a crowd does not move in step.
  static Routine DelayIdleAnimation(Handle<NPC> npc);
  static Routine DelayCheerAnimation(Handle<NPC> npc);

 protected:
  void Play(const std::string& state);
};

// Stays in its machine's first state, whatever the cheer points say, until it is told to Cheer.
class NPC01 : public NPC {
 public:
  void Cheer() { Play(KeyEnum::GetKeyValue(cheerAni)); }

  Npc01_01_AnimList cheerAni{}, idleAni{};
};

template <class AnimList>
class ListedNPC : public NPC {
 public:
  void OnStart() override { StartRoutine(DelayIdleAnimation(this)); }
  void PlayIdleAni() override { Play(KeyEnum::GetKeyValue(idleAni)); }
  void PlayCheerAni() override { Play(KeyEnum::GetKeyValue(cheerAni)); }

  AnimList cheerAni{}, idleAni{};
};

using NPC02 = ListedNPC<Npc02_01_AnimList>;
using NPC03 = ListedNPC<Npc03_01_AnimList>;
using NPC04 = ListedNPC<Npc04_01_AnimList>;
using NPC05 = ListedNPC<Npc05_01_AnimList>;
using NPC06 = ListedNPC<Npc06_01_AnimList>;

// On a trigger. It switches itself off when it starts; the scene switches it on again.
class NPCCheerPoint : public Component, public ContactListener {
 public:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  std::vector<Handle<NPC>> cheerNpcList;
};

}  // namespace game
