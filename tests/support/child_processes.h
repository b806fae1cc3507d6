// For tests of what the game hands to other programs.
#pragma once

#include <sys/wait.h>

namespace engine {

// Waits until a program that the test's process started has ended, and leaves it to be collected by whoever started
// it. Returns at once when there is none.
inline void AwaitAnEndedChild() {
  siginfo_t ended{};
  waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT);
}

}  // namespace engine
