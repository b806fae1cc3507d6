/*
 * Plays a career to its end or to a wall and prints it as tables in Markdown. PlayCareer repeats
 * visits until every stage and rung is won or the last win lies kWallDays back, then Print sets
 * each chapter and boss beside the usual gear for that place. The report is printed in both cases,
 * and the result tells them apart.
 */
#include <fmt/core.h>

#include "balance/career.h"
#include "balance/sweep.h"
#include "game/player/campaign.h"

namespace balance {
namespace {

// So many days without a new stage or rung are a wall.
constexpr int kWallDays = 7;

void PrintHead(const char* title) {
  fmt::print("\n| {} | won on day | races since | level | gold | speed (usual) | others (usual) | tricks |\n", title);
  fmt::print("|---|---|---|---|---|---|---|---|\n");
}

void PrintRow(int number, const Milestone& won, int racesBefore, const Gear& usual) {
  fmt::print("| {} | {} | {} | {} | {} | {} ({}) | {} ({}) | {} |\n", number, won.day, won.races - racesBefore,
             won.level, won.gold, won.gear.speed, usual.speed, won.gear.others, usual.others, won.gear.tricks);
}

void Print(const Career& career) {
  PrintHead("chapter");
  // Steps from one chapter's last stage to the next, so a chapter that is not finished gets no
  // row.
  for (int last = game::kStagesPerChapter, before = 0; last <= std::ssize(career.stages);
       last += game::kStagesPerChapter) {
    const Milestone& won = career.stages[last - 1];
    // The exchange hands over the race count of the row before and stores this one's. Chapters won
    // after 14 and 30 races show 14 and 16.
    PrintRow(last / game::kStagesPerChapter, won, std::exchange(before, won.races), UsualGearAtStage(last));
  }
  PrintHead("boss");
  for (int rung = 1, before = 0; rung <= std::ssize(career.rungs); ++rung) {
    const Milestone& won = career.rungs[rung - 1];
    PrintRow(rung, won, std::exchange(before, won.races), UsualGearAtRung(rung));
  }
  fmt::print("\n");
  for (const int level : {2, 3, 5, 10, 20, 30, 40}) {
    // The levels rise, so the first one not reached ends the list.
    if (level > std::ssize(career.levels)) break;
    const Milestone& reached = career.levels[level - 1];
    // The minutes were rounded down, so one more makes "within" true.
    fmt::print("- Level {} on day {}, within {} minutes of play.\n", level, reached.day, reached.minutes + 1);
  }
  if (const auto& first = career.firstUpgrade) {
    fmt::print("- The first upgrade on day {}, after {} races besides the tutorial's.\n", first->day, first->races);
  }
  fmt::print("- In all {} days: {} races, {} of them lost, {} tasks, {} boxes and {} upgrades.\n", career.Day(),
             career.races, career.losses, career.tasks, career.boxes, career.upgrades);
}

// Both lists are in order of winning, so their last entries are the latest. Before any win it is
// day 1, which lets a career that wins nothing run into the wall too.
int DayOfLastWin(const Career& career) {
  return std::max(career.stages.empty() ? 1 : career.stages.back().day,
                  career.rungs.empty() ? 1 : career.rungs.back().day);
}

}  // namespace

bool PlayCareer(const engine::RunOptions& options, const std::string& bot) {
  playtest::Session session({.run = options});
  Career career(session, bot);
  // With the last win on day 5, the visits end once day 12 is reached.
  while (!career.IsComplete() && career.Day() - DayOfLastWin(career) < kWallDays) {
    career.Visit();
    // Progress goes to stderr, which leaves stdout to the report.
    fmt::print(stderr, "day {}: level {}, {} stages and {} bosses won\n", career.Day(), career.levels.size(),
               career.stages.size(), career.rungs.size());
  }
  Print(career);
  if (!career.IsComplete()) fmt::print("- A wall: nothing new was won in {} days.\n", kWallDays);
  return career.IsComplete();
}

}  // namespace balance
