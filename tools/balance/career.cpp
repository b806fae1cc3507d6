/*
 * Plays a career visit by visit and notes how things stood at each first win. A visit waits for
 * its hour, runs the errands and then rides up to three races, each of which goes through Ride and
 * is followed by another round of the boxes. The sizes of stages and rungs double as the index of
 * the next stage and boss, so they may grow only on a first win. Scripts drive the game, while the
 * decisions read the rider's record.
 */
#include "balance/career.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "balance/errands.h"
#include "balance/sweep.h"
#include "game/tables/table_manager.h"
#include "playtest/script.h"

namespace balance {
namespace {

using namespace playtest;

constexpr int kVisitHours[] = {8, 13, 19};
constexpr int kRacesPerVisit = 3;

// Rungs count from 0 and the boss IDs run downwards: rung 2 is kFirstRungBossId - 2.
const WorldGrandPrixBossData* BossOfRung(std::size_t rung) {
  return Tables().GetWorldGrandPrixBossData(kFirstRungBossId - static_cast<int>(rung));
}

// The first run's own script, without its pictures.
void PlayTutorials(Session& session) {
  std::ifstream file(FIRST_RUN_SCRIPT);
  if (!file) throw StartupError("cannot read " FIRST_RUN_SCRIPT);
  std::string script;
  // A picture line becomes an empty one, so the other lines keep their line numbers.
  for (std::string line; std::getline(file, line);) script += (line.starts_with("shot ") ? "" : line) + "\n";
  Play(session, script + "go home");
}

}  // namespace

Career::Career(Session& session, std::string bot)
    : session(session), bot(std::move(bot)), firstMidnight(Now().Midnight()) {
  PlayTutorials(session);
}

// Days change at midnight, not 24 hours after the start: 1500 minutes after the first midnight is
// day 2.
int Career::Day() const { return static_cast<int>((Now() - firstMidnight).TotalMinutes() / (24 * 60)) + 1; }

bool Career::IsComplete() const { return stages.size() == kStageCount && rungs.size() == kRungCount; }

Milestone Career::Here() const {
  const int minutes = static_cast<int>(session.FramesPlayed() / kFramesPerSecond / 60);
  return {Day(), minutes, races, Rider().Get_Level(), Rider().Get_FinalGold(), GearOf(Rider())};
}

void Career::WaitForNextVisit() {
  const int minute = static_cast<int>((Now() - Now().Midnight()).TotalMinutes());
  // An hour that has just struck counts as past, so the wait is never zero. At 13:20 the next
  // visit is at 19:00, 340 minutes on; at 20:00 none is left, and hour 32 gives 720 minutes, to
  // 8:00 the next day.
  const int* next = std::ranges::find_if(kVisitHours, [minute](int hour) { return hour * 60 > minute; });
  const int hour = next == std::end(kVisitHours) ? 24 + kVisitHours[0] : *next;
  Play(session, fmt::format("clock +{}m\nrelaunch\ngo home", hour * 60 - minute));
}

void Career::RunErrands() {
  boxes += TendBoxes(session);
  tasks += DoTasks(session);
  // Fills in only the levels reached since the last visit; several gained at once share one
  // milestone. It shows the gear before this visit's upgrades.
  levels.resize(Rider().Get_Level(), Here());
  LearnTricks(session);
  // The next boss's fee is held back, or upgrades could use up the gold that the challenge needs.
  upgrades += TendGear(session, NextBossFee());
  if (upgrades > 0 && !firstUpgrade) firstUpgrade = Here();
}

// One try at a boss comes first, then new stages until one is lost. With nothing new to win, one old stage is ridden
// for its box. A full shelf ends the visit, since a win would bring nothing.
void Career::Visit() {
  // The first visit follows the tutorials without a wait.
  if (visits++ > 0) WaitForNextVisit();
  RunErrands();
  bool triesStage = true;
  for (int race = 0; race < kRacesPerVisit && Rider().Check_CanObtainBox(); ++race) {
    if (race == 0 && CanChallengeBoss()) {
      RideBoss();
    } else if (triesStage && stages.size() < kStageCount) {
      triesStage = RideStage(static_cast<int>(stages.size()));
    } else {
      if (!stages.empty()) RideStage(static_cast<int>(stages.size()) - 1);
      break;
    }
  }
}

int Career::NextBossFee() const { return rungs.size() < kRungCount ? BossOfRung(rungs.size())->iChallengeCostVal : 0; }

bool Career::CanChallengeBoss() const {
  return rungs.size() < kRungCount && Rider().Get_Level() >= BossOfRung(rungs.size())->iBossLvCap &&
         Rider().Get_FinalGold() >= NextBossFee();
}

bool Career::RideStage(int stage) {
  Play(session, fmt::format("tap Button_Race\ntap Chapter{}\ntap Stages/{}", stage / kStagesPerChapter + 1,
                            stage % kStagesPerChapter));
  const bool won = Ride();
  // An old stage ridden again must not be added, as the size of the list names the next stage.
  if (won && stage == std::ssize(stages)) stages.push_back(Here());
  boxes += TendBoxes(session);
  return won;
}

// The ladder opens on the last boss beaten.
void Career::RideBoss() {
  Play(session, rungs.empty() ? "tap Button_WorldGrand" : "tap Button_WorldGrand\ntap Button_NextBoss");
  const bool won = Ride();
  // Has to come before the push, which would make rungs.size() point at the boss after this one.
  if (won && !Rider().Check_BossIsClear(BossOfRung(rungs.size())->iBossID)) throw Failure("the win does not count");
  if (won) rungs.push_back(Here());
  boxes += TendBoxes(session);
}

bool Career::Ride() {
  Play(session, "tap startButton");
  const bool won = RideHeat(session, bot).rank == 1;
  Play(session, "go home");
  // Counted before the caller notes its milestone, so a win includes its own race.
  ++races;
  losses += !won;
  return won;
}

}  // namespace balance
