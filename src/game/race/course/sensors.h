// The three sensors that every racer carries. Each goes on a node with a collider or a body, at or below the racer's.
#pragma once

#include "engine/physics/collider.h"

namespace game {

// Tells the racer of each rank marker that it passes.
class RankMakerCenser : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override;
};

// Remembers the last save point.
class RespawnCenser : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override;
};

// Respawns the racer when it touches a reset plane.
class ResetSensor : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override;

 private:
  std::int64_t lastResetFrame = -1;
};

}  // namespace game
