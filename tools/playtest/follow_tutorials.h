// A newcomer who taps what the tutorials mark, and never steers.
#pragma once

#include "playtest/session.h"

namespace playtest {

// `tile` is the rider to choose; `meanwhile` runs between any two taps. Throws a Failure when the progress key stands
// still for minutes.
void FollowTutorialsUntil(Session& session, const std::function<bool()>& holds, int tile = 0,
                          const std::function<void()>& meanwhile = {});

}  // namespace playtest
