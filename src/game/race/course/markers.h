// The components of the things along a course that racers ride through. Each sits on a node with a trigger collider;
// race_layers.h has their layers and tags.
#pragma once

#include "engine/physics/collider.h"

namespace game {

class GoalIn : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override;
};

// A marker carries its number in its name and in the y of its scale.
class RankMarkerObj : public Component {
 public:
  void InitRankMarker(int number);
  static int Get_Number(const Node& marker);
};

// Numbers the markers among its children from 1, in their order.
class RankMarkerList : public Component {
 public:
  void OnStart() override;
};

// On a save point: a racer that respawns there takes this node's position and rotation.
class GizmoObject : public Component {};

}  // namespace game
