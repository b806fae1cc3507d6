// Measures the game against its limits for speed and memory. Ends with 0 if all hold, 1 at a miss, 2 if a case broke.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "app/command_line.h"
#include "cases.h"
#include "engine/core/log.h"
#include "table.h"
#include "timing.h"

namespace bench {
namespace {

// The values serve as exit codes and rise with severity, and Main takes the greatest as the
// result. A new outcome has to keep that order.
enum Outcome { kHolds, kMissed, kBroken };

// Keeps the order of the groups, and takes a case once even if several prefixes fit it, as "race"
// and "race/frames" both fit "race/frames". Without prefixes it takes them all.
std::vector<Case> ChooseCases(const std::vector<std::string>& prefixes) {
  std::vector<Case> chosen;
  for (const auto& group : {EngineCases(), DataCases(), SceneCases(), HomeCases(), RaceCases()}) {
    for (const Case& one : group) {
      const auto fits = [&one](const std::string& prefix) { return one.name.starts_with(prefix); };
      if (prefixes.empty() || std::any_of(prefixes.begin(), prefixes.end(), fits)) chosen.push_back(one);
    }
  }
  if (chosen.empty()) throw StartupError("no case begins like that: --list names them");
  return chosen;
}

Outcome RunHere(const Case& one) try {
  one.run();
  // Comes before the look at the limits, so a case that logged an error counts as broken even if
  // its figures hold.
  if (LoggedErrorCount() > 0) throw Failure("the game logged an error");
  return AnyMissed() ? kMissed : kHolds;
} catch (const std::exception& error) {
  PrintFailure(one.name, error.what());
  return kBroken;
}

// Gives each case a process of its own, so that a crash ends only that case, and the error count
// and the missed rows start afresh. The parent waits for each child, so no two cases compete for
// the processor.
Outcome RunApart(const Case& one) {
  const pid_t child = fork();
  if (child == 0) std::exit(RunHere(one));
  int status = 0;
  // A failed fork (-1) and a child ended by a signal both fall through to the "crashed" row.
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) return Outcome(WEXITSTATUS(status));
  PrintFailure(one.name, "crashed");
  return kBroken;
}

Outcome Main(int count, char** arguments) {
  bool list = false;
  const std::vector<Case> cases =
      ChooseCases(app::ParseCommandLine(count, arguments, "bench [options] [START OF A CASE'S NAME]...",
                                        {app::Switch("--list", "name the cases", list)}));
  // The switch is set while the command line is parsed, so it can be read only now. The prefixes
  // narrow the listed names too.
  if (list) {
    for (const Case& one : cases) fmt::print("{}\n", one.name);
    return kHolds;
  }
  PrintHeader();
  std::vector<Outcome> outcomes;
  // Only the wall time is of use here: the processor clock covers this process and not the
  // children that do the work.
  const Cost all = Time([&] {
    for (const Case& one : cases) outcomes.push_back(RunApart(one));
  });
  fmt::print("\n{} of {} cases hold. Measured in {:.0f} s on {} cores, at 1280x720 and, unless noted, quality 0.\n",
             std::count(outcomes.begin(), outcomes.end(), kHolds), cases.size(), all.wall / 1000,
             std::thread::hardware_concurrency());
  // There is at least one outcome, since ChooseCases throws when nothing fits. One miss among
  // passes gives 1, and one broken case gives 2 whatever the others did.
  return *std::max_element(outcomes.begin(), outcomes.end());
}

}  // namespace
}  // namespace bench

int main(int count, char** arguments) try {
  return bench::Main(count, arguments);
} catch (const engine::StartupError& error) {
  fmt::print(stderr, "bench: {}\n", error.what());
  return bench::kBroken;
}
