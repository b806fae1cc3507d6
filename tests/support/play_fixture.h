// A fixture for whole-game tests written in C++: the driver's session, with script lines as the way to act.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "playtest/script.h"

namespace playtest {

class PlayTest : public testing::Test {
 protected:
  void Launch(SessionOptions options = {.returning = true}) { session.emplace(std::move(options)); }
  // Runs lines of script; a failed one ends the test.
  Json Do(const std::string& lines) { return Play(*session, lines); }
  Json Stats() { return CollectStats(); }

  void TearDown() override {
    session.reset();
    EXPECT_EQ(LoggedErrorCount(), errorsBefore) << "the game logged errors";
  }

  std::optional<Session> session;

 private:
  int errorsBefore = LoggedErrorCount();
};

}  // namespace playtest
