#include "game/dormant/frontend/spare_screens.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/platform/app_storage.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "game/dormant/home/task_info_popup.h"
#include "game/frontend/character_select.h"
#include "game/frontend/versus_scene.h"
#include "game/home/ladder/boss_character_assembly.h"
#include "game/home/ladder/boss_manager.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"
#include "support/account_fixture.h"

namespace game {
namespace {

using SpareScreens = ReturningAccountTest;

// A file system in memory that counts requests to create folders and can refuse them, which plays
// the part of a denied storage permission.
struct AskedFiles : MemoryFileSystem {
  void CreateFolders(const std::string&) override {
    ++requests;
    if (refuses) throw FileError("refused");
  }
  bool refuses = false;
  int requests = 0;
};

TEST(OlderIntro, AsksOnceMoreAfterARefusalAndThenGoesOn) {
  // A fresh run for each round keeps the scenes and the storage of the granted case out of the
  // refused one.
  for (const bool refuses : {false, true}) {
    engine::Run run;
    const auto files = std::make_shared<AskedFiles>();
    files->refuses = refuses;
    // The storage has to be provided before the intro exists, so that its requests land in the
    // counting file system.
    run.Provide(std::make_unique<AppStorage>(files, "data"));
    RegisterScene("TitleScene", [](Node&) {});
    auto& intro = CreateNode("Intro").Add<OlderIntroScene>();
    intro.PermissionPopup = CreateNode("Popup");

    run.Step();
    intro.OnGrantButtonPress();
    run.StepSeconds(1.1f);
    // After 1.1 s the popup shows just for the refusal.
    EXPECT_EQ(intro.PermissionPopup->IsActiveSelf(), refuses);
    run.StepSeconds(4);
    // A refusal leads to one further request, two in total, and the title loads even though that
    // one is refused as well.
    EXPECT_EQ(files->requests, refuses ? 2 : 1);
    EXPECT_TRUE(RunWide<Scenes>().IsLoaded("TitleScene"));
  }
}

TEST_F(SpareScreens, TheLoadingSceneHandsOverToThePlaySceneBehindItsFade) {
  using enum PLAY_MODE;
  // The cover is given to the scene as its fade texture, since a fade without one never hands
  // over.
  RegisterScene("Loading", [](Node& root) {
    root.AddChild("Loading").Add<LoadingScene>().fadeTex = root.AddChild("Cover").Add<Widget>();
  });
  const Scenes& scenes = RunWide<Scenes>();
  // The value-initialised mode stands for any mode other than solo and leads to the general play
  // scene.
  for (const auto& [mode, name] : {std::pair(PLAY_SOLO_MODE, "PlayDivodovorSolo"), {PLAY_MODE{}, "PlayDivodovor"}}) {
    RegisterScene(name, [](Node&) {});
    Tables().ePlayMode = mode;
    LoadScene("Loading");
    engine::Run::Current().StepSeconds(0.7f);
    ASSERT_TRUE(scenes.IsLoaded(name));
    // At 0.7 s the play scene is already loaded but Loading is still active; one second later the
    // roles have changed. Loading itself stays loaded, so the new scene is added rather than put
    // in its place.
    EXPECT_EQ(&scenes.ActiveRoot(), scenes.RootOf("Loading"));
    engine::Run::Current().StepSeconds(1);
    EXPECT_EQ(&scenes.ActiveRoot(), scenes.RootOf(name));
    EXPECT_TRUE(scenes.IsLoaded("Loading"));
  }
}

TEST_F(SpareScreens, TheTaskInfoShowsOnlyACostInGold) {
  RegisterSprite("gold", Vec2(40), [] { return Image(); });
  Node& node = CreateNode("TaskInfo");
  TaskInfoPopup& popup = node.Add<TaskInfoPopup>();
  popup.costTypeImg = node.AddChild("Icon").Add<Sprite>();
  popup.costLabel = node.AddChild("Cost").Add<Label>();

  // This is a copy of the row, so the gold cost set below does not alter the table.
  CharacterTaskData task = Tables().dicCharTaskData.Rows().front();
  popup.SetTaskInfoPopup(task.iTaskID);
  // No task has the id -1. Neither this nor the real task before it may leave a cost in the label.
  popup.SetTaskInfoPopup(-1);
  EXPECT_EQ(popup.costLabel->Text(), "");
  task.iUseResourceID = TYPE_KEY::RESOURCE_GOLD;
  task.iUseResourceVal = 250;
  popup.SetTaskInfoPopup(task);
  EXPECT_EQ(popup.costLabel->Text(), "250");
  EXPECT_EQ(popup.costTypeImg->SpriteName(), "gold");
}

TEST_F(SpareScreens, TheVersusSceneCanLetInTheFirstBossCourseAlone) {
  RegisterScene("World_0", [](Node&) {});
  auto& versus = CreateNode("Versus").Add<WorldGrandPrixVSScene>();
  engine::Run::Current().Step();
  versus.StartRoutine(versus.LoadNewScene());
  engine::Run::Current().StepSeconds(0.5f);
  // ElementsAre demands exactly this list, so no second course may have been let in.
  EXPECT_THAT(RunWide<Scenes>().LoadedNames(), testing::ElementsAre("World_0"));
}

TEST_F(SpareScreens, AVersusFigureDressesByItsTypeAndShowsTheFramingOfItsBody) {
  // The three riders have their own index; the champion and an unknown id share the last one, 3.
  const std::pair<int, int> bodies[] = {{TYPE_KEY::CHARACTER_RUDOZ, 0},
                                        {TYPE_KEY::CHARACTER_MARIE, 1},
                                        {TYPE_KEY::CHARACTER_DEVITO, 2},
                                        {kChampionBossId, 3},
                                        {0, 3}};
  for (const auto& [body, index] : bodies) EXPECT_EQ(LoadingAssembly::Get_AniControllerIndex(body), index) << body;

  auto& figure = CreateNode("Figure").Add<LoadingAssembly>();
  for (const char* name : {"Rudoz", "Marie", "Devito"}) figure.cameras.push_back(CreateNode(name));
  std::vector<int> dressedAs;
  // Notes which body was asked for, then supplies a bare animator in place of a real figure.
  figure.addFigure = [&dressedAs](Node& node, int bodyId) -> Animator& {
    dressedAs.push_back(bodyId);
    return node.Add<Animator>();
  };
  const auto shown = [&figure] {
    std::vector<bool> active;
    for (const auto& camera : figure.cameras) active.push_back(camera->IsActiveSelf());
    return active;
  };
  figure.Init_Camera(2);
  EXPECT_THAT(shown(), testing::ElementsAre(false, false, true));

  // With its type untouched the figure dresses as the player's own rider, so the expected body
  // comes from the account.
  figure.Init_Character();
  EXPECT_EQ(dressedAs.back(), ItemDB::Get_CharacterDB()->bodyID);
  EXPECT_EQ(shown()[LoadingAssembly::Get_AniControllerIndex(dressedAs.back())], true);

  // A boss is framed by the body that it rides in.
  constexpr int kBossOnMariesBody = 29000002;
  figure.Set_BossKey(kBossOnMariesBody);
  // Type 1 makes the figure use the boss key. This boss rides in Marie's body, so camera 1 is the
  // one shown.
  figure.type = 1;
  figure.Init_Character();
  EXPECT_EQ(dressedAs.back(), TYPE_KEY::CHARACTER_MARIE);
  EXPECT_THAT(shown(), testing::ElementsAre(false, true, false));
}

TEST_F(SpareScreens, TheLadderCanBeBuiltAFigureAFrame) {
  // Holds the log for the length of the test, as the bare boss nodes have none of the usual parts.
  const LogCapture missingParts;
  auto& ladder = CreateNode("Ladder").Add<WorldGrandPrixBossManager>();
  ladder.bossKeys = {kFirstRungBossId, kFirstRungBossId - 1, kFirstRungBossId - 2};
  std::vector<float> placed;
  // Records the x position of every boss asked for, so the list's length also tells how many have
  // been built.
  ladder.bossTemplate = [&placed](int rung, int, float x) -> BossCharacterAssembly& {
    placed.push_back(x);
    return CreateNode("Boss" + std::to_string(rung)).Add<BossCharacterAssembly>();
  };
  ladder.StartRoutine(ladder.Progress_BossCreate());
  // The first boss is built as the routine starts, before any step. Each step adds one more, and
  // the step after the third ends the routine, which is why loading still counts as unfinished
  // with all three placed.
  for (const std::size_t built : {1u, 2u, 3u}) {
    EXPECT_EQ(placed.size(), built);
    EXPECT_FALSE(ladder.Check_BossLoadFinish());
    engine::Run::Current().Step();
  }
  EXPECT_TRUE(ladder.Check_BossLoadFinish());
  EXPECT_EQ(placed.size(), 3u);
  // The bosses are placed from left to right, beginning right of zero.
  EXPECT_TRUE(std::ranges::is_sorted(placed) && placed.front() > 0);
}

TEST(SelectRow, RidersAreFoundByIdAndAnyOtherIdIsNot) {
  // Unlike the figure's index above, which answers 3 for any other id, this one answers -1.
  const std::pair<int, int> riders[] = {{TYPE_KEY::CHARACTER_RUDOZ, 0},
                                        {TYPE_KEY::CHARACTER_MARIE, 1},
                                        {TYPE_KEY::CHARACTER_DEVITO, 2},
                                        {kChampionBossId, -1},
                                        {0, -1}};
  for (const auto& [id, index] : riders) EXPECT_EQ(Vorlane::CharacterSelect::Get_CharacterIndex(id), index) << id;
}

TEST_F(SpareScreens, TheLadderShowsEachBossCourseAndTheFirstForACourseWithoutAPicture) {
  auto& ladder = CreateNode("Ladder").Add<WorldGrandPrixBossManager>();
  // With no pictures at all the answer is an empty name, not a failed lookup.
  EXPECT_EQ(ladder.Get_BossMinimapTexture(kChampionBossId), "");
  ladder.mapTextures = {"Map0", "Map1", "Map2", "Map3", "Map4", "Map5", "Map6", "Map7", "Map8", "Map9"};
  const int map = Tables().GetWorldGrandPrixBossData(kChampionBossId)->Get_MapIndex();
  EXPECT_EQ(ladder.Get_BossMinimapTexture(kChampionBossId), ladder.mapTextures[map]);
  // One picture is left, so a boss whose map index is beyond the list gets the first. An unknown
  // boss gets it too.
  ladder.mapTextures.resize(1);
  EXPECT_EQ(ladder.Get_BossMinimapTexture(kChampionBossId), "Map0");
  EXPECT_EQ(ladder.Get_BossMinimapTexture(0), "Map0");
}

TEST(LadderNames, LeaguesGoByThreesAndBossesByTheirPlaceInTheirLeague) {
  // Leagues arrive as text and are grouped by (league - 1) / 3: league 3 gives 0, 4 gives 1, 9
  // gives 2 and 10 gives 3. Anything past 10, or no number, has no name.
  const std::pair<const char*, const char*> leagues[] = {
      {"1", "AMATEUR"},       {"3", "AMATEUR"}, {"4", "PRO"}, {"9", "CHAMPIONS"},
      {"10", "GRAND MASTER"}, {"11", ""},       {"", ""}};
  for (const auto& [league, name] : leagues) EXPECT_EQ(Get_LeagueText(league), name) << league;
  // Ids 29000002 to 29000004 are the three places of one league, while the champion has a title
  // instead of a place.
  const std::pair<int, const char*> ranks[] = {
      {kChampionBossId, "Master"}, {29000002, "1st"}, {29000003, "2nd"}, {29000004, "3rd"}};
  for (const auto& [boss, rank] : ranks) EXPECT_EQ(Get_LeagueRankText(boss), rank) << boss;
}

}  // namespace
}  // namespace game
