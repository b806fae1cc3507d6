/*
 * Holds five signals in one run-wide hub and wraps them in free functions, so that neither side
 * needs to know the other. Subscribers to the language connect to the signal itself, while
 * handlers of the home's four signals go in through Replace, which leaves at most one of them
 * connected.
 */
#include "game/services/delegate_event.h"

#include "engine/scene/run.h"

namespace game::DelegateEvent {
namespace {

using HomeEvent = Signal<Node*, KEY_ANIM_LIST>;

struct Events {
  Signal<ELANGUAGE> language;
  HomeEvent reward, objectAnimation, animation, animationEnd;
};

Events& Hub() { return RunWide<Events>(); }

// Disconnecting comes first, so a new home's handler never runs beside the old one. With an empty
// handler the work ends there, and later notifications reach nobody.
void Replace(HomeEvent& event, const Tracked& owner, HomeHandler handler) {
  event.DisconnectAll();
  if (handler) event.Connect(owner, std::move(handler));
}

}  // namespace

Signal<ELANGUAGE>& e_NotifyInfoLocalization() { return Hub().language; }

void Refresh_LocalText(ELANGUAGE language) { Hub().language.Emit(language); }

void Replace_NotifyInfoHomeReward(const Tracked& owner, HomeHandler handler) {
  Replace(Hub().reward, owner, std::move(handler));
}

void Replace_NotifyHomeObjectAnimation(const Tracked& owner, HomeHandler handler) {
  Replace(Hub().objectAnimation, owner, std::move(handler));
}

void Replace_NotifyHomeAnimation(const Tracked& owner, HomeHandler handler) {
  Replace(Hub().animation, owner, std::move(handler));
}

void Replace_NotifyHomeAnimationEnd(const Tracked& owner, HomeHandler handler) {
  Replace(Hub().animationEnd, owner, std::move(handler));
}

void NotifyPlayHomeObjectAnimation(Node* object, KEY_ANIM_LIST action) { Hub().objectAnimation.Emit(object, action); }

void NotifyPlayCharacterAnimation(Node* object, KEY_ANIM_LIST action) { Hub().animation.Emit(object, action); }

void NotifyPlayCharacterAnimationEnd(Node* object, KEY_ANIM_LIST action) { Hub().animationEnd.Emit(object, action); }

}  // namespace game::DelegateEvent
