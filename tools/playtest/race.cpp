// The `race` command and the race's side of `stats`.
#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/player/race_setup.h"
#include "game/race/bike/rider_controll.h"
#include "game/race/cragfall_rider.h"
#include "game/race/hud/play_ui_manager.h"
#include "game/tables/scene_keys.h"
#include "game/tables/table_manager.h"
#include "playtest/script.h"
#include "playtest/sight_line.h"

namespace playtest {
namespace {

constexpr float kLoadSeconds = 30;

// Everything a line of `race` asks for, gathered before any of the game's shared state is written.
struct HandOver {
  GameStruct setUp;
  NextSceneInfo next;
};

// Only reads, so that a line that is refused leaves a running race alone.
HandOver ReadHandOver(DataLine& words) {
  GameStruct setUp;
  NextSceneInfo next;
  if (words.Accept("map")) {
    setUp.chapterIndex = words.Integer();
    setUp.stageIndex = words.Integer();
    // The stage is checked against its range here. The chapter is checked further down through its
    // scene: chapter 3 needs a scene named Course_3.
    if (setUp.stageIndex < 0 || setUp.stageIndex >= kStagesPerChapter) words.Fail("no such stage");
    next.SetNextScene(NextSceneInfo::NextScene_PVE4Play, "Course_" + std::to_string(setUp.chapterIndex));
  } else if (words.Accept("boss")) {
    setUp.woldIndex = words.Integer();
    if (!Tables().GetWorldGrandPrixBossData(setUp.woldIndex)) words.Fail("no such boss: name a BossID, like 29000028");
    setUp.mode = RIDING_GAME_MODE::WORLD_GRAND_PRIX;
    // Sets the type alone. SetNextScene has to wait until kRace has stored the boss's index.
    next.nextSceneType = NextSceneInfo::NextScene_WorldGrandPrix;
  } else if (words.Accept("free")) {
    setUp.mode = RIDING_GAME_MODE::FREE_MODE;
    // SetNextScene comes first, so that a course named in the script replaces the name it leaves.
    next.SetNextScene(NextSceneInfo::NextScene_FreeMode);
    if (!words.AtEnd()) next.nextSceneName = words.Word();
  } else {
    words.Fail("expected map, boss or free");
  }
  words.ExpectEnd();
  if (!HasScene(next.nextSceneName)) throw Failure("there is no course " + next.nextSceneName);
  return {setUp, next};
}

// Until the title has loaded the riders or set them up, their records are empty.
bool AreRidersLoaded() {
  const CharacterDB* rider = ItemDB::Get_CharacterDB();
  return rider && !rider->ownedItemsContainer.empty();
}

// Waits for the riders, reads the whole line, and only then writes to the game's singletons and
// loads scenes. The steps depend on this order: a refused line has to fail before the first write.
const Command kRace("race", [](Session& session, DataLine& words, Json&) {
  if (!session.StepUntil(AreRidersLoaded, kLoadSeconds)) throw Failure("the title has not loaded the riders");
  auto [setUp, next] = ReadHandOver(words);
  const bool isBossRace = next.Check_NextScene(NextSceneInfo::NextScene_WorldGrandPrix);

  // What the home's set-up popups would write. A boss's course is known once the boss is.
  GameStruct::Instance() = setUp;
  if (isBossRace) {
    // Has to precede SetNextScene, which finds the boss's course by it.
    GlobalDataManager::GetInstance().iEnemyCharIdx = setUp.woldIndex;
    next.SetNextScene(NextSceneInfo::NextScene_WorldGrandPrix);
  }
  NextSceneInfo::Create() = next;
  GlobalDataManager::Set_CharacterEnum(ItemDB::Get_CharacterEnum());
  // Taken after the boss's course has been settled, since `next` may have changed just above.
  GlobalDataManager::GetInstance().miniMapName = next.nextSceneName;
  // Lifts the fingers before the scene changes, so that none of them is carried into the new race.
  session.ReleaseAll();

  // Watches the race that may be running already. Without it, hasBegun would be content with the
  // old race, before the new one has replaced it. With no race running, the handle is empty from
  // the start.
  const Handle<CragfallRider> raceBefore = CragfallRider::Instance();
  const std::string between = KeyEnum::GetKeyValue(isBossRace ? KEY_SCENE_LIST::KEY_WORLD_GRAND_PRIX_VSSCENE
                                                              : KEY_SCENE_LIST::KEY_LOADING_SCENE);
  // If the scene in between exists, it is left to lead on to the race. Otherwise its part is done
  // here: the player is entered, the base scene is loaded, and the course goes on top of it.
  if (HasScene(between)) {
    LoadScene(between);
  } else {
    GameStruct::Instance().AddStartPlayer(PlayerNum::Player_Num1, 0);
    LoadScene(kBaseRaceScene);
    LoadScene(next.nextSceneName, LoadMode::OnTop);
  }
  const auto hasBegun = [&raceBefore] {
    return !raceBefore && CragfallRider::Instance() && CragfallRider::Instance()->GetPlayerData(0);
  };
  // Loaded means that the old race is gone and the new one has data for player 0. The countdown
  // may still be running; `ride` waits for its end.
  if (!session.StepUntil(hasBegun, kLoadSeconds)) throw Failure("the race did not load");
});

const char* NameOf(RIDING_GAME_MODE mode) {
  constexpr const char* kNames[] = {
      "NONE",      "MULTY_GAME", "PVE_4PLAYER", "WORLD_GRAND_PRIX", "SLARUM_MODE_GAME", "BRAKE_MODE_GAME",
      "FREE_MODE", "TUTORIAL"};
  // Indexed by the enum's value, so the names have to keep the enum's order, and a new mode needs
  // its name in the same place.
  return kNames[static_cast<int>(mode)];
}

// A racer that was retired has not arrived, and has no time.
Json FiguresOf(const CragfallRider& race, const Racer& racer) {
  const bool retired = race.IsRetirePlayer(racer.playerNum);
  // Leaving the time empty for a retired racer makes `arrived` false and `time_ms` 0 below. A
  // reader of the figures should look at `arrived` before using the time.
  const auto time = retired ? std::nullopt : race.Get_ArrivalTime(racer.playerNum);
  return {{"arrived", time.has_value()},
          {"retired", retired},
          {"respawns", racer.respawnCount},
          {"time_ms", time.value_or(0)}};
}

const Figures kRaceFigures([](Json& stats) {
  const CragfallRider* race = CragfallRider::Instance();
  const PlayerRaceData* player = race ? race->GetPlayerData(0) : nullptr;
  // Without a race, its player or the player's bike, `stats` has no "race" entry at all, rather
  // than one full of zeros.
  if (!player || !player->riderPlayer) return;
  PlayerBike& bike = *player->riderPlayer;
  const Json own = FiguresOf(*race, bike);
  const Vec3 position = bike.GetNode().Position();
  Json rivals = Json::array();
  for (const auto& [num, rival] : race->dicOpponetControl) rivals.push_back(FiguresOf(*race, *rival));
  // The course is the scene loaded last, which holds because courses are loaded on top of others.
  // The clock shows the arrival time once there is one and the running time before. The rank is
  // likewise the live one until the player has finished. "airborne" is false outside of riding and
  // after the goal, whatever the wheels touch.
  stats["race"] = {
      {"mode", NameOf(race->gameMode)},
      {"course", RunWide<Scenes>().LoadedNames().back()},
      {"riding", race->Check_RacingState(RacingState::Raicng_Riding) && !player->raceFinish},
      {"clock_ms", race->Get_ArrivalTime(player->playerNum).value_or(race->CallGetResultTime())},
      {"rank", player->raceFinish ? static_cast<int>(player->resultRank) : PlayUIManager::Instance()->Get_LiveRank()},
      {"speed", bike.Get_CurrentSpeed()},
      {"position", {position.x, position.y, position.z}},
      {"airborne", !bike.goalIn && !bike.Check_IsGround() && race->Check_RacingState(RacingState::Raicng_Riding)},
      {"tricks", player->tricksLanded},
      {"respawns", own["respawns"]},
      {"finished", own["arrived"]},
      {"retired", own["retired"]},
      {"rivals", rivals}};
  // Has to follow the assignment above, which would replace the whole entry. For a bike that is no
  // RiderControll the key is missing.
  if (auto* rider = dynamic_cast<RiderControll*>(&bike)) stats["race"]["hidden"] = IsRiderHidden(*rider);
});

}  // namespace
}  // namespace playtest
