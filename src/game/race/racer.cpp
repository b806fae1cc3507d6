/*
 * Turns a racer's last rank marker into a number to compare places by, and passes it to the screen
 * manager.
 */
#include "game/race/racer.h"

#include "game/race/hud/play_ui_manager.h"

namespace game {
namespace {
constexpr double kWeightPerMetre = 0.01;
}

void Racer::Set_RankWeight(int number, Node& marker) {
  rankMarkerNumber = number;
  rankMakerObj = marker;
  if (PlayUIManager* screen = PlayUIManager::Instance()) screen->SetRecordRankWeight(playerNum, number);
}

double Racer::Get_RankWeight() const {
  if (!rankMakerObj) return 0;
  // Height is left out, so a jump straight up does not change the weight. At 30 metres from marker
  // 12 it is 12 + 0.3 = 12.3.
  return rankMarkerNumber +
         kWeightPerMetre * Length(ProjectOnPlane(rankMakerObj->Position() - GetNode().Position(), kUp));
}

void Racer::Progress_ReportRankWeight() const {
  if (PlayUIManager* screen = PlayUIManager::Instance()) screen->SetRecordRankWeight(playerNum, Get_RankWeight());
}

}  // namespace game
