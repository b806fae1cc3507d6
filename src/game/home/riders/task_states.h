// What happens when the states of a rider at home are entered and left: effects, sounds and the end of a task.
#pragma once

#include <array>

#include "engine/animation/state_machine.h"
#include "game/common/effect_mgr.h"
#include "game/tables/enums.h"

namespace game {

class RudozCharacter;

// What a task's state is tagged with: "Gym", "Office" or "Home".
const char* Get_RoomTag(HOME_ROOM room);

// On every task's state and on no other: leaving it ends the task, which pays its reward.
class AnimationStateManager : public StateBehaviour {
 public:
  void OnEnter(Animator& animator, const StateInfo& state) override;
  void OnExit(Animator& animator, const StateInfo& state) override;

  // The first glow of Rudoz's television, which no task stages. It takes the second slot.
  void RudozOnTv();
  // The clip of a finished exercise, for the states of Rudoz's gym.
  static void Progress_RudozAnimFinish(const StateInfo& state);

 private:
  static constexpr std::size_t kSlots = 3;

  // Puts out what the slot held.
  void To_FillSlot(std::size_t slot, EffectObj* effect);
  void To_ClearSlots(std::size_t count);

  // A task's effects fill them in order. Entering a state clears the first two; the third lasts until a state is
  // left.
  std::array<Handle<EffectObj>, kSlots> effectSlots;
  // Once a state of Rudoz's has been entered.
  Handle<RudozCharacter> rudozCharacter;
};

// On a task's finish state: the sparkle that tells what kind of reward it gave.
class TaskStateFinish : public StateBehaviour {
 public:
  explicit TaskStateFinish(HOME_ROOM room) : room(room) {}
  void OnEnter(Animator& animator, const StateInfo& state) override;

 private:
  HOME_ROOM room;
};

// The signed file is put away.
class RudozOfficeStateFinish : public TaskStateFinish {
 public:
  RudozOfficeStateFinish() : TaskStateFinish(HOME_ROOM::OFFICE_ROOM) {}
  void OnEnter(Animator& animator, const StateInfo& state) override;
};

class PedicureStateFinish : public TaskStateFinish {
 public:
  PedicureStateFinish() : TaskStateFinish(HOME_ROOM::HOME_ROOM) {}
  void OnExit(Animator& animator, const StateInfo& state) override;
};

// Footsteps.
class HomeMoveState : public StateBehaviour {
 public:
  void OnEnter(Animator& animator, const StateInfo& state) override;
  void OnExit(Animator& animator, const StateInfo& state) override;
};

}  // namespace game
