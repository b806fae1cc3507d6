// The home of each rider with all its tasks, the screens that open over it, and what 50 races leave behind.
#include <malloc.h>

#include <nlohmann/json.hpp>

#include "cases.h"
#include "game/home/home_scene.h"
#include "game/home/tasks/home_menu_bt.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"
#include "playtest/screen.h"
#include "table.h"
#include "timing.h"

namespace bench {
namespace {

// In the order of the select scene's tiles.
constexpr const char* kRiders[] = {"Rudoz", "Marie", "Devito"};

// Nothing of the house has been made before.
void Street(int tile) {
  Game game;
  Play(game, fmt::format("tap Button_LoadNextScene\nclock +25h\ntap Tiles/{}\nwait 1", tile));
  game.Draw();
  // Runs from the tap that leaves the select scene to the first picture of the house, so the
  // change of scene is included.
  const Cost build = Time([&game] {
    Play(game, "tap Button_GameStart\nuntil scene HomeScene\nwait 0.05");
    game.Draw();
  });
  Play(game, "go home");
  const Pictures pictures = Pictures::Of(game, 40);
  PrintRow(fmt::format("HomeScene of {}: build, picture", kRiders[tile]),
           {Under(build.wall, kBuildLimit), Under(pictures.Mean().wall, kPictureLimit)},
           CpuNote(build) + "; " + pictures.Note());
}

// Each in mid-action.
void Tasks(int tile) {
  Game game;
  Play(game, fmt::format("go home\nclock +25h\ngo home {}", tile));
  // Lifts the rider to the highest level, so that tasks with a level requirement are measured too.
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_EXP, Tables().Get_LevelUpInfoData(kMaxRiderLevel)->iTotalExp,
                                   false);
  HomeScene& home = *HomeScene::Instance();
  Pictures slowest;
  std::string slowestName;
  int count = 0;
  for (int room = 0; room < 3; ++room) {
    Play(game, "go home\nclock +1d\nswipe left\ngo home");
    for (const auto& button : home.Get_HomeMenuBTs(home.e_IsRoom)) {
      if (!button->IsShown()) continue;
      const std::string name = button->GetNode().name;
      TapControl(game, name);
      // A task that never starts fails the case; otherwise an idle room would be measured under
      // the task's name.
      if (!game.StepUntil([&] { return button->backCircle->IsActiveSelf(); }, 20)) throw Failure(name + " never began");
      game.StepSeconds(1.5f);
      const Pictures pictures = Pictures::Of(game, 15);
      // Replaces the pictures and the name together, so that the row's note names the task its
      // figures belong to.
      if (pictures.Mean().wall > slowest.Mean().wall) std::tie(slowest, slowestName) = std::tie(pictures, name);
      ++count;
      Play(game, "go home");
    }
  }
  PrintRow(fmt::format("The slowest of {}'s {} tasks: picture", kRiders[tile], count),
           {Under(slowest.Mean().wall, kPictureLimit)}, slowestName + "; " + slowest.Note());
}

// `name` ends up in the name of the case, `title` in the printed row, and `way` is the script that
// opens the screen from the home.
struct Screen {
  const char *name, *title, *way;
};
constexpr Screen kScreens[] = {
    {"campaign", "The race set-up", "tap Button_Race"},
    {"ladder", "The boss ladder", "tap Button_WorldGrand"},
    {"tricks", "The trick tree", "tap Button_Skill"},
    {"profile", "The profile", "tap Button_PortraitPopup"},
    {"box", "Opening a box", "tap Box0\ntap Button_UnLock\nback\nclock +1d\nwait 1\ntap Box0"}};

void OverTheHome(const Screen& screen) {
  Game game;
  Play(game, "go home");
  // Every screen gets the box, though only the way to "box" taps it; that script unlocks it, lets
  // a day pass and taps it again.
  ItemDB::Process_ObtainRandomBox(TYPE_KEY::ITEM_RANDOMBOX_BRONZE);
  game.Draw();
  // The second of waiting lets the screen finish opening, so the pictures show it at rest and the
  // opening itself is not measured.
  Play(game, std::string(screen.way) + "\nwait 1");
  const Pictures pictures = Pictures::Of(game, 40);
  PrintRow(std::string(screen.title) + ": picture", {Under(pictures.Mean().wall, kPictureLimit)}, pictures.Note());
}

void RoundTrips() {
  // The save grows with every race's rewards, and the heap never settles to the byte.
  constexpr double kMemoryTolerance = 5;
  Game game;
  // One trip goes from the home through a whole race and back, drawing in both places. The figures
  // are read after the trim, so that trips are compared on the same footing.
  const auto roundTrip = [&game] {
    Play(game, "tap Button_Race\ntap Stages/0\ntap startButton\nuntil stat race.riding == true within 60");
    game.Draw();
    Play(game, "ride expert\ngo home");
    game.Draw();
    // Clears away the models that were photographed for sprites.
    game.Step();
    // Memory that the allocator holds ready for reuse is not a leak.
    malloc_trim(0);
    return CollectStats();
  };
  Play(game, "go home");
  // The first trip is the baseline, because whatever is loaded once and kept is in memory by then.
  // The loop adds 49 more to make 50.
  const Json first = roundTrip();
  Json last;
  for (int trip = 1; trip < 50; ++trip) last = roundTrip();
  const double nodes = first["nodes"], memory = first["rss_mb"];
  // Not a single node may be left over, while memory may grow by less than 5%: from 200 MB to 209
  // is 4.5% and passes.
  PrintRow("50 round trips to a race: growth in nodes, memory",
           {AtMost(last["nodes"].get<double>() - nodes, 0),
            Under(100 * (last["rss_mb"].get<double>() / memory - 1), kMemoryTolerance, "%")},
           fmt::format("from {:.0f} nodes and {:.0f} MB after the first", nodes, memory));
}

}  // namespace

std::vector<Case> HomeCases() {
  std::vector<Case> cases;
  for (int tile = 0; tile < std::ssize(kRiders); ++tile) {
    // Captures the tile by value, since the case runs long after the loop variable is gone.
    cases.push_back({fmt::format("home/{}", kRiders[tile]), [tile] { Street(tile); }});
    cases.push_back({fmt::format("tasks/{}", kRiders[tile]), [tile] { Tasks(tile); }});
  }
  // A reference is enough here, because kScreens lasts as long as the program.
  for (const Screen& screen : kScreens)
    cases.push_back({fmt::format("screen/{}", screen.name), [&screen] { OverTheHome(screen); }});
  cases.push_back({"trips", RoundTrips});
  return cases;
}

}  // namespace bench
