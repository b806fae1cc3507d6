// `go home [0|1|2]`: finds the way into the home by taps alone, as a player who knows the game would.
#include "engine/scene/scenes.h"
#include "game/frontend/character_select.h"
#include "game/home/home_scene.h"
#include "game/player/item_db.h"
#include "game/race/cragfall_rider.h"
#include "playtest/screen.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using Vorlane::kSelectOrder;

// Long enough for a full queue of tasks.
constexpr float kPatienceSeconds = 300, kGlanceSeconds = 0.1f;

int RecentTile() {
  const auto found = std::ranges::find(kSelectOrder, ItemDB::userData().recentlyPlayCharacterID);
  return found == kSelectOrder.end() ? 0 : static_cast<int>(found - kSelectOrder.begin());
}

void ChooseRider(Session& session, int tile) {
  if (TapIfReachable(session, "Button_ExitCancle")) return;
  // Covered while the scene fades in, and once a rider is chosen.
  if (!ReachableSpot("Button_ExitPopup") && !ReachableSpot("Tiles/" + std::to_string(tile))) return;
  TapControl(session, "Tiles/" + std::to_string(tile));
  TapControl(session, "Button_GameStart");
  if (!session.StepUntil([] { return !RunWide<Scenes>().IsLoaded("SelectScene"); }, 10)) {
    throw Failure("the select scene does not start with tile " + std::to_string(tile) + "; " + DescribeTexts());
  }
}

// A race that is over is left by its result, so that its rewards are paid.
void LeaveRace(Session& session, const CragfallRider& race) {
  if (TapIfReachable(session, "Button_GoHome")) return;
  const PlayerRaceData* player = race.GetPlayerData(0);
  if (player && !player->raceFinish) TapIfReachable(session, "Button_PopupPauseMenu");
}

// Does the next thing that leads home. True once there is nothing left to do.
bool StepHomewards(Session& session, std::optional<int> tile) {
  for (const char* overlay : {"Button_CloseAd", "Button_CloseView", "Button_NextTutorial", "Button_GameExitCancle"}) {
    if (TapIfReachable(session, overlay)) return false;
  }
  if (const HomeScene* home = HomeScene::Instance()) {
    // The tutor's last words take a touch only after a moment.
    if (!home->playerInfo || home->Check_IsLeaving() || IsVisible("HomeTutorial/Farewell")) return false;
    // After a cloud restore the app is about to start again.
    if (IsVisible("RestartCover")) return false;
    const bool isOtherRider = tile && home->curDBPack->bodyID != kSelectOrder[*tile];
    if (!home->Check_PopupIsActive() && !isOtherRider) {
      return !home->Check_CharacterIsWorking() && !home->taskReservation.Check_IsRunning();
    }
    session.TapKey(Key::Back);
    session.StepSeconds(0.5f);
  } else if (RunWide<Scenes>().IsLoaded("SelectScene")) {
    ChooseRider(session, tile.value_or(RecentTile()));
  } else if (RunWide<Scenes>().IsLoaded("InventoryScene")) {
    session.TapKey(Key::Back);
    session.StepSeconds(0.5f);
  } else if (const CragfallRider* race = CragfallRider::Instance()) {
    LeaveRace(session, *race);
  } else {
    TapIfReachable(session, "Button_LoadNextScene");
  }
  return false;
}

void GoHome(Session& session, DataLine& words, Json&) {
  std::optional<int> tile;
  if (!words.AtEnd()) tile = words.Integer();
  if (tile && (*tile < 0 || *tile >= std::ssize(kSelectOrder))) throw Failure("the tiles are 0, 1 and 2");
  const std::int64_t lastFrame = session.FramesPlayed() + static_cast<int>(kPatienceSeconds * kFramesPerSecond);
  while (!StepHomewards(session, tile)) {
    if (session.FramesPlayed() > lastFrame) throw Failure("found no way home; " + DescribeTexts());
    session.StepSeconds(kGlanceSeconds);
  }
}

const Command kGo("go", [](Session& session, DataLine& words, Json& answer) {
  if (words.Word() != "home") throw Failure("expected: go home [0|1|2]");
  GoHome(session, words, answer);
});

}  // namespace
}  // namespace playtest
