/*
 * Rides one race with a bot and sums it up as a Heat. RideHeat waits until the race is on before
 * it builds a FieldWatch, which looks up the running race and its circuit and then follows the
 * field at the end of each frame. After the ride it gives the rivals time to come in, and only
 * then reads the race's figures, so that their times are among them.
 */
#include "balance/heat.h"

#include <nlohmann/json.hpp>

#include "engine/racing/waypoint_circuit.h"
#include "engine/scene/scenes.h"
#include "game/race/cragfall_rider.h"
#include "playtest/script.h"

namespace balance {
namespace {

using namespace playtest;

constexpr float kSightDistance = 60;
// A pass counts once the passer leads by this much.
constexpr float kBikeLength = 2;
constexpr int kStartMilliseconds = 3000, kFramesPerLook = 15;
// How quickly each racer leaves the line is taken this long after the start.
constexpr int kLeavingMilliseconds = 2000;
constexpr float kLongestWaitForRivals = 15;

// Follows the order of the field while the player rides.
class FieldWatch : public Tracked {
 public:
  FieldWatch() : lane(*FindComponent<WaypointCircuit>()) {
    racers.push_back(race.GetPlayerData(0)->riderPlayer.Get());
    for (const auto& [num, rival] : race.dicOpponetControl) racers.push_back(rival.Get());
    // Kept in the order of racers, so that one index serves both lists.
    for (const Racer* racer : racers) startingLine.push_back(racer->GetNode().Position());
    Run::Current().On(Phase::End).Connect(*this, [this] {
      Progress_TakeStart();
      Look();
    });
  }

  bool AreRivalsIn() const {
    return std::all_of(racers.begin() + 1, racers.end(), [](const Racer* rival) { return rival->goalIn; });
  }

  int passes = 0, looks = 0, looksInCompany = 0;
  // The player's first.
  std::vector<float> starts;

 private:
  void Progress_TakeStart() {
    // Taken once, at the first frame late enough; a filled list marks it as done.
    if (!starts.empty() || race.CallGetResultTime() < kLeavingMilliseconds) return;
    for (std::size_t i = 0; i < racers.size(); ++i) {
      starts.push_back(Distance(racers[i]->GetNode().Position(), startingLine[i]));
    }
  }

  void Look() {
    // Looking ends when the player is in, so the wait for the rivals does not count towards the
    // company.
    if (Run::Current().Frame() % kFramesPerLook != 0 || racers[0]->goalIn) return;
    if (race.CallGetResultTime() < kStartMilliseconds) return;
    std::vector<float> along;
    for (const Racer* racer : racers) along.push_back(lane.Locate(racer->GetNode().Position()));
    for (std::size_t a = 0; a < racers.size(); ++a) {
      for (std::size_t b = 0; b < a; ++b) {
        // Pairs closer than a bike's length keep their last known side, so riding level with each
        // other does not count as a string of passes.
        if (racers[a]->goalIn || racers[b]->goalIn || std::abs(along[a] - along[b]) < kBikeLength) continue;
        const int side = along[a] > along[b] ? 1 : -1;
        // The first look at a pair finds 0 and only notes who leads. After that a pass counts when
        // the side flips, as from 1 to -1; drawing level and dropping back again counts nothing.
        // Passes between two rivals count too.
        passes += std::exchange(leads[{a, b}], side) == -side;
      }
    }
    ++looks;
    looksInCompany += std::any_of(along.begin() + 1, along.end(),
                                  [&](float rival) { return std::abs(rival - along[0]) < kSightDistance; });
  }

  const CragfallRider& race = *CragfallRider::Instance();
  const WaypointCircuit& lane;
  // The player comes first.
  std::vector<const Racer*> racers;
  std::vector<Vec3> startingLine;
  std::map<std::pair<std::size_t, std::size_t>, int> leads;
};

std::optional<float> SecondsIf(bool arrived, float milliseconds) {
  return arrived ? std::optional(milliseconds / 1000) : std::nullopt;
}

}  // namespace

std::optional<float> Heat::Margin() const {
  // Positive when the player beat the fastest rival: 92.5 against 90 seconds gives 2.5. There is
  // none if the player did not finish or no rival arrived.
  return time && !rivalTimes.empty() && rivalTimes[0] ? std::optional(*rivalTimes[0] - *time) : std::nullopt;
}

Heat RideHeat(Session& session, const std::string& bot) {
  Play(session, "until stat race.riding == true within 90");
  FieldWatch field;
  Play(session, "ride " + bot);
  // Rivals still on the road when the wait runs out are left without a time.
  session.StepUntil([&field] { return field.AreRivalsIn(); }, kLongestWaitForRivals);

  const Json race = CollectStats()["race"];
  // The company is the share of looks with a rival within kSightDistance, ahead or behind: 30 of
  // 40 give 0.75.
  Heat heat{.course = race["course"],
            .rank = race["rank"],
            .time = SecondsIf(race["finished"], race["clock_ms"]),
            .rivalTimes = {},
            .tricks = race["tricks"],
            .respawns = race["respawns"],
            .passes = field.passes,
            .company = static_cast<float>(field.looksInCompany) / static_cast<float>(field.looks),
            .start = field.starts.at(0),
            .rivalStarts = {field.starts.begin() + 1, field.starts.end()}};
  for (const Json& rival : race["rivals"]) {
    heat.rivalTimes.push_back(SecondsIf(rival["arrived"], rival["time_ms"]));
    heat.rivalRespawns += rival["respawns"].get<int>();
  }
  // Rivals without a time sort last, so the first entry is the fastest rival whenever one has
  // arrived, which Margin relies on.
  std::ranges::sort(heat.rivalTimes, {}, [](std::optional<float> time) { return time.value_or(INFINITY); });
  return heat;
}

}  // namespace balance
