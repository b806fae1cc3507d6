/*
 * Asks for storage, then loads the title in the background and lets it in only once the screen has
 * faded out.
 */
#include "game/frontend/intro_scene.h"

#include "engine/platform/app_storage.h"
#include "game/common/held_load.h"

namespace game {

// The game goes on whatever the answer.
Routine IntroScene::PlayCallPermissionNew() {
  RunWide<AppStorage>().RequestPermission();
  co_yield Seconds(1);
  StartRoutine(SceneLoad());
}

Routine IntroScene::SceneLoad() {
  co_yield Seconds(0.5f);
  const HeldLoad title(KEY_SCENE_LIST::KEY_TITLE_SCENE);
  while (!title.IsReady()) co_yield NextFrame();
  // Pause and fade together take one second, so a longer fade shortens the pause.
  co_yield Seconds(1 - fadeOutDuration);
  FadeOut(fadeOutDuration);
  co_yield Seconds(fadeOutDuration);
  title.Activate();
}

}  // namespace game
