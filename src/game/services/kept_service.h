// What the services that a scene places have in common.
#pragma once

#include "engine/scene/node.h"

namespace game {

// Makes the component the run's one instance and keeps its node across scenes. When its scene is loaded once more, the
// first instance stays and the newcomer's node goes; then this returns false.
template <class Service>
bool KeepAsOnlyInstance(Service& service) {
  if (InstanceSlot<Service>()) {
    service.SetEnabled(false);
    service.GetNode().Destroy();
    return false;
  }
  InstanceSlot<Service>() = service;
  service.GetNode().KeepAcrossScenes();
  return true;
}

}  // namespace game
