// An older minimap that turns about the player's icon. The race uses the one in game/race/hud/.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/templates.h"

namespace game {

// On the picture of the map. It slides inside its parent, which it turns.
class Minimap : public Component {
 public:
  void OnFixedUpdate() override;

  // Brings the player's icon to the parent's origin.
  void AdjustPivot();
  Vec3 GetWorldPositionToTarget(Vec3 position) const { return worldRect->Position() - position; }

  // The player's icon, and the player.
  Handle<Node> minimapTarget, worldTarget;
  // Stands for the course in the world.
  Handle<Node> worldRect;
  // The map holds still while this is zero.
  Vec3 minimapPivot{0};
};

// On a child of the map.
class MinimapIcon : public Component {
 public:
  void OnStart() override { minimap = GetNode().GetInParents<Minimap>(); }
  void OnUpdate() override;

  void SetPlayerTarget(Node& node) { target = node; }
  void SetAITarget(Node& node) { target = node; }

  // Units of the map to a metre.
  float offset = 3.96f;

 private:
  Handle<Node> target;
  Handle<Minimap> minimap;
};

class MinimapController : public Component {
 public:
  Node& AddIcon(Node& target);
  // The icon that the map turns about.
  Node& AddIconToPivot(Node& target);

  Handle<Minimap> minimap;
  // Has a MinimapIcon.
  Template riderIcon;
};

}  // namespace game
