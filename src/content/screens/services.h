// The run-long services, and the screens that they bring up over any scene.
#pragma once

#include "engine/scene/node.h"

namespace content {

// Places SoundMgr, AdsHelper and SocialManager. For the scene that loads the save files.
void AddServices(Node& sceneRoot);
// The house advertisement, the game service's two views and the save notices: templates under "Services/", each
// brought up by its service.
void RegisterServiceScreens();

}  // namespace content
