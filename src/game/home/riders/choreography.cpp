/*
 * Answers questions about a rider's tables by linear search and derives state names and costume
 * paths from the rider's code. Nothing here changes a table, so the pointers returned stay good as
 * long as the table does.
 */
#include "game/home/riders/choreography.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {
namespace {

bool Lists(const std::vector<KEY_ANIM_LIST>& list, KEY_ANIM_LIST anim) {
  return std::find(list.begin(), list.end(), anim) != list.end();
}

}  // namespace

const TaskStaging* Choreography::Find_Task(KEY_ANIM_LIST anim) const {
  for (const TaskStaging& task : tasks) {
    if (task.anim == anim) return &task;
  }
  return nullptr;
}

// Rows are matched one way only: a way back needs its own row. Null means a direct walk.
const Detour* Choreography::Find_Detour(KEY_ANIM_LIST previous, KEY_ANIM_LIST next) const {
  for (const Detour& detour : detours) {
    if (Lists(detour.previous, previous) && Lists(detour.next, next)) return &detour;
  }
  return nullptr;
}

// Only listed pairs count, so a task followed by itself is not in place.
bool Choreography::Check_InPlace(KEY_ANIM_LIST previous, KEY_ANIM_LIST next) const {
  return std::any_of(inPlace.begin(), inPlace.end(), [&](const auto& pair) {
    return pair == std::pair(previous, next) || pair == std::pair(next, previous);
  });
}

std::string Choreography::Get_StateName(const TaskStaging& task) const {
  std::string name = KeyEnum::GetKeyValue(task.anim);
  if (task.room != HOME_ROOM::GYM_ROOM) return name;
  // With code "st", a gym key value "Abc" becomes "st_abc"; elsewhere the value is used unchanged.
  for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
  return fmt::format("{}_{}", code, name);
}

std::vector<std::string> Choreography::Get_Costume(HOME_ROOM room) const {
  constexpr int kHomeWear = 2, kWorkWear = 3, kGymWear = 4;
  // The bare head and hands belong to the gym's set.
  constexpr int kBare = kGymWear;
  // Rooms other than home and office fall through to gym wear. For "de" at the office with the hat
  // this gives 03 for a, b, c and f, but 04 for d.
  const int wear = room == HOME_ROOM::HOME_ROOM ? kHomeWear : room == HOME_ROOM::OFFICE_ROOM ? kWorkWear : kGymWear;
  const auto part = [this](int set, char piece) {
    return fmt::format("FBXModels/AllModel/{}_{:02}_{}_001_setup", code, set, piece);
  };
  return {part(wearsHatAtWork && wear == kWorkWear ? kWorkWear : kBare, 'a'), part(wear, 'b'), part(wear, 'c'),
          part(kBare, 'd'), part(wear, 'f')};
}

std::optional<KEY_POSITION_LIST> Get_StreetTarget(KEY_ANIM_LIST anim) {
  switch (anim) {
    case KEY_ANIM_LIST::KEY_STREET_STORAGE: return KEY_POSITION_LIST::KEY_POS_STREET_MOVE_REINFOCE;
    case KEY_ANIM_LIST::KEY_STREET_BUY: return KEY_POSITION_LIST::KEY_POS_STREET_MOVE_SHOP;
    case KEY_ANIM_LIST::KEY_STREET_CAR: return KEY_POSITION_LIST::KEY_POS_STREET_MOVE_CAR;
    default: return std::nullopt;
  }
}

}  // namespace game
