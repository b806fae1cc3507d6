// Finds things on the screen by the names that scripts use: a node's name, the end of its path, or a handler's name.
#pragma once

#include <optional>
#include <string>

#include "playtest/session.h"

namespace playtest {

bool IsVisible(const std::string& name);
bool ShowsText(const std::string& words);

// Where a finger would reach the control right now.
std::optional<Vec2> ReachableSpot(const std::string& name);
// The same for the control that carries a label with these words.
std::optional<Vec2> ReachableSpotOfText(const std::string& words);
// The middle of what is visible of it, whatever would take a touch there.
std::optional<Vec2> MiddleOf(const std::string& name);

// Waits up to 10 s for the control to be reachable and at rest; throws a Failure otherwise.
Vec2 AwaitControl(Session& session, const std::string& name);
inline void TapControl(Session& session, const std::string& name) { session.Tap(AwaitControl(session, name)); }
// Does not wait. Tells whether it has tapped.
bool TapIfReachable(Session& session, const std::string& name);

// For failures: why the name cannot be reached, and what the labels say.
std::string DescribeName(const std::string& name);
std::string DescribeTexts();

}  // namespace playtest
