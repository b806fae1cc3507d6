// What a course tells the race about itself. Every course scene has one.
#pragma once

#include <array>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace game {

class CourseMapInfo : public Component {
 public:
  struct StartPosition {
    Handle<Node> startPosition;
    bool haveRider = false;
  };

  static CourseMapInfo* Instance() { return InstanceSlot<CourseMapInfo>().Get(); }

  void OnCreate() override { InstanceSlot<CourseMapInfo>() = this; }

  // Opens the gate.
  void GameStart();
  // Both mark the slot as taken.
  Node& GetStartPosition(int index);
  // A free slot, or any when none is. Its index goes to GameStruct's focusWay, by which racers choose their lane.
  Node& GetRandomStartPosition();

  // The point of the centre line that many metres from its start; it goes on straight beyond both ends.
  Vec3 Get_TrailPoint(float distance) const;
  float Get_TrailLength() const;

  Signal<> onGameStart;
  std::array<StartPosition, 4> startPositions;
  // Its animator has the state "start_fance".
  Handle<Node> startFanceObj;
  // Switched off in the tutorial race.
  std::vector<Handle<Node>> tutoDisableJump;
  // World points on the trail's surface, a few metres apart, from the start to the goal. The fly-over follows them
  // and the minimap draws them.
  std::vector<Vec3> centerLine;
};

}  // namespace game
