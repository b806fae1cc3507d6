/*
 * Finishes racers at the goal and numbers the rank markers. The goal trigger picks the kind of
 * finish by the collider's tag and the game mode. A marker's number is stored in its node's y
 * scale, so it can be read back from the node alone.
 */
#include "game/race/course/markers.h"

#include "game/race/cragfall_rider.h"
#include "game/race/race_layers.h"

namespace game {
namespace {
constexpr float kScalePerNumber = 0.001f;
}

void GoalIn::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.GetNode().tag;
  const bool isBike = tag == race_tag::kRiderGoalIn;
  if (!isBike && tag != race_tag::kRunnerGoalIn && tag != race_tag::kAI) return;
  const CragfallRider* race = CragfallRider::Instance();
  Racer* racer = other.GetNode().GetInParents<Racer>();
  if (!race || !racer || racer->goalIn) return;

  PlayerRaceData* player = race->GetPlayerData(PlayerNum::Player_Num1);
  if (isBike && race->Check_GameMode(RIDING_GAME_MODE::SLARUM_MODE_GAME)) {
    player->Progress_Win();
  } else if (isBike && race->Check_GameMode(RIDING_GAME_MODE::TUTORIAL)) {
    player->Progress_RaceEnd();
    player->Progress_Win();
  } else {
    racer->Progress_GoalIn();
  }
}

void RankMarkerObj::InitRankMarker(int number) {
  Node& node = GetNode();
  node.name = "RankMarker" + std::to_string(number);
  // Number 7 gives a y scale of 1.007.
  node.SetLocalScale({node.LocalScale().x, 1 + static_cast<float>(number) * kScalePerNumber, node.LocalScale().z});
}

int RankMarkerObj::Get_Number(const Node& marker) {
  // Rounded, as float error can leave the result a little under 7, which a plain cast would cut to
  // 6.
  return static_cast<int>(std::lround((marker.LocalScale().y - 1) / kScalePerNumber));
}

void RankMarkerList::OnStart() {
  int number = 0;
  for (Node* child : GetNode().Children()) {
    // Children without the component take no number and leave no gap.
    if (auto* marker = child->Get<RankMarkerObj>()) marker->InitRankMarker(++number);
  }
}

}  // namespace game
