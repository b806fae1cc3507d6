// The launch, and the scenes around the home and the race.
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "cases.h"
#include "game/inventory/inventory_ui_manager.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/player/race_setup.h"
#include "game/tables/table_manager.h"
#include "table.h"
#include "timing.h"

namespace bench {
namespace {

// A whole process that starts the game, draws one picture and ends.
void Launch() {
  constexpr int kLaunches = 3;
  // The link leads to the running program, so playtest is looked for beside it, whatever the
  // working directory.
  const std::string driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
  // Handed over in the environment, since the shell does not parse what a quoted variable holds: a
  // path with spaces or quotes stays whole.
  setenv("DRIVER", driver.c_str(), 1);
  const auto launch = [] {
    if (std::system("\"$DRIVER\" --draw - < /dev/null") != 0) throw Failure("playtest did not start");
  };
  // Only the wall time is shown, the mean of three launches. The processor time would leave out
  // the child processes.
  PrintRow("Launch to first picture", {Under(Time(launch, kLaunches).wall, 500)}, "and the program's exit");
}

void Scene(const std::string& name) {
  Game game;
  // Set before Enter, so that the versus scene finds its opponent and its next scene when it
  // loads.
  if (name == "WorldGrandFrixVSScene") {
    GlobalDataManager::GetInstance().iEnemyCharIdx = kFirstRungBossId;
    NextSceneInfo::Create().SetNextScene(NextSceneInfo::NextScene_WorldGrandPrix);
  }
  const Cost build = game.Enter(name);
  game.Step(20);
  const Pictures pictures = Pictures::Of(game, 30);
  PrintRow(name + ": build, picture", {Under(build.wall, kBuildLimit), Under(pictures.Mean().wall, kPictureLimit)},
           CpuNote(build) + "; " + pictures.Note());
}

// Goes round the list when the count exceeds it: with 120 kinds, number 130 is clothes[10] again.
// The tables must hold at least one wearable item, as the index is a remainder by the list's
// length.
void OwnClothes(int count) {
  std::vector<int> clothes;
  for (const std::vector<int>& grade : Tables().drawableItems) {
    for (const int id : grade) {
      if (Tables().Get_DBItem(id)->Check_TypeIsWear()) clothes.push_back(id);
    }
  }
  for (int i = 0; i < count; ++i) ItemDB::Set_ObtainItem(clothes[i % clothes.size()], true);
}

// Every icon is seen for the first time.
void Inventory() {
  // In canvas units a frame.
  constexpr float kHardFlick = 120;
  Game game;
  Play(game, "go home");
  // Given before the scene is entered, so that the opening is timed with all 500.
  OwnClothes(500);
  game.Draw();
  const Cost open = game.Enter("InventoryScene");
  game.StepSeconds(1);
  game.Draw();
  ScrollView& view = *InventoryUIManager::Instance()->wearGrid->scrollView;
  Pictures pictures;
  // Each turn moves the list by 120 units, then times one frame and its picture, so the mean
  // includes the cost of filling rows that scroll into view.
  for (int i = 0; i < 200; ++i) {
    view.SetOffset(view.Offset() + kHardFlick);
    pictures.Take(game);
  }
  PrintRow("InventoryScene with 500 items: opening, scrolling",
           {Under(open.wall, 200), Under(pictures.Mean().wall, kPictureLimit)}, CpuNote(open) + "; " + pictures.Note());
}

}  // namespace

std::vector<Case> SceneCases() {
  std::vector<Case> cases = {{"scene/launch", Launch}};
  // The lambda copies the name, because the case runs long after this loop's string is gone.
  for (const std::string name : {"IntroScene", "TitleScene", "SelectScene", "NowLoadingScene", "WorldGrandFrixVSScene"})
    cases.push_back({"scene/" + name, [name] { Scene(name); }});
  cases.push_back({"scene/InventoryScene", Inventory});
  return cases;
}

}  // namespace bench
