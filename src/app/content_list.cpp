#include "app/content_list.h"

#include "engine/scene/scenes.h"

namespace app {

void RegisterContent() {
  engine::RegisterScene(kFirstScene, [](engine::Node&) {});
}

}  // namespace app
