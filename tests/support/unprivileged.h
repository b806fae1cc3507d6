// Runs a part of a test as a player without privileges, so that a test run as root meets the permissions that a
// player meets.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// As root, `body` runs in a child process that has given `folder` and all in it to the user nobody and become that
// user; its failures fail the test. Otherwise it runs here. False, having run nothing, when there is no such user.
inline bool RunUnprivileged(const std::string& folder, const std::function<void()>& body) {
  if (geteuid() != 0) return body(), true;
  const passwd* nobody = getpwnam("nobody");
  if (!nobody) return false;
  const uid_t user = nobody->pw_uid;
  const gid_t group = nobody->pw_gid;
  EXPECT_EQ(lchown(folder.c_str(), user, group), 0) << folder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    EXPECT_EQ(lchown(entry.path().c_str(), user, group), 0) << entry.path();
  }
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    int status = 2;
    if (setgroups(0, nullptr) == 0 && setgid(group) == 0 && setuid(user) == 0) {
      try {
        body();
        status = testing::Test::HasFailure() ? 1 : 0;
      } catch (const std::exception& error) {
        std::fprintf(stderr, "the unprivileged part stopped: %s\n", error.what());
        status = 1;
      }
    }
    std::fflush(nullptr);
    _exit(status);
  }
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the part run as nobody failed (status " << status << "), as it printed above";
  return true;
}

}  // namespace engine
