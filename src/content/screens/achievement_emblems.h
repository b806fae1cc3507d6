// The pictures that stand for achievements, in the profile and in the game service's list.
#pragma once

namespace content {

struct AchievementEmblem {
  int key;
  const char* sprite;
  // A small sign at its corner.
  const char* sign = "";
};

const AchievementEmblem& EmblemOf(int statisticsKey);

}  // namespace content
