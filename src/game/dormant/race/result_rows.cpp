/*
 * Fills the two kinds of row from values handed in by the caller; apart from asking the current
 * race who has retired, the rows look nothing up and keep nothing between calls.
 */
#include "game/dormant/race/result_rows.h"

#include <fmt/core.h>

#include "game/race/cragfall_rider.h"
#include "game/tables/ids.h"

namespace game {
namespace {

struct Look {
  std::string name;
  const char* face;
};

// The names end in a space to part them from the player tag. Any other body gets the AI look.
Look Get_Look(int bodyID) {
  switch (bodyID) {
    case TYPE_KEY::CHARACTER_MARIE: return {"MARIE ", "p icon_marie"};
    case TYPE_KEY::CHARACTER_DEVITO: return {"DEVITO ", "p icon_devito"};
    case TYPE_KEY::CHARACTER_RUDOZ: return {"RUDOZ ", "p icon_rudoz"};
    default: return {"AI ", "p icon_ai"};
  }
}

}  // namespace

void RankResult::SetMyResultUI(PlayerNum num, int rank, std::string_view time, int bodyID) {
  const Look look = Get_Look(bodyID);
  const bool hasTag = num >= PlayerNum::Player_Num1 && num <= PlayerNum::Player_Num4;
  playerName->SetText(look.name + (hasTag ? fmt::format("{}P", static_cast<int>(num)) : ""));
  charFaceImg->SetSprite(look.face);

  // Without a race nobody counts as retired, so the place and time are shown: rank 2 gives
  // "Mresult1_2rank".
  const CragfallRider* race = CragfallRider::Instance();
  const bool retired = race && race->IsRetirePlayer(num);
  rankTagImg->SetSprite(retired ? "Mresult1_Retire" : fmt::format("Mresult1_{}rank", rank));
  recordTime->SetText(retired ? "--:--:--" : time);
}

void RewardSet::Progress_InitRewards(std::string_view sprite, std::string_view amount) {
  // The row may be hidden here, yet its sprite and label are still filled in.
  GetNode().SetActive(!sprite.empty() && !amount.empty());
  rewardSprite->SetSprite(sprite);
  rewardSprite->UseNativeSize();
  rewardLabel->SetText(amount);
}

}  // namespace game
