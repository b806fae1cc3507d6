// How each rider's tasks are staged: where the rider walks, what is hidden and attached, and what is seen and heard.
// CharacterBase carries it out; the houses are furnished and the figures' state machines are built to match.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/effect_mgr.h"
#include "game/tables/animation_keys.h"
#include "game/tables/enums.h"
#include "game/tables/home_keys.h"

namespace game {

struct TaskProp {
  KEY_OBJECT_LIST source;
  KEY_LIST name;
};

enum class EffectAnchor { Rider, Dummy, Head, HandL, HandR };

struct TaskEffect {
  EffectMgr::EFFECT_TYPE type;
  EffectAnchor anchor = EffectAnchor::Rider;
};

struct TaskStaging {
  KEY_ANIM_LIST anim;
  HOME_ROOM room;
  // The rider walks to the one and is then placed on the other.
  KEY_POSITION_LIST walkTarget, spot;
  // The names of the furniture that the props stand in for.
  std::vector<std::string_view> hidden;
  std::vector<TaskProp> props;
  std::vector<TaskEffect> effects;
  std::string_view sound;
};

// A way round the furniture from one task to the next. KEY_HOME_IDLE in `previous` is the room's start point.
struct Detour {
  std::vector<KEY_ANIM_LIST> previous, next;
  KEY_POSITION_LIST via;
  std::optional<KEY_POSITION_LIST> firstPlacedAt;
};

struct Choreography {
  // Null for an animation that is not one of the rider's tasks.
  const TaskStaging* Find_Task(KEY_ANIM_LIST anim) const;
  const Detour* Find_Detour(KEY_ANIM_LIST previous, KEY_ANIM_LIST next) const;
  bool Check_InPlace(KEY_ANIM_LIST previous, KEY_ANIM_LIST next) const;
  // The state that a task's trigger leads to. All riders share the gym's triggers, but not its states.
  std::string Get_StateName(const TaskStaging& task) const;
  // The five part models worn in a room of the house.
  std::vector<std::string> Get_Costume(HOME_ROOM room) const;

  // "st", "ma" or "de": what the names of the rider's parts, props and states start with.
  std::string_view code;
  std::vector<TaskStaging> tasks;
  // Pairs of tasks that follow each other, either way round, without a walk.
  std::vector<std::pair<KEY_ANIM_LIST, KEY_ANIM_LIST>> inPlace;
  // The first that fits is taken.
  std::vector<Detour> detours;
  // Whether a walk starts where the last one ended, and not on the spot of the task.
  bool stepsBackBeforeWalking = false;
  bool wearsHatAtWork = false;
  EffectMgr::EFFECT_TYPE restCompleteEffect = EffectMgr::HOME_SCENE_COMPLETE_HOME;
};

const Choreography& RudozChoreography();
const Choreography& MarieChoreography();
const Choreography& DevitoChoreography();

// Where the walk to the storage, the shop or the car ends; nothing for any other animation.
std::optional<KEY_POSITION_LIST> Get_StreetTarget(KEY_ANIM_LIST anim);

}  // namespace game
