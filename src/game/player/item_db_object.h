// The node that stands for the player data in the scenes. The data itself is ItemDB's, and this holds none of it.
#pragma once

#include "engine/scene/node.h"

namespace game {

class ItemDBObject : public Component {
 public:
  void OnCreate() override { GetNode().KeepAcrossScenes(); }
};

}  // namespace game
