/*
 * Starts a drift on a bare bike, tells the controller that the player's effects are to stop, and
 * counts how many effects still show. What remains depends on the rank in the PlayerRaceData that
 * the controller holds, so the record is filled and handed over before the effects are set up.
 */
#include "game/race/bike/race_effect_controller.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/run.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/race/player_race_data.h"

namespace game {
namespace {

constexpr EffectMgr::EFFECT_TYPE kDriftLooks[] = {
    EffectMgr::PLAYSCENE_DRIFT_LEFT_LOWSPEED_01,   EffectMgr::PLAYSCENE_DRIFT_LEFT_LOWSPEED_02,
    EffectMgr::PLAYSCENE_DRIFT_RIGHT_LOWSPEED_01,  EffectMgr::PLAYSCENE_DRIFT_RIGHT_LOWSPEED_02,
    EffectMgr::PLAYSCENE_DRIFT_LEFT_HIGHSPEED_01,  EffectMgr::PLAYSCENE_DRIFT_LEFT_HIGHSPEED_02,
    EffectMgr::PLAYSCENE_DRIFT_RIGHT_HIGHSPEED_01, EffectMgr::PLAYSCENE_DRIFT_RIGHT_HIGHSPEED_02};

// Looks only at direct children and their own active flags; the bike starts with none, so whatever
// is counted came from the controller.
int CountShown(const Node& bike) {
  int shown = 0;
  for (const Node* effect : bike.Children()) shown += effect->IsActiveSelf();
  return shown;
}

// A drift is under way when the bike is told that its race is over; the dust goes only once the racer has a result.
TEST(RaceEffectController, TheDriftOutlastsTheRaceUntilTheRacerHasItsResult) {
  // An empty rank means that the controller is given no record at all, and then the drift goes
  // just as it does with a result.
  const struct {
    std::optional<ResultRank> rank;
    int shownAfter;
  } kCases[] = {{ResultRank::Rank_Playing, 2}, {ResultRank::Rank_1ST, 0}, {ResultRank::Rank_Retire, 0}, {{}, 0}};
  for (const auto& [rank, shownAfter] : kCases) {
    engine::Run run;
    // Empty nodes will do as templates, since only their active flags are read.
    for (EffectMgr::EFFECT_TYPE look : kDriftLooks) RegisterTemplate(EffectMgr::GetEffectPath(look), [](Node&) {});
    Node& bike = CreateNode("Bike");
    RaceEffectController& effects = bike.Add<RaceEffectController>();
    PlayerRaceData record(PlayerNum::Player_Num1, 0);
    if (rank) {
      record.Set_ResultRank(*rank);
      effects.playerData = record;
    }
    effects.Init_Effects();
    effects.Set_DriftEffect(1);
    ASSERT_EQ(CountShown(bike), 2);

    effects.Set_PlayerEffectActive(false);
    EXPECT_EQ(CountShown(bike), shownAfter) << (rank ? static_cast<int>(*rank) : -1);
  }
}

}  // namespace
}  // namespace game
