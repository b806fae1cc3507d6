// A finger hint of the select scene that has been retired: it only hides its finger.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace game {

class SelectSceneTutorial : public Component {
 public:
  void OnStart() override {
    fingerSprite->SetActive(false);
    fingerTouchEff->SetActive(false);
  }

  Handle<Node> fingerSprite, fingerTouchEff;
};

}  // namespace game
