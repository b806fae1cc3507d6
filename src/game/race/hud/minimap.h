// The live minimap. No camera draws it: the course's centre line is painted into a picture once, and each racer has a
// marker that moves over it.
#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "game/tables/enums.h"

namespace game {

// The view from above that fits a whole course into a box, with the goal straight above the start.
class MinimapCamera {
 public:
  MinimapCamera() = default;
  MinimapCamera(const std::vector<Vec3>& centerLine, Vec2 box);

  // From the middle of the box, y up.
  Vec2 ToMap(Vec3 point) const;

 private:
  Vec3 ahead = kForward;
  Vec2 middle{0};
  Vec2 scale{1};
};

// Keeps a marker over its racer; hidden without one.
class WorldFollow : public Component {
 public:
  explicit WorldFollow(PlayerNum racer) : playerNum(racer) {}

  void SetTarget(Node* racer, const MinimapCamera& map);
  void OnLateUpdate() override;

  PlayerNum playerNum;

 private:
  Handle<Node> target;
  MinimapCamera view;
};

// Goes on the node of a Picture, which has the markers as children.
class MinimapDataController : public Component {
 public:
  // Once the racers exist.
  void Init_Course();

  Color trailColor, edgeColor;
  Handle<Node> goalFlag;
};

}  // namespace game
