// The first scene: shows the maker's logo, asks for storage and goes on to the title.
#pragma once

#include "game/common/base_scene.h"

namespace game {

class IntroScene : public BaseScene {
 public:
  void OnStart() override { StartRoutine(PlayCallPermissionNew()); }

 protected:
  Routine PlayCallPermissionNew();
  Routine SceneLoad();
};

}  // namespace game
