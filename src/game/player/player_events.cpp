/*
 * Gives senders and subscribers the same set of signals to meet on.
 */
#include "game/player/player_events.h"

#include "engine/scene/run.h"

namespace game {

PlayerEvents& PlayerEvents::Get() { return RunWide<PlayerEvents>(); }

}  // namespace game
