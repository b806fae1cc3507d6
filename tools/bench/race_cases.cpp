// The expert's race of four on the first course, looked at closely, and a race on every course.
#include <nlohmann/json.hpp>

#include "allocations.h"
#include "cases.h"
#include "engine/core/assets.h"
#include "engine/scene/scenes.h"
#include "game/race/cragfall_rider.h"
#include "support/course_races.h"
#include "table.h"
#include "timing.h"

namespace bench {
namespace {

// Returns what the base scene and the course took to load: every frame from the hand-over on, and their first picture.
Cost GoToTheStart(Session& session, const std::string& race) {
  const Cost load = Time([&] {
    Play(session, "race " + race);
    session.Draw();
  });
  // A player's screen draws all the while, which is when the race prepares what it will show.
  session.Step(2);
  session.Draw();
  Play(session, "until stat race.riding == true within 60");
  session.Draw();
  return load;
}

// From the start to the line.
Pictures Ride(Session& session, int framesPerPicture) {
  Pictures pictures;
  const Tracked listener;
  Run::Current().On(Phase::End).Connect(listener, [&] {
    if (Run::Current().Frame() % framesPerPicture == 0) pictures.Take(session, 0);
  });
  Play(session, "ride expert");
  return pictures;
}

void FramesAlone() {
  Session session({.returning = true});
  Play(session, "until reachable Button_LoadNextScene\nrace map 0 0\nuntil stat race.riding == true");
  std::int64_t before = 0;
  int frames = 0, allocatingFrames = 0;
  const Tracked listener;
  // From just after the input, so that the bot is not counted.
  Run::Current().On(Phase::Input).Connect(listener, [&] { before = AllocationCount(); });
  Run::Current().On(Phase::End).Connect(listener, [&] {
    ++frames;
    allocatingFrames += AllocationCount() > before;
  });
  const Cost ride = Time([&] { Play(session, "ride expert"); });
  PrintRow("Race: a frame without drawing", {Under(ride.cpu / frames, 0.1)}, "with the bot's thinking");
  // A steady frame allocates nothing; one with an event (a trick, a cheer, an arrival) may.
  PrintRow("Race: frames that allocate", {Under(100.0 * allocatingFrames / frames, 3, "%")},
           fmt::format("{} of {}; only those with an event may", allocatingFrames, frames));
}

void AtLowestQuality() {
  Game game;
  const Cost load = GoToTheStart(game, "map 0 0");
  PrintRow("Race: loading the base scene and the course", {Under(load.wall, kBuildLimit)}, CpuNote(load));
  const int filesBefore = FilesRead();
  const Pictures pictures = Ride(game, 2);
  const int files = FilesRead() - filesBefore;
  const Cost median = pictures.Percentile(0.5), slow = pictures.Percentile(0.99);
  PrintRow("Race: picture", {Under(pictures.Mean().wall, kPictureLimit)}, pictures.Note());
  PrintRow(
      "Race: slowest picture in a hundred against the median", {Under(slow.wall / median.wall, 2, "×")},
      fmt::format("{:.1f} and {:.1f} ms; in CPU {:.0f} and {:.0f} ms", slow.wall, median.wall, slow.cpu, median.cpu));
  PrintRow("Race: memory, files read while riding", {Under(CollectStats()["rss_mb"], 250, "MB"), AtMost(files, 0)});
}

void AtDefaultQuality() {
  Game game(1);
  GoToTheStart(game, "map 0 0");
  const Pictures pictures = Ride(game, 30);
  PrintRow("Race at quality 1: picture, memory",
           {Under(pictures.Mean().wall, 2 * kPictureLimit), Under(CollectStats()["rss_mb"], 250, "MB")},
           pictures.Note());
}

void Course(const CourseRace& race) {
  Game game;
  const Cost load = GoToTheStart(game, race.race);
  const Pictures pictures = Ride(game, 2 * kFramesPerSecond);
  PrintRow(race.course + ": load, picture", {Under(load.wall, kBuildLimit), Under(pictures.Mean().wall, kPictureLimit)},
           CpuNote(load) + "; " + pictures.Note());
}

}  // namespace

std::vector<Case> RaceCases() {
  std::vector<Case> cases = {
      {"race/frames", FramesAlone}, {"race/quality0", AtLowestQuality}, {"race/quality1", AtDefaultQuality}};
  for (const CourseRace& race : CourseRaces()) cases.push_back({"course/" + race.course, [race] { Course(race); }});
  return cases;
}

}  // namespace bench
