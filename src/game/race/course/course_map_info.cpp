/*
 * Opens the start gate, hands out the start slots and turns distances along the centre line into
 * points. A random start picks a slot and then goes through GetStartPosition, so either way of
 * asking marks it as taken.
 */
#include "game/race/course/course_map_info.h"

#include "engine/animation/animator.h"
#include "game/common/effect_mgr.h"
#include "game/player/race_setup.h"

namespace game {
namespace {
constexpr int kSparkSeconds = 4;
}

void CourseMapInfo::GameStart() {
  onGameStart.Emit();
  // Listeners have been told by now, so a course without a gate still raises the signal.
  if (!startFanceObj) return;
  EffectMgr::GetInstance().FireEffectByDeadTime(EffectMgr::PLAYSCENE_START_SPARK, startFanceObj.Get(), kSparkSeconds);
  if (Animator* gate = startFanceObj->Get<Animator>()) gate->Play("start_fance");
}

Node& CourseMapInfo::GetStartPosition(int index) {
  StartPosition& slot = startPositions.at(index);
  slot.haveRider = true;
  return *slot.startPosition;
}

Node& CourseMapInfo::GetRandomStartPosition() {
  const int slotCount = static_cast<int>(startPositions.size());
  std::vector<int> freeSlots;
  for (int i = 0; i < slotCount; ++i) {
    if (!startPositions[i].haveRider) freeSlots.push_back(i);
  }
  const int index = freeSlots.empty() ? GameRandom().Range(0, slotCount) : GameRandom().Pick(freeSlots);
  GameStruct::Instance().focusWay = index;
  return GetStartPosition(index);
}

Vec3 CourseMapInfo::Get_TrailPoint(float distance) const {
  for (std::size_t i = 1; i < centerLine.size(); ++i) {
    const Vec3 leg = centerLine[i] - centerLine[i - 1];
    if (distance <= Length(leg) || i + 1 == centerLine.size()) return centerLine[i - 1] + Normalized(leg) * distance;
    // With legs of 3 and 4 metres, a distance of 5 leaves 2 here, and the point lies 2 metres
    // along the second leg.
    distance -= Length(leg);
  }
  // Reached with fewer than two centre-line points, which make no leg.
  const Node& start = *startPositions[0].startPosition;
  return start.Position() + start.Forward() * distance;
}

float CourseMapInfo::Get_TrailLength() const {
  float length = 0;
  for (std::size_t i = 1; i < centerLine.size(); ++i) length += Distance(centerLine[i - 1], centerLine[i]);
  return length;
}

}  // namespace game
