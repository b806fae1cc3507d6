// The race set-up of the home: the campaign's map, the boss ladder and the free race, in one frame.
#pragma once

namespace engine {
class Node;
}
namespace game {
class HomeScene;
}

namespace content {

void AddRaceSetup(engine::Node& screen, game::HomeScene& home);

}  // namespace content
