// The hub through which parts of the game that do not know each other pass five notifications. Handlers run at once,
// inside the raising call, and end with their owner.
#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "game/tables/animation_keys.h"
#include "game/tables/enums.h"

namespace engine {
class Node;
}

namespace game::DelegateEvent {

// Any number of subscribers: every localized label, and the shop's entries.
Signal<ELANGUAGE>& e_NotifyInfoLocalization();
void Refresh_LocalText(ELANGUAGE language);

// Each of the home's notifications has one handler, which the next home replaces. An empty handler clears it.
using HomeHandler = std::function<void(Node* object, KEY_ANIM_LIST action)>;
void Replace_NotifyInfoHomeReward(const Tracked& owner, HomeHandler handler);
void Replace_NotifyHomeObjectAnimation(const Tracked& owner, HomeHandler handler);
void Replace_NotifyHomeAnimation(const Tracked& owner, HomeHandler handler);
void Replace_NotifyHomeAnimationEnd(const Tracked& owner, HomeHandler handler);

// The rider sets off for the storage, the shop or the car.
void NotifyPlayHomeObjectAnimation(Node* object, KEY_ANIM_LIST action);
// The rider is to play an animation.
void NotifyPlayCharacterAnimation(Node* object, KEY_ANIM_LIST action);
// A task's animation has ended.
void NotifyPlayCharacterAnimationEnd(Node* object, KEY_ANIM_LIST action);

}  // namespace game::DelegateEvent
