/*
 * Lets a rider use a room that has no furniture of its own. It supplies the anchors and nodes that
 * the choreography names, empty props where no template exists, and another clip where one is
 * absent.
 */
#include "content/houses/shared/unfurnished.h"

#include "content/houses/kit/furniture.h"
#include "content/houses/kit/prop.h"
#include "engine/scene/templates.h"
#include "game/home/riders/characters.h"

namespace content {

void LeaveUnfurnished(Room& room, const Choreography& rider) {
  room.Put(RoundRug(1.6f, Rgb(0xF4E3B0), Rgb(0xE8862B)), {0, 2.3f});
  room.Put(LeafyPlant(1.4f, kTerracotta), OnWall(Wall::Back, 1.8f, 0.5f));
  float x = -2.5f;
  for (const TaskStaging& task : rider.tasks) {
    if (task.room != room.kind) continue;
    for (const auto anchor : {task.walkTarget, task.spot}) room.Anchor(anchor, {x, 2.6f});
    // Each task of this room gets its own point one unit further right, at -2.5, -1.5 and so on.
    x += 1;
    for (const std::string_view name : task.hidden) room.AddNode(std::string(name), {});
    if (task.anim == KEY_ANIM_LIST::KEY_MA_HOME_CAT_PLAY) room.AddNode(MarieCharacter::kCatSleepEffect, {});
  }
  for (const Detour& detour : rider.detours) {
    if (rider.Find_Task(detour.next[0])->room != room.kind) continue;
    for (const auto anchor : {detour.via, detour.firstPlacedAt.value_or(detour.via)}) room.Anchor(anchor, {0, 1.6f});
  }
}

void RegisterMissingProps(const Choreography& rider) {
  for (const TaskStaging& task : rider.tasks) {
    for (const TaskProp& prop : task.props) {
      // The check keeps finished props from being replaced, so this must run after the house has
      // registered its own.
      if (!HasTemplate(KeyEnum::GetKeyValue(prop.source))) RegisterProp(prop.source, [] { return Prop(); });
    }
  }
}

std::string ClipOrStandIn(const std::string& clip) {
  if (HasClip(clip)) return clip;
  // Swaps the first two characters, so "ab_idle" becomes "st_idle". A name shorter than two would
  // make substr throw.
  const std::string rudozs = "st" + clip.substr(2);
  return HasClip(rudozs) ? rudozs : "home_standby_001";
}

}  // namespace content
