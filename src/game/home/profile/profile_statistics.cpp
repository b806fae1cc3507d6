/*
 * Fills the tab of figures from the rider's statistics. Each pie turns one total and its shares
 * into a count, a rate and filled circles; the tasks done and the record go straight into labels.
 */
#include "game/home/profile/profile_statistics.h"

#include <algorithm>

#include "engine/core/text.h"
#include "game/player/counting.h"
#include "game/player/item_db.h"

namespace game {
namespace {

std::string CountText(const CharacterDB& rider, int key) {
  return std::to_string(ClampToInt(rider.Get_StatisticsData(key)));
}

}  // namespace

void StatisticsPie::Refresh_Info(const CharacterDB& rider) const {
  const float total = rider.Get_StatisticsData(totalKey);
  // A total of 0 gives every share a rate of 0 and avoids the division.
  const auto rateOf = [&](const Share& share) { return total > 0 ? rider.Get_StatisticsData(share.key) / total : 0; };
  totalCount->SetText(CountText(rider, totalKey));
  // Needs at least one share.
  winRate->SetText(FormatText("{0:f1}%", rateOf(shares.front()) * 100));
  float filled = 0;
  for (const Share& share : shares) {
    // Shares of 6 and 3 in a total of 10 fill their circles to 0.6 and 0.9.
    filled += rateOf(share);
    share.circle->fillAmount = std::clamp(filled, 0.0f, 1.0f);
  }
}

void ProfileStatistics::Refresh_Contents() {
  using namespace E_STATISTICS_KEY;
  const CharacterDB& rider = *ItemDB::Get_CharacterDB();
  for (const StatisticsPie* pie : {&statisticsRace, &statisticsWGP, &statisticsSkill}) pie->Refresh_Info(rider);
  officeCount->SetText(CountText(rider, KEY_TASK_OFFICE));
  gymCount->SetText(CountText(rider, KEY_TASK_GYM));
  homeCount->SetText(CountText(rider, KEY_TASK_HOME));
  bestRecord->SetText(FormatText("[{0}]", rider.Get_FreeModeRecord()));
}

}  // namespace game
