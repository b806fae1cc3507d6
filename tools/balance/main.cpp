// balance sweep|career: measures how hard the races are and how long the game takes. See docs/balance.md.
#include "app/command_line.h"
#include "balance/career.h"
#include "balance/sweep.h"
#include "engine/core/log.h"

namespace balance {
namespace {

using namespace engine;

constexpr char kUsage[] = "balance [options] sweep [RACE...] | career";

bool Main(int count, char** arguments) {
  RunOptions run;
  bool novice = false, startingGear = false;
  auto known = app::RunOptionsFor(run, "a new temporary folder");
  known.insert(known.end(), {app::Switch("--novice", "the novice rides, not the expert", novice),
                             app::Switch("--starting-gear", "sweep with a new rider's gear", startingGear)});
  // The switches are filled in here, so `novice` and `startingGear` must not be read any earlier.
  const auto words = app::ParseCommandLine(count, arguments, kUsage, known);
  const std::string bot = novice ? "novice" : "expert";
  if (!words.empty() && words[0] == "sweep")
    return Sweep({bot, startingGear, run.seed}, {words.begin() + 1, words.end()});
  // Compares the whole list, so "career" followed by further words ends in the usage error.
  if (words == std::vector<std::string>{"career"}) return PlayCareer(run, bot);
  throw StartupError(fmt::format("usage: {}", kUsage));
}

}  // namespace
}  // namespace balance

int main(int count, char** arguments) try {
  // The error count is read after Main has returned, so errors logged during the run count too.
  // The status is 0 for success, 1 for a false result or a logged error, and 2 for an exception
  // caught below.
  return balance::Main(count, arguments) && engine::LoggedErrorCount() == 0 ? 0 : 1;
} catch (const std::runtime_error& error) {
  fmt::print(stderr, "balance: {}\n", error.what());
  return 2;
}
