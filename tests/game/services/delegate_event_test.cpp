/*
 * Checks that each home notification has one handler at a time, which a later one replaces and
 * which goes with its owner.
 */
#include "game/services/delegate_event.h"

#include <gtest/gtest.h>

#include "engine/scene/run.h"

namespace game {
namespace {

TEST(DelegateEvent, AHomeNotificationReachesOnlyItsLatestLivingHandler) {
  engine::Run run;
  std::string heard;
  const auto note = [&](char letter) { return [&heard, letter](Node*, KEY_ANIM_LIST) { heard += letter; }; };
  const auto raiseAll = [] {
    DelegateEvent::NotifyPlayHomeObjectAnimation(nullptr, KEY_ANIM_LIST::KEY_STREET_CAR);
    DelegateEvent::NotifyPlayCharacterAnimation(nullptr, KEY_ANIM_LIST::KEY_STREET_CAR);
    DelegateEvent::NotifyPlayCharacterAnimationEnd(nullptr, KEY_ANIM_LIST::NONE);
  };
  {
    Tracked oldHome, home;
    DelegateEvent::Replace_NotifyHomeAnimation(oldHome, note('x'));
    DelegateEvent::Replace_NotifyHomeObjectAnimation(home, note('o'));
    DelegateEvent::Replace_NotifyHomeAnimation(home, note('a'));
    DelegateEvent::Replace_NotifyHomeAnimationEnd(home, note('e'));
    raiseAll();
    DelegateEvent::Replace_NotifyHomeAnimation(home, nullptr);
    raiseAll();
  }
  raiseAll();
  // The first round gives "oae", as 'a' has replaced 'x'; the second gives "oe", with the
  // animation handler cleared; the third adds nothing, because both owners are gone by then.
  EXPECT_EQ(heard, "oaeoe");
}

}  // namespace
}  // namespace game
