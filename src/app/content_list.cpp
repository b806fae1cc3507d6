#include "app/content_list.h"

#include "content/effects/effects.h"
#include "engine/scene/scenes.h"

namespace app {

void RegisterContent() {
  content::RegisterEffects();
  engine::RegisterScene(kFirstScene, [](engine::Node&) {});
}

}  // namespace app
