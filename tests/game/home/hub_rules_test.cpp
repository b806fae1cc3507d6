/*
 * Pins two hub rules: which box ID a draw from 0 to 1 selects, and an energy refill adding five
 * points on top of an already full stock.
 */
#include "game/home/home_scene.h"
#include "game/home/popups/task_refill_popup.h"
#include "support/account_fixture.h"

namespace game {
namespace {

using HubRules = ReturningAccountTest;

TEST_F(HubRules, TheFreeBoxIsDrawnByItsWeights) {
  for (const auto& [draw, box] : {std::pair{0.0f, 0}, {0.125f, 4}, {0.25f, 1}, {0.5f, 3}, {0.61f, 2}, {1.0f, 2}}) {
    EXPECT_EQ(HomeScene::Get_FreeBoxID(draw), box) << draw;
  }
}

TEST_F(HubRules, AnEnergyRefillMayPassTheMaximum) {
  RefillManager::Porgress_ActionPointRefill();
  EXPECT_EQ(Rider().Get_FinalAP(), Rider().Get_MaxAP() + 5);
}

}  // namespace
}  // namespace game
